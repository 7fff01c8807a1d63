/*
 * Times the loading of a scene on top of the present one, and separately wires up the component
 * references of tagged animals. `Load` logs the wall clock before and after and keeps the loaded
 * scene in `scene`. `FetchItems` does not use that field: it searches by tag.
 */
#include "game/shell/menus/scene_load_test.h"

#include "engine/animation/animator.h"
#include "engine/animation/look_at.h"
#include "engine/core/date.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/care/animal_sounds.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/movement/mirelo_swim.h"
#include "game/layers.h"

namespace mirelo {

Routine SceneLoadTest::Load() {
    LogInfo("{}", FormatLocalDate(Time::WallClock()));
    // Additive mode leaves the present scene in place while the other comes in.
    const auto load = Use<Scenes>().Load(sceneName, LoadMode::Additive);
    while (!load->done) co_await NextFrame();
    scene = Use<Scenes>().Loaded(sceneName);
    LogInfo("{}", FormatLocalDate(Time::WallClock()));
}

void SceneLoadTest::FetchItems() {
    for (SceneObject* object : FindAllWithTag(tag::kAnimal)) {
        auto* animal = object->Get<kitty_AI>();
        // Objects can carry the animal tag without a `kitty_AI`; they have nothing to fill in.
        if (!animal) continue;
        animal->item = object->Get<AnimalItem>();
        animal->swimmer = object->Get<MireloSwim>();
        animal->m_Animal = object->Get<AnimalMotor>();
        animal->m_Body = object->Get<Rigidbody>();
        animal->ingredients = object->Get<AnimalIngredients>();
        // The references above are looked up on the tagged object itself, those from here on
        // through its children.
        animal->agent = object->GetInChildren<NavAgent>();
        animal->Anim = object->GetInChildren<Animator>();
        animal->Look = object->GetInChildren<LookAt>();
        animal->mAI = object->GetInChildren<AnimalAI>();
        animal->Petter = object->GetInChildren<Petbutton>();
        animal->animalSounds = object->GetInChildren<AnimalSounds>();
    }
}

}  // namespace mirelo
