/*
 * While active, checks the target each physics step and moves it to the box's closest point if it
 * has strayed outside.
 */
#include "game/cooking/stations/lock_to_box.h"

#include "engine/physics/collider.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void LockToBox::OnCreate() {
    // The player replaces any `target` set beforehand.
    if (fetchPlayer) target = MireloGlobal::player()->Owner();
}

void LockToBox::OnPhysicsStep() {
    if (!active) return;
    const auto& box = Owner().Require<BoxCollider>();
    const Vec3 position = target->Position();
    if (!ExtensionMethods::PointInBox(box, position)) target->SetPosition(box.ClosestPoint(position));
}

}  // namespace mirelo
