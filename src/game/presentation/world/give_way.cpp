#include "game/presentation/world/give_way.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace mirelo {
namespace {

// A plant this near upright, and this still, is at rest, and costs nothing until she comes near again.
constexpr float kRestingLean = 0.002f;
// A long frame, as after a load, would fling a stiff spring past where it should stop.
constexpr float kLongestStepSeconds = 1 / 20.0f;

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

void GiveWay::OnFirstFrame() {
    for (SceneObject* plant : plants) {
        if (!plant) continue;
        Tuft& tuft = tufts.emplace_back(Tuft{plant});
        tuft.foot = Ground(plant->Position());
        Bounds drawn;
        for (Renderer* renderer : plant->GetAllInChildren<Renderer>(Inactive::Include)) {
            tuft.drawn.emplace_back(renderer);
            drawn.Include(renderer->WorldBounds());
        }
        tuft.height = drawn.Empty() ? 0 : drawn.max.y - plant->Position().y;
    }
    std::erase_if(tufts, [](const Tuft& tuft) { return tuft.height <= 0; });
}

void GiveWay::OnLateFrame() {
    if (!pusher) return;
    const Vec2 feet = Ground(pusher->Position()), facing = Ground(pusher->Forward());
    const float seconds = std::min(Time::Delta(), kLongestStepSeconds);
    if (seconds <= 0) return;
    for (Tuft& tuft : tufts) {
        const Vec2 wanted = LeanWanted(tuft, feet, facing);
        const bool resting = wanted == Vec2() && Length(tuft.lean) < kRestingLean && Length(tuft.swing) < kRestingLean;
        if (resting && tuft.lean == Vec2()) continue;
        if (resting) {
            tuft.lean = tuft.swing = {};
        } else {
            Spring(tuft, wanted, seconds);
        }
        Draw(tuft);
    }
}

// Right by her, away from her middle; where she stands on its foot, the way she walks.
Vec2 GiveWay::LeanWanted(const Tuft& tuft, Vec2 feet, Vec2 facing) const {
    const Vec2 away = tuft.foot - feet;
    const float distance = Length(away);
    if (distance >= reach) return {};
    const Vec2 way = distance > 0.05f ? away / distance : Length(facing) > 0 ? Normalized(facing) : Vec2(0, 1);
    const float pressed = 1 - distance / reach;
    return way * (Radians(deepestTilt) * std::sqrt(pressed));
}

void GiveWay::Spring(Tuft& tuft, Vec2 wanted, float seconds) const {
    const float stiffness = 2 * kPi * springHertz;
    const Vec2 pull = (wanted - tuft.lean) * (stiffness * stiffness) - tuft.swing * (2 * damping * stiffness);
    tuft.swing += pull * seconds;
    tuft.lean += tuft.swing * seconds;
}

// The shader bends each stem round an arc, over more as it rises, so that its top tilts as far as the tuft leans.
void GiveWay::Draw(const Tuft& tuft) {
    const Vec2 value = tuft.lean / tuft.height;
    for (Renderer* renderer : tuft.drawn)
        if (renderer) renderer->instanceValues = value;
}

Vec2 GiveWay::LeanOf(const SceneObject& plant) const {
    const auto found = std::ranges::find(tufts, &plant, [](const Tuft& tuft) { return tuft.plant.Get(); });
    return found == tufts.end() ? Vec2() : found->lean;
}

}  // namespace mirelo
