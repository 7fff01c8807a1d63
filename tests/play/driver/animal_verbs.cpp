/*
 * Gives play scripts one verb that describes an animal as a table of its state. The animal is
 * looked up from the script's argument, and its parts are read as they stand at that moment, with
 * nothing changed. Fields that may not apply still get a value: the pull is 0 unless the ragdoll
 * is active, and the hat is an empty value when none is worn.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

// Takes the largest force on the joints of the puppet's muscles, skipping muscles without a joint;
// with no joints at all it is 0.
float HardestPull(kitty_AI& animal) {
    float hardest = 0;
    for (const Muscle& muscle : animal.puppet->Muscles())
        if (muscle.joint) hardest = std::max(hardest, Length(muscle.joint->CurrentForce()));
    return hardest;
}

Value DescribeAnimal(Play&, const Value& args) {
    // Indexed by the number of m_Team, so the names must keep the order of that enum and cover all
    // its values.
    constexpr const char* kTeams[] = {"Party", "Cafe", "Free"};
    auto& animal = RequireThing(args[0]).Require<kitty_AI>();
    const Vec3 place = animal.Owner().Position();
    const bool limp = animal.puppet->ActiveAndEnabled();
    int stock = 0;
    // Adds up the stock of all entries; an animal without ingredients reports 0.
    if (animal.ingredients)
        for (const IngredientSpawn& entry : animal.ingredients->ingredients) stock += entry.stock;
    const auto& hat = animal.item->currentItem;
    return Value::Table({{"x", place.x},
                         {"y", place.y},
                         {"z", place.z},
                         {"kind", std::string(kitty_AI::TypeName(animal.m_Type))},
                         {"team", std::string(kTeams[static_cast<int>(animal.m_Team)])},
                         {"big", animal.sizeClass == kitty_AI::kBig},
                         {"met", animal.hasBeenMet},
                         {"held", animal.is_Held},
                         {"petted", animal.Petter && animal.Petter->Petting},
                         {"pose", animal.Anim->CurrentState().name},
                         {"speed", Length(Flat(animal.m_Body->velocity))},
                         {"ragdoll", limp},
                         {"pull", limp ? HardestPull(animal) : 0.0f},
                         {"stock", stock},
                         {"hat", hat ? Value(hat->itemName) : Value()}});
}

const Verbs kVerbs{{"animal", DescribeAnimal}};

}  // namespace
}  // namespace mirelo
