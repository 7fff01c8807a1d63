#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

/// While enabled, marks its object as something to point the player to.
class TargetMarker : public Component {
public:
    /// Leaves the marker alone while it belongs to a cooking step that is not under way.
    void Toggle(bool on) {
        if (!stepIsActive || stepIsActive()) SetEnabled(on);
    }

    std::function<bool()> stepIsActive;  ///< empty when it belongs to no step
};

}  // namespace mirelo
