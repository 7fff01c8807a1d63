#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirelo {

/// A button for one choice: a layer of the face, an idle pose or a run style.
class CC_FaceItem : public Component {
public:
    /// What `faceSlot` is on the body screen.
    enum StyleSlot { kRunStyle, kIdlePose };

    void Equip() { Mark(true); }
    void Unequip() { Mark(false); }
    void Mark(bool chosen) { outline->SetActive(equipped = chosen); }

    bool equipped = false;
    int faceSlot = -1;
    /// The place of its choice in the slot's list.
    int textureIndex = -1;
    /// Shown while it is the one chosen.
    Ref<SceneObject> outline;
};

}  // namespace mirelo
