#pragma once

#include <string>
#include <string_view>

namespace mirelo {

/// The full path of a baked file, such as "models/cat.glb". They lie in `assets`, beside the programs' folder.
std::string AssetPath(std::string_view relative);

}  // namespace mirelo
