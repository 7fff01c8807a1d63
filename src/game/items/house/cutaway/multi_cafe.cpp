/*
 * Turns the player's height between two markers into a fade and a camera speed, and shifts her to
 * the other flight at the middle. `up` and `down` arm that shift near the ends.
 */
#include "game/items/house/cutaway/multi_cafe.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kMiddle = 0.5f;
constexpr float kEndShare = 0.2f;
constexpr float kLeastFollowSpeed = 5;
constexpr float kFadedFollowSpeed = 7;

}  // namespace

void MultiCafe::StairLerp() {
    my_Cam& cam = *MireloGlobal::cam();
    progress = InverseLerp(bottom->Position().y, top->Position().y, player->Position().y);
    fade = fadeCurve.Evaluate(progress);
    // At fade 1 this gives 7; at 0.5 it would give 3.5, so the floor of 5 holds.
    cam.followSpeed = std::max(kLeastFollowSpeed, fade * kFadedFollowSpeed);
    Use<Graphics>().globals.SetFloat("_Fade", fade);

    // Swapping the flags keeps her from being moved again while she stays past the middle, and
    // arms the way back.
    if ((progress > kMiddle && down) || (progress < kMiddle && up)) {
        player->SetPosition(teleTarget->Position() + player->Position() - halfway->Position());
        cam.UpdateTransform();
        up = progress > kMiddle;
        down = !up;
    } else if (progress < kEndShare) {
        down = true;
    } else if (progress > 1 - kEndShare) {
        up = true;
    }
}

void MultiCafe::ResetFade() {
    Use<Graphics>().globals.SetFloat("_Fade", 0);
    up = down = false;
}

}  // namespace mirelo
