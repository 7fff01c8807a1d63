#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest (-R NAME picks tests).
# PRESET=sanitize runs them under the sanitizers, which leave the dynamic thread-local blocks of libraries alone: scanning
# those of the software graphics driver crashes the leak checker. TARGETS builds only those programs, for a run that needs
# no others.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-default}
tools/setup.sh "$preset"
cmake --build --preset "$preset" ${TARGETS:+--target $TARGETS}
ctest --preset "$preset" --parallel "$(nproc)" "$@"
