/*
 * Builds cats, a manager and a walkable mesh around the player that the base fixture provides.
 * Animals must exist before AddManager runs if it is to register them.
 */
#include "support/animal_test.h"

#include "content/animals/animal.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/script/data.h"
#include "game/layers.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

// `fields` is spliced into a Lua table as source text; left empty, it leaves a trailing comma,
// which Lua accepts.
kitty_AI& AnimalTest::NewAnimal(Vec3 position, const std::string& fields, const std::string& name) {
    const Data row = Data::Parse("return { kind = 'Cat', model = 'ginger', " + fields + " }", "row");
    const auto build = [&](SceneObject& root) {
        root.SetLocalPosition(position);
        AddAnimal(root, row, *player);
    };
    auto& animal = Build(build, name).Require<kitty_AI>();
    RunFrames();
    return animal;
}

AnimalManager& AnimalTest::AddManager() {
    auto& manager = player->Owner().Add<AnimalManager>();
    MireloGlobal::instance().m_Animals = player->animals = manager;
    // Fills both lists before any frame runs: i = 2 gives x = 2 inside and x = 6 outside.
    for (int i = 0; i < manager.cafeLimit; ++i) {
        manager.cafeSpawns.push_back(NewObject("Inside", Vec3(i, 0, 20)));
        manager.cafeOutsideSpawns.push_back(NewObject("Outside", Vec3(3 * i, 0, 25)));
    }
    RunFrames(10);
    return manager;
}

void AnimalTest::BuildMesh(float metres) {
    Build([metres](SceneObject& object) {
        auto& surface = object.Add<NavMeshSurface>();
        // The size is the full width, so 15 metres spans -15 to 15.
        surface.bounds = Bounds::Around({}, {2 * metres, 12, 2 * metres});
        surface.layers = layer::kScenery;
    });
}

void AnimalTest::PickUp(kitty_AI& animal) {
    player->Grab_Object(animal.Owner());
    RunSeconds(1.2f);
}

}  // namespace mirelo
