#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class AudioSource;
class ParticleSystem;
class MeshRenderer;

/// A puff of sparkles and a sound, behind which a thing appears or vanishes a moment later. Every poofer hands its
/// puffs to the hub's, which owns the one pool.
class MagicPoofer : public Component {
public:
    static constexpr float kBigRadius = 0.1f;
    static constexpr float kSmallRadius = 0.01f;

    void PoofInRadius(SceneObject& target) { PoofRadius(target, true, kBigRadius); }
    void PoofOutRadius(SceneObject& target) { PoofRadius(target, false, kBigRadius); }
    void PoofInBig(SceneObject& target) { PoofRadius(target, true, kBigRadius); }
    void PoofOutBig(SceneObject& target) { PoofRadius(target, false, kBigRadius); }
    void PoofInSmall(SceneObject& target) { PoofRadius(target, true, kSmallRadius); }
    void PoofOutSmall(SceneObject& target) { PoofRadius(target, false, kSmallRadius); }
    /// Shows the target when `tog` is set, else hides it.
    void PoofRadius(SceneObject& target, bool tog, float radius);
    /// Only a big puff at that point, for a thing of that size, neither shown nor hidden by it.
    void PuffAt(Vec3 point, float scale);
    /// Puffs from the surface of the target's first mesh.
    void PoofOne(SceneObject& target, bool tog);
    /// Puffs from all its meshes, out of this poofer's own pool.
    void PoofAll(SceneObject& target, bool tog);
    /// Only the particles.
    void Poof(MeshRenderer& mesh);

    bool isMain = false;
    Template particleTemplate;  ///< plays once; a finished puff is used again
    Ref<AudioSource> poofSound;
    std::vector<Ref<ParticleSystem>> particlePool;

private:
    MagicPoofer* Main();
    ParticleSystem& CheckPool();
    void Puff(Vec3 point, float scale, float radius);
    void SoundAndToggle(SceneObject& target, bool tog);
};

}  // namespace mirelo
