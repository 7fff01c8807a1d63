/*
 * Blends sampled clips into the local poses of a rig's bones. Clips are bound first; each pose
 * then runs from `BeginPose` through `Add` calls, with `EndLayer` closing each layer, to `Write`.
 * `below` holds the result of the finished layers and `mixed` gathers the current one as weighted
 * differences from it, so the order of clips within a layer hardly matters, but the order of
 * layers does.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

#include "engine/assets/model.h"

namespace mirelo {
namespace {

Vec3 Beside(Vec3 value, Vec3) {
    return value;
}
/// Of a rotation's two spellings, the one that blends the short way with `other`.
Quat Beside(Quat value, Quat other) {
    return glm::dot(value, other) < 0 ? -value : value;
}

template <class T>
void AddSample(const std::vector<T>& samples, float phase, float weight, const T& below, T& mixed) {
    if (samples.empty()) return;
    // Samples are evenly spaced over the clip: with four of them, phase 0.5 gives place 1.5,
    // halfway between samples 1 and 2. At phase 1 the index is the last sample, and the `min`
    // below keeps the next one in range.
    const float place = phase * static_cast<float>(samples.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const T& from = samples[index];
    const T to = Beside(samples[std::min(index + 1, samples.size() - 1)], from);
    const T value = from + (to - from) * (place - static_cast<float>(index));
    // With 10 below, a value of 20 at weight 0.25 adds 2.5. Rotations are summed the same way and
    // have unit length again only after `EndLayer`.
    mixed += (Beside(value, below) - below) * weight;
}

}  // namespace

PoseMixer::PoseMixer(SceneObject& rig) {
    const auto add = [this](SceneObject& object) {
        bones.push_back({object, {object.LocalRotation(), object.LocalPosition(), object.LocalScale()}});
        return false;
    };
    rig.Search(add, Inactive::Include);
    mixed.resize(bones.size());
}

int PoseMixer::IndexOf(const std::string& name) const {
    const auto found = std::ranges::find_if(bones, [&](const Bone& b) { return b.object && b.object->name == name; });
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

PoseMixer::BoundClip PoseMixer::Bind(std::shared_ptr<const Clip> clip) {
    std::vector<int> indices;
    for (const ClipTrack& track : clip->tracks) {
        // Tracks without a bone keep their -1, because `Add` pairs bones and tracks by index.
        const int index = indices.emplace_back(IndexOf(track.node));
        if (index < 0) continue;
        // These flags are never cleared, so a bone that was once bound goes to its rest value when
        // no clip plays on it.
        bones[index].turns |= !track.rotations.empty();
        bones[index].moves |= !track.positions.empty();
        bones[index].scales |= !track.scales.empty();
    }
    return {std::move(clip), std::move(indices)};
}

PoseMixer::Mask PoseMixer::MaskOf(const std::vector<std::string>& names) const {
    // No names give an empty mask, which lets all bones move; names that match nothing give a full
    // mask of false, which lets none move.
    Mask mask(names.empty() ? 0 : bones.size());
    for (const std::string& name : names) {
        const int top = IndexOf(name);
        for (std::size_t i = 0; top >= 0 && i < bones.size(); ++i)
            if (bones[i].object->IsWithin(*bones[top].object)) mask[i] = true;
    }
    return mask;
}

void PoseMixer::BeginPose() {
    std::ranges::transform(bones, mixed.begin(), &Bone::rest);
    below = mixed;
}

void PoseMixer::Add(const BoundClip& clip, float phase, float weight, const Mask& mask) {
    phase = Clamp01(phase);
    for (std::size_t i = 0; i < clip.bones.size(); ++i) {
        const int bone = clip.bones[i];
        if (bone < 0 || (!mask.empty() && !mask[bone])) continue;
        const ClipTrack& track = clip.clip->tracks[i];
        AddSample(track.rotations, phase, weight, below[bone].rotation, mixed[bone].rotation);
        AddSample(track.positions, phase, weight, below[bone].position, mixed[bone].position);
        AddSample(track.scales, phase, weight, below[bone].scale, mixed[bone].scale);
    }
}

void PoseMixer::EndLayer() {
    for (Pose& pose : mixed) pose.rotation = glm::normalize(pose.rotation);
    // The next layer measures its differences from this result, so what its weights leave over
    // keeps this pose.
    below = mixed;
}

void PoseMixer::Write() const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* object = bones[i].object;
        if (!object) continue;
        if (bones[i].turns) object->SetLocalRotation(mixed[i].rotation);
        if (bones[i].moves) object->SetLocalPosition(mixed[i].position);
        if (bones[i].scales) object->SetLocalScale(mixed[i].scale);
    }
}

}  // namespace mirelo
