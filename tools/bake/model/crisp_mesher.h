#pragma once

#include "shape.h"
#include "surface.h"

namespace mirelo::bake {

/// The mesh of a shape that stands outside any blob. `detail` is 1 close up and less for farther levels.
Surface CrispMesh(const Shape& shape, float detail);

}  // namespace mirelo::bake
