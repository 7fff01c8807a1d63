#include "game/items/house/cutaway/cutaway_part.h"

#include <algorithm>
#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/furnishing/against_walls.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kLeastSinkSpeed = 18;  // metres a second
constexpr float kSinkRate = 12;        // shares of the way left, a second
constexpr float kEarlyMetres = 0.4f;
// Beside a wall in the way, it comes down to a skirting, and rises to its usual height only further off, so that
// the camera looking down past it sees her feet.
constexpr float kSkirtingMetres = 0.08f;
constexpr float kRisePerMetreOff = 0.5f;  // under the slope of the camera's least pitch indoors

}  // namespace

void CutawayPart::OnLateFrame() {
    const float goal =
        InTheWay() ? std::min({planes->BottomPlane->Position().y, sinksTo, ClearOfHer()}) : StandingHeight();
    // In the open house the camera minds no wall; tiny, she keeps it out, and this wall with it.
    LetCameraThrough(MireloGlobal::player()->tiny && height < MireloGlobal::cam()->Owner().Position().y);
    if (goal == height) return;
    const float speed = std::max(kLeastSinkSpeed, kSinkRate * std::abs(goal - height));
    CutAt(height == kInfinity ? goal : MoveTowards(height, goal, speed * Time::RealDelta()));
}

// Walking out, she may be past the wall while the camera trailing her is still inside: it stands between them then.
// So it does between the camera inside and someone she talks to on the doorstep, whose face it would hide.
bool CutawayPart::InTheWay() const {
    if (HidesHerBelow()) return true;
    const Vec3 player = MireloGlobal::player()->Owner().Position();
    if (!outwards || player.y > standsAbove) return false;
    const auto outside = [this](Vec3 point) { return Dot(point - outwards->origin, outwards->direction); };
    const SceneObject* speaker = Dialogue().IsConversationActive() ? Dialogue().Conversant() : nullptr;
    return outside(MireloGlobal::cam()->Owner().Position()) > -kEarlyMetres || outside(player) > 0 ||
           (speaker && outside(speaker->Position()) > 0);
}

bool CutawayPart::HidesHerBelow() const {
    if (!opening) return false;
    const Vec3 eye = MireloGlobal::cam()->Owner().Position();
    const Vec3 feet = MireloGlobal::player()->Owner().Position();
    if (eye.y <= opening->level || feet.y >= opening->upstairsFrom) return false;
    const Vec3 through = Lerp(eye, feet, (eye.y - opening->level) / (eye.y - feet.y));
    return !ExtensionMethods::PointInBoxXZ(*opening->box, through);
}

float CutawayPart::StandingHeight() const {
    const float cut = planes->TopPlane->Position().y + aboveTopPlane;
    if (!flight || !ExtensionMethods::PointInBox(*flight, MireloGlobal::player()->Owner().Position())) return cut;
    return std::max(cut, MireloGlobal::cam()->Owner().Position().y);
}

float CutawayPart::ClearOfHer() const {
    if (!lowBesideHer) return kInfinity;
    const Vec3 feet = MireloGlobal::player()->Owner().Position();
    const float inside = -Dot(feet - outwards->origin, outwards->direction);
    return feet.y + kSkirtingMetres + kRisePerMetreOff * std::max(0.0f, inside);
}

void CutawayPart::CutAt(float newHeight) {
    height = newHeight;
    for (const auto& [renderer, whole, cut] : pieces) {
        const Bounds bounds = renderer->WorldBounds();
        renderer->SetEnabled(bounds.min.y < height);
        renderer->material = bounds.max.y > height ? cut : whole;
        renderer->properties.SetFloat("_CutHeight", height);
    }
    for (const auto& [lid, bottom, top] : caps) {
        lid->SetActive(height > bottom && height < top);
        lid->SetPosition(Flat(lid->Position()) + kUp * height);
    }
    if (furnitureSlot) SetWallCut(*planes->cutawayMat, *furnitureSlot, height);
}

void CutawayPart::LetCameraThrough(bool through) {
    if (through == !solidLayers.empty()) return;
    for (size_t i = 0; i < solids.size(); ++i) {
        if (!solids[i]) continue;
        if (through)
            solidLayers.push_back(std::exchange(solids[i]->layer, layer::kIgnoreRaycast));
        else
            solids[i]->layer = solidLayers[i];
    }
    if (!through) solidLayers.clear();
}

}  // namespace mirelo
