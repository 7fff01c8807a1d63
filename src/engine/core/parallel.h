#pragma once

#include <functional>
#include <vector>

namespace mirelo {

/// Runs the jobs on as many threads as there are cores, and returns when all are done. The first failure is thrown
/// again here, once the others have finished.
void RunInParallel(const std::vector<std::function<void()>>& jobs);

}  // namespace mirelo
