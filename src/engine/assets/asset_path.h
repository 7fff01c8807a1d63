#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

/// The full path of a baked file, such as "models/cat.glb". They lie in `assets`, beside the programs' folder.
std::string AssetPath(std::string_view relative);

/// The files in and below a folder of the assets whose names end so, sorted, as `AssetPath` takes them.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view ending);

}  // namespace mirelo
