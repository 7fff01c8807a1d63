#include <benchmark/benchmark.h>

#include "content/world/scenery.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "engine/window/screen.h"
#include "game/presentation/rendering/effects/antialiasing.h"

namespace mirelo {
namespace {

void BuildVillage(Scene& scene) {
    World world{scene, scene.Add("Mirelo Global").Add<MireloGlobal>()};
    AddLand(scene);
    AddVillage(world);
    AddMainCamera(world);
    AddSunSkyAndGrass(world);
}

/// One picture of the square, looking across the fountain to the café from the follow camera's height.
void VillageDraw(benchmark::State& state) {
    const OffscreenContext context(Screen().size);
    const TemporaryFolder dataFolder;
    Runtime runtime({dataFolder.Path()});
    auto& graphics = Use<Graphics>();
    graphics.SetQualityLevel(state.range(0));
    Use<Scenes>().Define("Village", {BuildVillage});
    Use<Scenes>().Load("Village");
    runtime.RunFrame();

    SceneObject& camera = Camera::Main()->Owner();
    camera.SetPose(VillageSpot("square").position + Vec3(0, 2.3f, -11), Euler(8, 0, 0));
    if (graphics.QualityLevel() == 0) camera.Require<Antialiasing>().mode = AAMode::FXAA3Console;
    runtime.RunFrame();

    const auto draw = [&] { graphics.DrawPicture(), graphics.WaitUntilDrawn(); };
    draw();
    for (auto _ : state) draw();
    state.counters["draw_calls"] = graphics.Stats().drawCalls;
    state.counters["triangles"] = graphics.Stats().triangles;
}
BENCHMARK(VillageDraw)
    ->ArgName("quality")
    ->Arg(0)
    ->Arg(Graphics::kDefaultQualityLevel)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace mirelo
