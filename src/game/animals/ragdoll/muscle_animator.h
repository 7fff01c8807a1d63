#pragma once

#include <string_view>

#include "game/animals/ragdoll/muscle_presets.h"

namespace mirelo {

/// Makes the ragdoll beside it kick, paw and tug, by forces that follow a target.
class MuscleAnimator : public Component {
public:
    std::shared_ptr<const MuscleLibrary> library;
    Ref<SceneObject> target;  ///< its own object when empty
    float anim_Strength = 1;
    float stepProgress = 0;  ///< seconds

    void SetAnim(std::string_view name) { MuscleAnim = &StrAnim(name); }
    /// The default one for an unknown name.
    const ScriptableMuscleAnimation& StrAnim(std::string_view name) const;
    bool GetAnim(std::string_view name) const { return MuscleAnim == &StrAnim(name); }

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void Push(Muscle& muscle, const BodyProps2& forces);

    Ref<Ragdoll> puppetMaster;
    const ScriptableMuscleAnimation* MuscleAnim = nullptr;
};

}  // namespace mirelo
