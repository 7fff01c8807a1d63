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
    // Farther in a frame than anyone runs or rides: she was put there, as a game is continued or she is teleported.
    constexpr float kSetDownMetres = 2;
    const Vec3 player = MireloGlobal::player()->Owner().Position();
    const bool setDown = !lastSeen || Distance(player, *lastSeen) > kSetDownMetres;
    lastSeen = player;
    inRadius = SqrLength(player - Owner().Position()) <= radius;
    if (!inRadius) return;

    if (ExtensionMethods::PointInBox(*box, player)) {
        if (inside) {
            OnStay.Raise();
        } else if (!setDown || entersWhereSetDown) {
            OnEnter.Raise();
        }
        inside = true;
    } else if (inside) {
        inside = false;
        OnExit.Raise();
    }
}

}  // namespace mirelo
