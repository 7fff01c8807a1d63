#pragma once

#include <vector>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

class SkinnedMeshRenderer;
class SpringBones;

/// Fits a skinned model to other proportions, after the animation has posed it. It rests while spring bones run.
class RetargetFix : public PoseModifier {
public:
    struct bonesScale {
        bool NeedsWork() const;

        Ref<SceneObject> bone;
        Vec3 offset{};       ///< in the space of `reference`
        Vec3 localOffset{};  ///< in that of the bone's parent
        float uniformScale = 1;
        Vec3 vertexScale{1};  ///< of the mesh around the bone, but not of its children
        Quat localRotation{};
        bool useSpawnPos = false;  ///< holds the bone where it began
        Ref<SceneObject> replaceBone{};
        Vec3 spawnPos{};
    };

    RetargetFix() : PoseModifier(Stage::Interactions) {}

    float weight = 1;  ///< of `rootScale` and the vertex scales
    float rootScale = 1;
    Ref<SceneObject> reference;
    Ref<SkinnedMeshRenderer> TargetMesh;
    /// In the order of the mesh's bones.
    std::vector<bonesScale> bones;

    /// Starts afresh with one neutral entry for each of the mesh's bones.
    void GetBones();
    /// Copies the entries that do something, keeping the other's own bones.
    void Transfer(RetargetFix& destination) const;
    /// Call after changing `weight`, `rootScale` or a vertex scale.
    void UpdateBoneList();

    void OnFirstFrame() override;

private:
    void Modify() override;

    Ref<SpringBones> dBone;
};

/// Adds a fixed offset to some bones while their mesh is in view.
class UnscaleChildren : public PoseModifier {
public:
    struct Entry {
        Ref<SceneObject> bone;
        Vec3 Pos{};
    };

    UnscaleChildren() : PoseModifier(Stage::Interactions) {}

    Ref<SkinnedMeshRenderer> skinnedMesh;
    float Weight = 1;
    std::vector<Entry> bones;

    /// Starts afresh with one entry for each object below this one.
    void GetBones();

private:
    void Modify() override;
};

/// Pins its object's local rotation.
class RotationFixer : public Component {
public:
    bool useStartAngle = true;
    Vec3 targetAngle;

    void OnFirstFrame() override {
        if (useStartAngle) targetAngle = EulerAngles(Owner().LocalRotation());
    }
    void OnLateFrame() override { Owner().SetLocalRotation(Euler(targetAngle)); }
};

}  // namespace mirelo
