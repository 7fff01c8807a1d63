/*
 * Reports on the player's mount and equipped toy, starting from the global player and following
 * its rider or toy to the objects involved. Where there is nothing to tell, the ride and toy verbs
 * return an empty value instead of a table, so a script can test the result before it reads a
 * field.
 */
#include "engine/physics/rigidbody.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/animals/toys/toy.h"
#include "game/animals/toys/toy_control.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

Value DescribeRide(Play&, const Value&) {
    const Rider& rider = *MireloGlobal::player()->m_Rider;
    // Getting on and off counts as a ride too, so the table can exist before the player sits;
    // "seated" tells the two apart.
    if (!rider.Mounted() && !rider.IsMountingDismounting()) return {};
    const SceneObject& mount = rider.Montura->Owner();
    const Vec3 place = mount.Position();
    return Value::Table({{"x", place.x},
                         {"y", place.y},
                         {"z", place.z},
                         {"name", mount.name},
                         {"seated", rider.IsRiding()},
                         {"gear", mount.Require<AnimalMotor>().gear},
                         {"speed", Length(Flat(mount.Require<Rigidbody>().velocity))}});
}

Value RideOffered(Play&, const Value&) {
    const Rider& rider = *MireloGlobal::player()->m_Rider;
    // Montura is followed only once CanMount holds; otherwise the script gets an empty value.
    return rider.CanMount() ? Value(rider.Montura->Owner().name) : Value();
}

Value DescribeToy(Play&, const Value&) {
    const Toy* toy = MireloGlobal::player()->EquippedToy();
    if (!toy) return {};
    const Vec3 place = toy->Owner().Position();
    const Vec3 target = toy->target->Position();
    // "in_mouth_of" stays empty while no animal holds the toy, and "target" is a point in its own
    // table.
    return Value::Table({{"x", place.x},
                         {"y", place.y},
                         {"z", place.z},
                         {"path", toy->Owner().Path()},
                         {"out", toy->control->Shown()},
                         {"label", toy->control->promptLabel},
                         {"tug", toy->control->tugowar},
                         {"in_mouth_of", toy->heldByAnimal ? Value(toy->heldByAnimal->Owner().name) : Value()},
                         {"target", Value::Table({{"x", target.x}, {"y", target.y}, {"z", target.z}})}});
}

Value Playing(Play&, const Value& args) {
    return RequireThing(args[0]).Require<AnimalAI>().toyActive;
}

const Verbs kVerbs{{"ride", DescribeRide}, {"ride_offered", RideOffered}, {"toy", DescribeToy}, {"playing", Playing}};

}  // namespace
}  // namespace mirelo
