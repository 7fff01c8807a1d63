#include "engine/assets/asset_path.h"

#include <filesystem>

namespace mirelo {

std::string AssetPath(std::string_view relative) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder / relative;
}

}  // namespace mirelo
