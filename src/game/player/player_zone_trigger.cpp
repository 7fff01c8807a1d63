#include "game/player/player_zone_trigger.h"

#include "engine/physics/collider.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void PlayerZoneTrigger::GetRadius() {
    const float reach = Length(box->WorldBounds().Size()) / 2 + 1;
    radius = reach * reach;
}

void PlayerZoneTrigger::OnFrame() {
    const Vec3 player = MireloGlobal::player()->Owner().Position();
    inRadius = SqrLength(player - Owner().Position()) <= radius;
    if (!inRadius) return;

    if (ExtensionMethods::PointInBox(*box, player)) {
        (inside ? OnStay : OnEnter).Raise();
        inside = true;
    } else if (inside) {
        inside = false;
        OnExit.Raise();
    }
}

}  // namespace mirelo
