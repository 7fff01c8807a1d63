/*
 * Reads a baked file whole by its path within the assets, and throws with that path when reading
 * fails.
 */
#include "engine/assets/asset_cache.h"

#include <stdexcept>

#include "engine/assets/asset_path.h"
#include "engine/core/files.h"

namespace mirelo {

std::string ReadBakedFile(std::string_view relative) {
    auto bytes = ReadFile(AssetPath(relative));
    if (!bytes) throw std::runtime_error("cannot read the asset " + std::string(relative));
    return std::move(*bytes);
}

}  // namespace mirelo
