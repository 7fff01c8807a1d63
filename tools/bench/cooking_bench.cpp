#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "game/cooking/stations/fluid.h"

namespace mirelo {
namespace {

/// One physics step of icing: with the pen up (0), drawing (1) or swirling (2), on a picture and a grid of that many
/// texels and cells across, relaxed that many times.
Fluid& AddFluid(int texels, int cells, int iterations) {
    SceneObject& icing = Use<Scenes>().Active().Add("Icing");
    icing.SetActive(false);
    auto& fluid = icing.Add<Fluid>();
    fluid._initial = Image(texels, texels, kWhite);
    fluid._resolution = cells;
    fluid.iterations = iterations;
    icing.SetActive(true);
    return fluid;
}

void IcingStep(benchmark::State& state) {
    Runtime runtime;
    Fluid& fluid =
        AddFluid(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    const bool pen = state.range(0) > 0, swirl = state.range(0) == 2;
    fluid._viscosity = swirl ? 20 : 1e10f;
    fluid._force = swirl ? 60 : 10;
    fluid._exponent = swirl ? 500 : 1200;
    fluid.PourColor.a = swirl ? 0 : 1;
    int step = 0;
    for (auto _ : state) {
        const float turn = 0.05f * static_cast<float>(++step);
        fluid.fluidUpdate({0.3f * std::cos(turn), 0.3f * std::sin(turn)}, pen, swirl);
    }
}
BENCHMARK(IcingStep)
    ->ArgsProduct({{0, 1, 2}, {192}, {64}, {20}})
    ->ArgsProduct({{1, 2}, {160}, {48}, {16}})
    ->Unit(benchmark::kMicrosecond);

/// One frame of latte art on the cup's foam: pouring from a tipped cup (1), which moves all the foam at once, or
/// stirring (2).
void LatteStep(benchmark::State& state) {
    Runtime runtime;
    Fluid& fluid = AddFluid(160, 48, 5);
    const bool stir = state.range(0) == 2;
    fluid.directional = true;
    fluid.direction = {0.7f, 0.7f};
    fluid._viscosity = stir ? 20 : 500000;
    fluid._force = stir ? 50 : 0.7f;
    fluid._exponent = stir ? 400 : 933;
    fluid.PourColor.a = stir ? 0 : 1;
    int step = 0;
    for (auto _ : state) {
        const float turn = 0.05f * static_cast<float>(++step);
        fluid.fluidUpdate({0.3f * std::cos(turn), 0.3f * std::sin(turn)}, true, stir);
    }
}
BENCHMARK(LatteStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelo
