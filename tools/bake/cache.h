#pragma once

#include <optional>

#include "job.h"

namespace mirelo::bake {

/// Names a job by its kind with the kind's code, its path and its text: all that is known before it runs.
std::string SourceKey(const Kind& kind, const Job& job);
/// Names a job's result: its source key and the present content of everything else it read.
std::string ResultKey(const Folders& folders, const std::string& sourceKey, const std::vector<std::string>& inputs);

struct Result {
    std::vector<std::string> inputs;
    Outputs outputs;
};

/// The shared cache is only a short cut: a damaged or unwritable one is passed over.
std::optional<Result> FindInCache(const Folders& folders, const std::string& sourceKey);
void StoreInCache(const Folders& folders, const std::string& sourceKey, const Result& result);

}  // namespace mirelo::bake
