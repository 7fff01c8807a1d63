/*
 * Each frame the broom flies straight at one point: the target's position or, when wandering, a
 * random navigable spot near the player raised by one metre. FlightDirection sets the speed, gives
 * the heading and notices arrival, while Wander replaces a goal that keeps the broom scraping
 * along the ground. Wandering takes precedence over a target, and with neither a frame does
 * nothing. Switching it off stops the motor and gives back normal speed and the collider.
 */
#include "game/animals/riding/broom_ai.h"

#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/animals/movement/animal_motor.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kSolidMetres = 10;
constexpr float kPatienceSeconds = 3;
constexpr float kScrapingMetres = 0.2f;
constexpr float kShadowMetres = 5;
constexpr float kFarthestRiseMetres = 10;
constexpr float kHoverMetres = 1;
constexpr float kBriskChance = 0.75f;

}  // namespace

void BroomAI::OnCreate() {
    player = MireloGlobal::player()->Owner();
    animal = Owner().Require<AnimalMotor>();
}

void BroomAI::OnDisable() {
    if (!animal) return;
    animal->StopMoving();
    animal->speedMultiplier = 1;
    if (coll) coll->SetEnabled(true);
}

void BroomAI::OnFrame() {
    if (!randomWander && !target) return;
    if (coll && target) coll->SetEnabled(Distance(Owner().Position(), target->Position()) < kSolidMetres);
    animal->Move(FlightDirection());
    if (randomWander) Wander();
}

Vec3 BroomAI::FlightDirection() {
    if (!randomWander) targetPos = target->Position();
    const Vec3 way = targetPos - Owner().Position();
    // The speed follows the metres left before the stopping distance: with the defaults, 10 m away
    // gives 9.5, and from 50.5 m on it stays at 50.
    animal->speedMultiplier = Clamp(Length(way) - stoppingDistance, 0, maxSpeed);
    // It slows as it nears the stopping distance and would never cross it, so a hand's breadth short will do.
    if (Length(way) > stoppingDistance + kScrapingMetres) return Normalized(way);
    if (randomWander) ChooseGoal();
    return {};
}

void BroomAI::Wander() {
    wanderTime += Time::Delta();
    const auto ground = Use<Physics>().Raycast(Owner().Position(), -Owner().Up(), kShadowMetres, layer::kScenery);
    if (!ground) return;
    if (groundTarget) groundTarget->SetPosition(ground->point);
    if (wanderTime > kPatienceSeconds && ground->distance <= kScrapingMetres) ChooseGoal();
}

void BroomAI::ChooseGoal() {
    wanderTime = 0;
    const Vec3 wish = player->Position() + Rng().InsideSphere() * wanderRange;
    const auto point = Use<Navigation>().SamplePosition(wish, wanderRange, kAllAreas);
    // A wish with no navigable point near it, or one 10 m or more above or below the player, keeps
    // the old goal and gear. A broom that has already arrived tries again on the next frame.
    if (!point || std::abs(point->y - player->Position().y) >= kFarthestRiseMetres) return;
    targetPos = *point + kUp * kHoverMetres;
    animal->gear = Rng().Chance(kBriskChance) ? AnimalMotor::kMiddleGear : AnimalMotor::kSlowestGear;
}

}  // namespace mirelo
