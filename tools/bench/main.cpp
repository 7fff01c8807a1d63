/*
 * Runs the registered benchmarks or, when given the load-once option, a folder and a quality, just
 * one load.
 */
#include <benchmark/benchmark.h>

#include "load_bench.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == mirelo::kLoadOnceOption) {
        mirelo::LoadOnce(argv[2], std::stoi(argv[3]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}
