#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// A space with walls all round. Whatever lies wholly inside it is left out of pictures taken from far away.
class Room : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Bounds bounds;  ///< in the world
    /// Metres from the walls beyond which nothing can be made out through a door.
    float seenWithin = 24;
};

}  // namespace mirelo
