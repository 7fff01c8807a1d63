#include "game/items/house/bed.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/input_action.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/screen_fade.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

// From lying down until the day turns, the screen dark by then.
constexpr float kFallAsleepSeconds = 2;
constexpr float kWakingHour = 6;
constexpr float kRollOutDeflection = 0.5f;
constexpr float kBesideMetres = 0.5f;  // from where she stood, along the bed's side
constexpr float kFloorSearchMetres = 0.5f;

}  // namespace

float Bed::AngleDir(Vec3 forward, Vec3 direction, Vec3 up) {
    const float side = Dot(Cross(forward, direction), up);
    return side == 0 ? 0 : Sign(side);
}

void Bed::Use(SceneObject& user) {
    auto* player = user.Get<char_controller>();
    if (!player) return;
    player->Pause();
    // A cat worn in bed would lie on her face all night; set down first, it is saved where it sleeps.
    player->SetDownAnimalsAt(SpotBeside(user.Position()));
    MireloGlobal::pauseMenu()->SaveGame();
    Admit(user);
    Sit(AngleDir(Owner().Rotation() * chairForward, Normalized(user.Position() - Owner().Position()), kUp));
    OnUse.Raise(user);
}

Vec3 Bed::SpotBeside(Vec3 stood) const {
    const Vec3 fromBed = Flat(stood - Owner().Position());
    const Vec3 along = fromBed == Vec3() ? Owner().Right() : Normalized(Cross(kUp, fromBed));
    const Vec3 spot = stood + along * kBesideMetres;
    return mirelo::Use<Navigation>().SamplePosition(spot, kFloorSearchMetres).value_or(spot);
}

void Bed::Sit(float side) {
    sitAnim = side == -1 ? "LieDownL" : "LieDownR";
    Chair::Sit();
    asleep = true;
    StartRoutine(Night(FindComponent<ScreenFade>()));
}

Routine Bed::Night(Ref<ScreenFade> fade) {
    const float darkening = fade ? std::min(fade->outSeconds, kFallAsleepSeconds) : 0;
    co_await Seconds(kFallAsleepSeconds - darkening);
    if (fade) {
        fade->FadeThrough(&Bed::TurnTheDay);
        co_await Until([fade] { return !fade || !fade->Fading(); });
    } else {
        TurnTheDay();
    }
    asleep = false;
}

void Bed::TurnTheDay() {
    TimeDateManager& clock = *MireloGlobal::timeDate();
    clock.timeMoving = true;
    clock.AdvanceDay(kWakingHour);
}

void Bed::OnFrame() {
    Chair::OnFrame();
    if (sitting && charplayer && Time::Scale() == 1 &&
        std::abs(mirelo::Use<Input>().Axis(InputAction::MoveHorizontal)) > kRollOutDeflection)
        Stop(*sitter);
}

void Bed::Stop(SceneObject& user) {
    if (!sitting || asleep) return;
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
