#include "game/player/carry/arms_load.h"

#include <algorithm>

#include "engine/dialogue/dialogue_trigger.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/animals/kitty_ai.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"

namespace mirelo {

namespace {

/// The box that the animal's body is drawn in, if it is drawn.
Bounds DrawnBody(const kitty_AI* animal) {
    const SkinnedMeshRenderer* body = animal ? animal->mainMesh.Get() : nullptr;
    return body ? body->WorldBounds() : Bounds();
}

float HalfWidth(const Bounds& drawn) {
    return std::max(drawn.Size().x, drawn.Size().z) / 2;
}

/// How far the box reaches from `from` along the level `way`, ahead or behind, whichever is further.
float ReachAlong(const Bounds& drawn, Vec3 from, Vec3 way) {
    float furthest = 0;
    for (const float x : {drawn.min.x, drawn.max.x})
        for (const float z : {drawn.min.z, drawn.max.z})
            furthest = std::max(furthest, std::abs(Dot(Vec3(x, from.y, z) - from, Normalized(way))));
    return furthest;
}

}  // namespace

void ArmsLoad::OnPhysicsStep() {
    CarryOverhead();
    const Bounds drawn = DrawnBody(player->HoldsAnimalInArms() ? player->HeldAnimal() : nullptr);
    if (drawn.Empty()) return Carry(false);
    // Sized as it is taken up, and then only moved: a ball that grew and shrank as it swings would keep rebuilding her.
    if (!bumper->Enabled()) bumper->radius = std::max(HalfWidth(drawn), leastRadius);
    bumper->Owner().SetPosition(drawn.Center());
    obstacle->radius = bumper->radius;
    Carry(true);
}

// Sized once it rests on her hands, as the ball in her arms is: as far ahead of her middle and behind it as the animal
// reaches. Over her middle, not the animal's, which hangs a little to one side: there it would catch the jamb of a door
// she is led into along the wall.
void ArmsLoad::CarryOverhead() {
    const PickupOverhead* hands = player->pickupOverHead.Get();
    const bool resting = player->holdingOverhead && hands && hands->heldInPlace;
    const Bounds drawn = DrawnBody(resting ? player->HeldAnimal() : nullptr);
    const bool on = !drawn.Empty();
    const SceneObject& her = player->Owner();
    if (on && !overhead->Enabled()) {
        const float along = std::max(ReachAlong(drawn, her.Position(), Flat(her.Forward())), leastRadius);
        overhead->radius = std::min(std::max(HalfWidth(drawn), leastRadius), overheadAcross);
        overhead->height = 2 * std::max(along, overhead->radius);
    }
    if (on) overhead->Owner().SetPosition({her.Position().x, drawn.Center().y, her.Position().z});
    if (overhead->Enabled() != on) overhead->SetEnabled(on);
    if (player->thirp) player->thirp->carriedAhead = on ? std::max(overhead->height / 2 - overheadAcross, 0.0f) : 0;
}

void ArmsLoad::Carry(bool on) {
    if (on && !bumper->Enabled()) PassThroughTalkReach();
    if (bumper->Enabled() != on) bumper->SetEnabled(on);
    if (obstacle->Enabled() != on) obstacle->SetEnabled(on);
}

// Their bodies stop the ball, but not the reach they are talked to in: the ball, ahead of her, would have her beside
// someone from further off than she stands, and the grab button would greet them rather than let the animal down.
void ArmsLoad::PassThroughTalkReach() {
    Physics& physics = Use<Physics>();
    for (const DialogueTrigger* trigger : Use<DialogueTriggers>().all) {
        if (!trigger) continue;
        for (Collider* reach : trigger->Owner().GetAll<Collider>())
            if (reach->isTrigger) physics.IgnoreCollision(*bumper, *reach);
    }
}

}  // namespace mirelo
