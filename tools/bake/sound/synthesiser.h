#pragma once

#include "../script.h"
#include "wave.h"

namespace mirelo::bake {

/// Renders one sound recipe (see assets/README.md), levelled and free of clicks. `seed` picks its noise.
Wave Synthesise(const Value& recipe, unsigned seed);

}  // namespace mirelo::bake
