/*
 * Builds and samples keyframe curves made of cubic Hermite pieces; both functions rely on keys
 * being in time order.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace mirelo {

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        if (to.time > from.time) from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // This finds the first key later than time, so a time exactly on a key starts the piece after
    // it, and span stays above zero even where two keys share a time.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float eased = from.value + (to->value - from.value) * t * t * (3 - 2 * t);
    return eased + span * t * rest * (from.outSlope * rest - to->inSlope * t);
}

}  // namespace mirelo
