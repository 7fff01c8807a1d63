#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

/// Adjusts bones after the animators have posed them. What it did is taken back before the next frame's animation, so
/// it never piles up on a bone that nothing animates.
class PoseModifier : public Component {
public:
    /// In running order. `Clearance` keeps posed limbs out of what stands about.
    enum class Stage { Interactions, Limbs, Clearance, Gaze, Ragdoll, Springs };

    explicit PoseModifier(Stage stage) : stage(stage) {}

    /// Runs once a frame by itself while enabled; a disabled modifier can be stepped by calling this.
    void Apply();
    /// Lays what the last `Apply` did onto the fresh pose of a bone that has been posed since, without working it out
    /// again: for a modifier that is stepped less often than the animators pose.
    void Reapply();
    /// Restores each bone's position and rotation, where nobody else has set them since.
    void Revert();

    void OnEnable() override;
    void OnDisable() override;

    const Stage stage;

protected:
    virtual void Modify() = 0;
    /// Call before changing a bone.
    void Remember(SceneObject& bone);
    /// Adds a turn given in the world's space.
    void Turn(SceneObject& bone, Quat turn);

private:
    struct Change {
        Ref<SceneObject> bone;
        Vec3 positionBefore;
        Quat rotationBefore;
        Vec3 positionAfter{};
        Quat rotationAfter{};
    };

    /// Nobody has moved the bone since.
    static bool StillHolds(const Change& change);

    std::vector<Change> changes;
};

}  // namespace mirelo
