#include "game/items/house/bed.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/input_action.h"
#include "game/player/char_controller.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kFallAsleepSeconds = 2;
constexpr float kWakingHour = 6;
constexpr float kRollOutDeflection = 0.5f;

}  // namespace

float Bed::AngleDir(Vec3 forward, Vec3 direction, Vec3 up) {
    const float side = Dot(Cross(forward, direction), up);
    return side == 0 ? 0 : Sign(side);
}

const char* Bed::OfferAt(float hour) {
    const bool byDay = hour >= TimeDateManager::kMorningHour && hour < TimeDateManager::kNightHour;
    return byDay ? "Save & Sleep till Tomorrow" : "Save & Sleep";
}

void Bed::Use(SceneObject& user) {
    auto* player = user.Get<char_controller>();
    if (!player) return;
    player->Pause();
    MireloGlobal::pauseMenu()->SaveGame();
    Admit(user);
    Sit(AngleDir(Owner().Rotation() * chairForward, Normalized(user.Position() - Owner().Position()), kUp));
    OnUse.Raise(user);
}

void Bed::Sit(float side) {
    sitAnim = side == -1 ? "LieDownL" : "LieDownR";
    Chair::Sit();
    After(kFallAsleepSeconds, [] {
        TimeDateManager& clock = *MireloGlobal::timeDate();
        clock.timeMoving = true;
        clock.AdvanceDay(kWakingHour);
    });
}

void Bed::OnFrame() {
    Chair::OnFrame();
    if (const TimeDateManager* clock = MireloGlobal::timeDate()) promptLabel = OfferAt(clock->Hour24);
    if (sitting && charplayer && Time::Scale() == 1 &&
        std::abs(mirelo::Use<Input>().Axis(InputAction::MoveHorizontal)) > kRollOutDeflection)
        Stop(*sitter);
}

void Bed::Stop(SceneObject& user) {
    if (!sitting) return;
    Chair::Stop(user);
    // Until the release, so that the sleeper slides out through the bed's own box.
    charplayer->rigidbody->isKinematic = true;
    charplayer->UnPause();
}

void Bed::StopImmediate(SceneObject* user) {
    char_controller* player = charplayer;
    Chair::StopImmediate(user);
    if (player) player->UnPause();
}

}  // namespace mirelo
