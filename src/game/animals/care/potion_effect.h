#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/items/item.h"
#include "game/player/camera/swing_behind.h"

namespace mirelo {

class ParticleSystem;

/// The spray of an animal potion, on its bottle.
class PotionEffect : public Component {
public:
    /// How the bottle is turned in the player's hands.
    static inline const Vec3 kHeldEuler{90, -90, 0};

    Ref<SceneObject> spray, poof;  ///< shown one after the other
    /// Those that start on a mesh start on the animal's.
    std::vector<Ref<ParticleSystem>> particles;
    float delay = 0;  ///< seconds
    Item potionItem;

    Event<> onStart;
    /// The moment for the potion to work on the animal.
    Event<const Item&, SceneObject&> OnApply;
    Event<> OnUse;

    void Spray(const Item& item, SceneObject& target);

    void OnLateFrame() override;

private:
    Routine SpraySequence(Ref<SceneObject> target);
    /// The view comes round to her side, so that the animal is seen beside her and not hidden behind her.
    void SwingToTheSide(const SceneObject& target);
    static void PuffOver(SceneObject& target);

    SwingBehind swing;
    float sideOnYaw = 0;  ///< degrees
};

}  // namespace mirelo
