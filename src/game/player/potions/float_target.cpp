/*
 * While an animal floats, moves its own object each physics step, either round the player or to a
 * place before her while she has the floaty potion out, and turns the animal to suit. It only
 * turns the animal and never moves it.
 */
#include "game/player/potions/float_target.h"

#include "game/animals/kitty_ai.h"
#include "game/player/char_controller.h"
#include "game/player/potions/potion_id.h"
#include "game/player/potions/use_potion.h"

namespace mirelo {
namespace {

constexpr float kOrbitDegreesPerSecond = 32;
constexpr float kTurnDegreesPerSecond = 140;
constexpr float kOrbitMetres = 0.55f;
constexpr float kHeightMetres = 1.85f;
constexpr float kBobMetres = 0.12f;
constexpr float kBobsPerOrbit = 3;
const Vec3 kAtTheBottle{0, 0.9f, 0.5f};
/// Further out for each unit of the animal's scale.
constexpr float kElbowRoomMetres = 0.2f;

}  // namespace

void FloatTarget::OnPhysicsStep() {
    if (!potions->currentFloaty) return;
    SceneObject& animal = potions->currentFloaty->Owner();
    const SceneObject& body = player->Owner();
    // At scale 2 this is 0.4 metres, so the circle widens from 0.55 to 0.95.
    const float room = kElbowRoomMetres * animal.LocalScale().x;
    // A quarter turn from the spoke makes the animal face along its circle, and sideways to her at
    // the bottle.
    float heading = 90;
    if (player->potionObject && player->potionItem->itemID == potion_id::kFloaty) {
        Owner().SetPosition(body.Position() + body.Rotation() * (kAtTheBottle + kForward * room));
        heading += YawOf(body.Forward());
    } else {
        // A circle takes 360 / 32, about 11 seconds. The bob makes three whole waves in it, so the
        // wrap to 0 causes no jump in height.
        orbitDegrees = Repeat(orbitDegrees + kOrbitDegreesPerSecond * Time::Delta(), 360);
        const float height = kHeightMetres + kBobMetres * std::sin(Radians(orbitDegrees * kBobsPerOrbit));
        Owner().SetPosition(body.Position() + Euler(0, orbitDegrees, 0) * Vec3(0, height, kOrbitMetres + room));
        heading += orbitDegrees;
    }
    animal.SetRotation(TurnTowards(animal.Rotation(), Euler(0, heading, 0), kTurnDegreesPerSecond * Time::Delta()));
}

}  // namespace mirelo
