#pragma once

#include <string_view>

#include "game/animals/ragdoll/muscle_presets.h"

namespace mirelo {

class MuscleAnimator;

/// Takes every muscle's weights from where they were to a preset's, a frame at a time.
class MuscleBlend {
public:
    void Restart(Ragdoll& ragdoll, Ragdoll::Mode mode);
    void Advance(Ragdoll& ragdoll, const ScriptableMuscleProps& preset, float seconds);
    bool Running() const { return b_active && pinned < 1; }

    bool b_active = false;
    float t = 0;
    float pinned = 0;

private:
    std::vector<MuscleWeights> start;
};

/// Switches the ragdoll beside it between named presets.
class MuscleProperties : public Component {
public:
    std::shared_ptr<const MuscleLibrary> library;
    Ref<Ragdoll> puppetMaster;
    Ref<MuscleAnimator> m_Anim;
    /// Sets the bodies' flags afresh each time it is enabled.
    bool refix = false;
    MuscleBlend blend;

    void InitProps();
    /// Nothing happens when that preset is current already.
    void SetProps(std::string_view name);
    /// Null for an unknown name.
    const ScriptableMuscleProps* StrProp(std::string_view name) const;
    bool GetProps(std::string_view name) const { return current && current == StrProp(name); }
    void SetTarget(SceneObject* target);
    /// Restarts the blend from the muscles' present weights.
    void OnChange();
    /// Null when the ragdoll has no such part.
    Muscle* GetMuscle(BodyPart part);

    void OnEnable() override { triggerfix = true; }
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void SetBodyFlags();

    const ScriptableMuscleProps* current = nullptr;
    bool triggerfix = false;
};

}  // namespace mirelo
