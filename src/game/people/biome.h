#pragma once

namespace mirelo {

/// The regions of the world, in the order they open.
enum class Biome : int { Heart, Mountains, City, Beach, Woods, Forest, Various };

}  // namespace mirelo
