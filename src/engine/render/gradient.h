#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/math.h"

namespace mirelo {

/// Colours blended along a line. It holds its end colours outside the keys, and is white without any.
struct Gradient {
    struct Key {
        float position = 0;
        Color color;
    };

    Gradient() = default;
    /// Keys in order of position.
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    Color Evaluate(float position) const;

    std::vector<Key> keys;
};

}  // namespace mirelo
