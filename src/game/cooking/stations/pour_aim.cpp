#include "game/cooking/stations/pour_aim.h"

#include <cmath>

#include "engine/render/meshes/mesh_renderer.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/split_controller.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kSteering = 0.1f;  // of the stick
constexpr float kSquareDegrees = 1;

bool Counts(const LiquidContainer& vessel) {
    return (vessel.step && vessel.step->active) || (vessel.substep && vessel.substep->active);
}

}  // namespace

void PourAim::StopAiming() {
    aiming = false;
    Turn(0);
}

void PourAim::OnPhysicsStep() {
    if (!aiming) return;
    const char_controller& player = *MireloGlobal::player();
    if (Length(player.thirp->m_Move) > kSteering) return Turn(0);
    const LiquidContainer* target = Target();
    const float degrees = target ? TurnTo(*target).value_or(0) : 0;
    Turn(std::abs(degrees) < kSquareDegrees ? 0 : glm::radians(degrees));
}

LiquidContainer* PourAim::Target() const {
    if (!surroundings) return nullptr;
    LiquidContainer* best = nullptr;
    float least = kInfinity;
    for (LiquidContainer* vessel : surroundings->GetAllInChildren<LiquidContainer>()) {
        if (!Catches(*vessel)) continue;
        const std::optional<float> turn = TurnTo(*vessel);
        if (turn && std::abs(*turn) < least) least = std::abs(*turn), best = vessel;
    }
    return best;
}

const SceneObject* PourAim::Wanting() const {
    if (!surroundings) return nullptr;
    const Vec3 feet = MireloGlobal::player()->Owner().Position();
    const SceneObject* nearest = nullptr;
    float least = kInfinity;
    for (const LiquidContainer* vessel : surroundings->GetAllInChildren<LiquidContainer>()) {
        if (!Catches(*vessel)) continue;
        const float away = SqrLength(Flat(vessel->Owner().Position() - feet));
        if (away < least) least = away, nearest = &vessel->Owner();
    }
    return nearest;
}

bool PourAim::Catches(const LiquidContainer& vessel) const {
    if (&vessel == spout->liquidContainer.Get() || !vessel.ActiveAndEnabled() || !vessel.liquidRender) return false;
    const bool reachable = spout->useRay ? vessel.GetSplitController() != nullptr : vessel.particleCollision;
    return reachable && Counts(vessel);
}

std::optional<float> PourAim::TurnTo(const LiquidContainer& vessel) const {
    const SceneObject& body = MireloGlobal::player()->Owner();
    const Bounds bounds = vessel.liquidRender->WorldBounds();
    const Vec3 offset = Flat(bounds.Center() - body.Position());
    const float nearEdge = Length(offset) - std::max(bounds.Size().x, bounds.Size().z) / 2;
    const float degrees = DeltaAngle(YawOf(body.Forward()), YawOf(offset));
    if (nearEdge > reach * body.WorldScale().y || std::abs(degrees) > widestTurn) return {};
    return degrees;
}

// The body's own turning carries it round, slowing as it faces the vessel.
void PourAim::Turn(float radians) {
    if (!turned && radians != 0) turned = MireloGlobal::player()->thirp;
    if (turned) turned->manualTurn = radians;
}

}  // namespace mirelo
