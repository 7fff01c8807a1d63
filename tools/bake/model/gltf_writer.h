#pragma once

#include "engine/assets/model.h"

namespace mirelo::bake {

/// The bytes of a binary glTF file, which `DecodeModel` reads back.
std::string EncodeModel(const Model& model);

}  // namespace mirelo::bake
