#pragma once

#include "engine/scene/component.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/house/cutaway/renderers_held_off.h"

namespace mirelo {

/// A door leaf cut down with its wall. Shut, its stump is of a piece with the wall's; standing open, it read as a slab
/// lying across the doorstep, so then it is not drawn and the doorway shows clear.
class CutDoor : public Component {
public:
    /// After the wall has cut its pieces.
    static constexpr int kPriority = CutawayPart::kPriority + 1;

    void OnLateFrame() override;

    Ref<CutawayPart> wall;
    /// What the leaf turns about; shut, the leaf faces as it does.
    Ref<SceneObject> hinge;
    float top = 0;           ///< world height of the leaf's top, metres
    float shutDegrees = 10;  ///< swung less than this, it reads as shut

private:
    float OpenDegrees() const;

    RenderersHeldOff hidden;
};

}  // namespace mirelo
