#pragma once

#include <cstdint>
#include <string>

namespace mirelo {

struct PlayOptions {
    std::string script;
    std::string device = "keyboard";
    std::uint64_t seed = 1;
    std::string dataFolder;   // a temporary one when empty
    std::string shotsFolder;  // pictures are drawn but not kept when empty
    bool verbose = false;
};

}  // namespace mirelo
