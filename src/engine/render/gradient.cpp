/*
 * Finds the first key beyond the position and blends from its predecessor.
 */
#include "engine/render/gradient.h"

namespace mirelo {

Color Gradient::Evaluate(float position) const {
    if (keys.empty()) return kWhite;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        const Key &from = keys[next - 1], &to = keys[next];
        // Where keys share a position, the last one's colour holds there.
        if (position < to.position)
            return Lerp(from.color, to.color, InverseLerp(from.position, to.position, position));
    }
    return keys.back().color;
}

}  // namespace mirelo
