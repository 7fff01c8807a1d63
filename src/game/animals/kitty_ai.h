#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// One animal.
class kitty_AI : public Component {
public:
    static constexpr int kSmall = 1;  ///< carried in the arms
    static constexpr int kBig = 2;    ///< carried overhead, and ridden

    int sizeClass = kSmall;
    /// What its legs are asked to do: a direction in the world, of length 1 for full speed.
    Vec3 moveInput;

    void Move(Vec3 direction) { moveInput = direction; }
};

}  // namespace mirelo
