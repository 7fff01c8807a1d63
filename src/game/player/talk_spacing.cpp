/*
 * Slides the player straight back from a speaker who is nearer than `metres`. Begin settles the
 * end point once, and StepBack eases her there over the following frames.
 */
#include "game/player/talk_spacing.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kWaistMetres = 0.6f;  // the height the step is tested at, clear of kerbs and slopes
constexpr float kWallGapMetres = 0.05f;

}  // namespace

void TalkSpacing::Begin(const SceneObject& speaker) {
    if (player->sitting || player->Mounted() || player->tiny) return;
    const Vec3 from = player->Owner().Position();
    const Vec3 apart = Flat(from - speaker.Position());
    const float shortfall = metres - Length(apart);
    if (shortfall <= 0) return;
    // Standing exactly on the speaker gives no direction, so she backs off from where she faces.
    const Vec3 away = apart == Vec3() ? -Flat(player->Owner().Forward()) : Normalized(apart);
    float step = shortfall;
    const float radius = player->playerCapsule->radius;
    // If 0.3 m is missing and the sphere hits after 0.2 m, she steps 0.15 m.
    if (const auto wall = Use<Physics>().SphereCast(from + kUp * kWaistMetres, radius, away, shortfall, obstacles))
        step = std::max(wall->distance - kWallGapMetres, 0.0f);
    StartRoutine(StepBack(from, from + away * step));
}

Routine TalkSpacing::StepBack(Vec3 from, Vec3 to) {
    for (float time = 0; time < seconds;) {
        time += Time::Delta();
        Vec3 at = Lerp(from, to, SmoothStep(0, 1, time / seconds));
        // Keeps her current height, so slopes and falling still count.
        at.y = player->Owner().Position().y;
        player->Owner().SetPosition(at);
        co_await NextFrame();
    }
}

}  // namespace mirelo
