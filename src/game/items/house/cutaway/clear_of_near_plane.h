#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/items/house/cutaway/renderers_held_off.h"
#include "game/items/house/cutaway/set_oblique_frustrum.h"

namespace mirelo {

/// Scenery that the camera's near plane before the open house would cut through, such as a treetop beside the house,
/// is not drawn at all while it would be: cut open, its far side showed as a bare flat shape across the view.
class ClearOfNearPlane : public Component {
public:
    /// After scenery has faded out of the camera's way.
    static constexpr int kPriority = SetObliqueFrustrum::kPriority + 1;

    void OnLateFrame() override;

    Ref<SetObliqueFrustrum> oblique;
    /// Things standing still out of doors, each with the renderers below it.
    std::vector<Ref<SceneObject>> scenery;

private:
    struct Standing {
        Ref<SceneObject> thing;
        Bounds drawn;
        RenderersHeldOff hidden;
    };

    void Measure();
    bool Cuts(const Bounds& drawn) const;

    std::vector<Standing> standing;
};

}  // namespace mirelo
