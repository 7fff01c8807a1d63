/*
 * Locates baked assets from the running program's own path, so the working directory does not
 * matter.
 */
#include "engine/assets/asset_path.h"

#include <filesystem>

#include "engine/core/files.h"

namespace mirelo {

std::string AssetPath(std::string_view relative) {
    // Worked out once: a program at /game/bin/cat gives /game/assets.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder / relative;
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view ending) {
    std::vector<std::string> paths = ListFiles(AssetPath(folder), ending);
    for (std::string& path : paths) path = std::filesystem::path(folder) / path;
    return paths;
}

}  // namespace mirelo
