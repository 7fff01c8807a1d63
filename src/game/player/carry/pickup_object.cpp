/*
 * Keeps the state of a thing that can be carried: its tag for reach, its colliders, its spawn
 * place and its count of uses. The carriers call DisableColliders and EnableColliders around a
 * hold, both of which go through SetHeld, and listeners learn of pick-up, use and drop through the
 * events. OnCreate must run first, since it collects the colliders and tagged objects that other
 * methods loop over.
 */
#include "game/player/carry/pickup_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/target_marker.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kIgnorePlayerSeconds = 0.5f;

}  // namespace

void PickupObject::OnCreate() {
    SceneObject& self = Owner();
    pickupTag = self.tag;
    self.Search([this](SceneObject& object) {
        if (object.tag == pickupTag) alltagged.push_back(object);
        return !useChildrenColliders;
    });
    if (self.tag == tag::kAnimal) disableChildrenColliders = true;
    if (disableChildrenColliders) {
        for (Collider* collider : self.GetAllInChildren<Collider>()) colliders.push_back(collider);
    } else {
        colliders = {self.Get<Collider>()};
    }
    // Comes after the search, because it writes to the objects in alltagged; a thing that starts
    // inactive loses its tag here.
    TogglePickup(active);
    rb = self.Get<Rigidbody>();
    uiTarget = self.Get<TargetMarker>();
    if (uiTarget) OnPickUp.Listen(*this, &PickupObject::ToggleTarget, false);
    spawnParent = self.Parent();
    spawnPos = self.Position();
}

void PickupObject::TogglePickup(bool tog) {
    active = tog;
    for (SceneObject* object : alltagged)
        if (object) object->tag = tog ? pickupTag : kUntagged;
}

void PickupObject::DisableColliders(Collider& playerCollider) {
    SetHeld(true, playerCollider);
}

void PickupObject::EnableColliders(Collider& playerCollider) {
    SetHeld(false, playerCollider);
}

void PickupObject::SetHeld(bool on, Collider& playerCollider) {
    held = on;
    // Ignoring works per pair, so the front grab calls this for each of the player's colliders;
    // switching off ends the thing's collisions with everything.
    if (!ACTUALLYDISABLECOLLIDERS && !disableColliders) return Ignore(playerCollider, on);
    for (Collider* collider : colliders)
        if (collider) collider->SetEnabled(!on);
}

void PickupObject::Ignore(Collider& other, bool ignore) {
    for (Collider* collider : colliders)
        if (collider) mirelo::Use<Physics>().IgnoreCollision(*collider, other, ignore);
}

void PickupObject::ForceDisableColliders() {
    for (Collider* collider : colliders)
        if (collider) collider->SetEnabled(false);
}

void PickupObject::TempIgnorePlayer() {
    if (tempIgnore) return;
    tempIgnore = true;
    Ignore(*MireloGlobal::player()->playerCapsule, true);
    After(kIgnorePlayerSeconds, [this] {
        tempIgnore = false;
        // Asked when the time is up, not before: if she took the thing within the half second and
        // it stays solid in her hands, it must go on passing through her.
        const bool heldAndSolid = held && !ACTUALLYDISABLECOLLIDERS && !disableColliders;
        Ignore(*MireloGlobal::player()->playerCapsule, heldAndSolid);
    });
}

void PickupObject::ToggleTarget(bool tog) {
    // Switching on is refused while it hangs from anything but its first parent; switching off is
    // not.
    if (uiTarget && (!tog || Owner().Parent() == spawnParent)) uiTarget->Toggle(tog);
}

void PickupObject::ForceDrop() {
    char_controller& player = *MireloGlobal::player();
    if (player.m_Holding != &Owner()) return;
    frontPickup ? player.Stop_Front() : player.Stop_Overhead();
}

void PickupObject::ForceGrab() {
    char_controller& player = *MireloGlobal::player();
    player.prompt->currentTarget = Owner();
    player.TryGrab();
}

void PickupObject::SetLayer(int layer) {
    for (Collider* collider : colliders)
        if (collider) collider->Owner().SetLayerRecursively(layer);
}

// With a limit of 3, three uses raise OnUse with 1/3, 2/3 and 1, and the fourth call raises
// OnUseLimit without waiting for the cooldown. A limit of -1 is never met, and its share clamps to
// 0.
void PickupObject::Use() {
    if (usedCount == useLimit) {
        ++usedCount;
        return OnUseLimit.Raise();
    }
    if (Time::Now() - lastUse < useCooldown) return;
    ++usedCount;
    lastUse = Time::Now();
    OnUse.Raise(Clamp01(float(usedCount) / useLimit));
}

void PickupObject::ResetUse() {
    usedCount = 0;
    Owner().SetPosition(spawnPos);
}

void PickupObject::Reparent() {
    Owner().SetParent(spawnParent);
}

void PickupObject::ResetNoParent() {
    ResetUse();
    Owner().SetParent(nullptr);
}

void PickupObject::SetSpawnPos(SceneObject& spawn) {
    spawnPos = spawn.Position();
    // While it is held only the place is noted, and a later ResetUse moves it there.
    if (!held) Owner().SetPosition(spawnPos);
}

}  // namespace mirelo
