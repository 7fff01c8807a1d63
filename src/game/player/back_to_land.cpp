#include "game/player/back_to_land.h"

#include "engine/core/log.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/player/char_controller.h"
#include "game/player/potions/use_potion.h"

namespace mirelo {

// While she is hidden or paused, as in a shop or the creator, she may be kept anywhere. Climbing on or off a mount she
// starts low beside a small one, and on it she is held to its seat: then it is the mount that must not sink.
void BackToLand::OnLateFrame() {
    if (!player || !potion || !underLand || player->paused || player->MeshesHidden()) return;
    if (player->MountingOrDismounting()) return;
    const Rider* rider = player->m_Rider.Get();
    const bool riding = player->Riding() && rider && rider->Montura;
    const Vec3 at = (riding ? rider->Montura->Owner() : Owner()).Position();
    if (!underLand(at)) return;
    LogWarning("The player was under the land at {:.1f}, {:.1f}, {:.1f}: back at the café's door", at.x, at.y, at.z);
    potion->TeleportPlayer();
}

}  // namespace mirelo
