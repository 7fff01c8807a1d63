#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// One animal.
class kitty_AI : public Component {
public:
    static constexpr int kSmall = 1;  ///< carried in the arms
    static constexpr int kBig = 2;    ///< carried overhead, and ridden

    int sizeClass = kSmall;
};

}  // namespace mirelo
