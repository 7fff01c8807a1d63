#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "game/cooking/stations/fluid.h"

namespace mirelo {
namespace {

/// One physics step of icing: with the pen up (0), drawing (1) or swirling (2), on a picture and a grid of that many
/// texels and cells across, relaxed that many times.
void IcingStep(benchmark::State& state) {
    Runtime runtime;
    SceneObject& icing = Use<Scenes>().Active().Add("Icing");
    icing.SetActive(false);
    auto& fluid = icing.Add<Fluid>();
    fluid._initial = Image(state.range(1), state.range(1), kWhite);
    fluid._resolution = static_cast<int>(state.range(2));
    fluid.iterations = static_cast<int>(state.range(3));
    icing.SetActive(true);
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

}  // namespace
}  // namespace mirelo
