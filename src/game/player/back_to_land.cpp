#include "game/player/back_to_land.h"

#include "engine/core/log.h"
#include "game/player/char_controller.h"
#include "game/player/potions/use_potion.h"

namespace mirelo {

// While she is hidden or paused, as in a shop or the creator, she may be kept anywhere; on a mount, and climbing on or
// off, she is held to its seat, and starts low beside a small one.
void BackToLand::OnLateFrame() {
    if (!player || !potion || !underLand || player->paused || player->MeshesHidden()) return;
    if (player->Riding() || player->MountingOrDismounting()) return;
    const Vec3 at = Owner().Position();
    if (!underLand(at)) return;
    LogWarning("The player was under the land at {:.1f}, {:.1f}, {:.1f}: back at the café's door", at.x, at.y, at.z);
    potion->TeleportPlayer();
}

}  // namespace mirelo
