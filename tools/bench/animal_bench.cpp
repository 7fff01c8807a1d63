#include <benchmark/benchmark.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "game/animals/animal_manager.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "shipped_game.h"

namespace mirelo {
namespace {

/// One frame of the whole world, without drawing: 0 with no animals, 1 with them roaming, 2 with one in the arms too.
void AnimalsFrame(benchmark::State& state) {
    BusyVillage village;
    const auto animals = MireloGlobal::animals()->GetAnimals();
    for (kitty_AI* animal : animals) animal->TempDisable(state.range(0) == 0);
    if (state.range(0) == 2) MireloGlobal::player()->Grab_Object(animals.front()->Owner());
    village.game.Run(120);
    for (auto _ : state) village.game.Run(1);
    for (kitty_AI* animal : animals) state.counters["awake"] += animal->Owner().ActiveSelf();
}
BENCHMARK(AnimalsFrame)->DenseRange(0, 2)->Iterations(1800)->Unit(benchmark::kMicrosecond);

/// The village's whole navigation mesh, as it is built on loading.
void NavigationBuild(benchmark::State& state) {
    BusyVillage village;
    auto& surface = Use<Scenes>().Active().Require("Navigation").Require<NavMeshSurface>();
    for (auto _ : state) {
        Navigation::ForgetBuiltTiles();
        surface.BuildNavMesh();
        benchmark::DoNotOptimize(Use<Navigation>().SamplePosition({}, 1));
    }
}
BENCHMARK(NavigationBuild)->Iterations(5)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
