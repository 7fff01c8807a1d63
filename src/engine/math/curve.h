#pragma once

#include <initializer_list>
#include <vector>

namespace mirelo {

/// A value over time, through keys joined by cubic pieces. It holds its end values outside the keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// Keys in time order; without slopes the curve eases in and out of each.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    /// Straight lines between the keys.
    static Curve Linear(std::initializer_list<Key> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

}  // namespace mirelo
