#pragma once

#include "job.h"

namespace mirelo::bake {

/// Brings the output folder up to date with the sources. Reports each failure, and returns whether there was none.
/// With `force` nothing is taken from earlier bakes.
bool BakeAll(const Folders& folders, bool force);

}  // namespace mirelo::bake
