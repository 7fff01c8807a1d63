/*
 * Reshapes a skeleton that is already posed, by two routes that share one list of entries. Vertex
 * scales work by swapping bones in the mesh's own list, and only when UpdateBoneList runs, while
 * the other adjustments are written to the bones on each Modify. Entries pair with the mesh's
 * bones by index, so their order must match.
 */
#include "game/animals/looks/retarget_fix.h"

#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

// Leaves out vertexScale, which UpdateBoneList carries out through the replacement bone.
bool RetargetFix::bonesScale::NeedsWork() const {
    return useSpawnPos || offset != Vec3() || localOffset != Vec3() || uniformScale != 1 || localRotation != Quat();
}

void RetargetFix::GetBones() {
    bones.clear();
    for (const Ref<SceneObject>& bone : TargetMesh->bones) bones.push_back({bone});
}

void RetargetFix::Transfer(RetargetFix& destination) const {
    for (std::size_t i = 0; i < std::min(bones.size(), destination.bones.size()); ++i) {
        if (!bones[i].NeedsWork()) continue;
        const bonesScale own = std::exchange(destination.bones[i], bones[i]);
        destination.bones[i].bone = own.bone;
        destination.bones[i].replaceBone = own.replaceBone;
        destination.bones[i].spawnPos = own.spawnPos;
    }
}

void RetargetFix::OnFirstFrame() {
    UpdateBoneList();
    for (bonesScale& entry : bones) entry.spawnPos = entry.bone->LocalPosition();
    if (const auto* animator = Owner().GetInParents<Animator>()) dBone = animator->Owner().GetInChildren<SpringBones>();
}

void RetargetFix::UpdateBoneList() {
    if (rootScale != 1) reference->SetLocalScale(Lerp(1.0f, rootScale, weight));
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bonesScale& entry = bones[i];
        if (entry.vertexScale == Vec3(1)) {
            // The exchange empties the reference, so the assignment below gives the mesh its real
            // bone back.
            if (entry.replaceBone) Destroy(*std::exchange(entry.replaceBone, nullptr));
        } else {
            // The bone's real children hang beside this one, not under it, so they keep their
            // size. At weight 0.25, an axis scaled to 2 comes out at 1.25.
            if (!entry.replaceBone) entry.replaceBone = entry.bone->AddChild("scale_" + entry.bone->name);
            entry.replaceBone->SetLocalScale(Lerp(Vec3(1), entry.vertexScale, weight));
        }
        TargetMesh->bones.at(i) = entry.replaceBone ? entry.replaceBone : entry.bone;
    }
}

void RetargetFix::Modify() {
    if (dBone && dBone->Enabled()) return;
    for (const bonesScale& entry : bones) {
        if (!entry.NeedsWork()) continue;
        SceneObject& bone = *entry.bone;
        Remember(bone);
        // Comes first, so that both offsets add to the starting position instead of being
        // overwritten by it.
        if (entry.useSpawnPos) bone.SetLocalPosition(entry.spawnPos);
        if (entry.offset != Vec3())
            bone.SetPosition(reference->LocalToWorld(reference->WorldToLocal(bone.Position()) + entry.offset));
        bone.SetLocalPose(bone.LocalPosition() + entry.localOffset, bone.LocalRotation() * entry.localRotation);
        // Replaces the bone's scale rather than multiplying it, even when only an offset is set.
        bone.SetLocalScale(entry.uniformScale);
    }
}

void UnscaleChildren::GetBones() {
    bones.clear();
    const auto add = [this](SceneObject& object) {
        if (&object != &Owner()) bones.push_back({object});
        return false;
    };
    Owner().Search(add, Inactive::Include);
}

void UnscaleChildren::Modify() {
    if (!skinnedMesh->IsVisible()) return;
    for (const Entry& entry : bones) {
        Remember(*entry.bone);
        // Weight is clamped, so 1.5 moves the bone no farther than 1.
        entry.bone->SetLocalPosition(entry.bone->LocalPosition() + entry.Pos * Clamp01(Weight));
    }
}

}  // namespace mirelo
