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

/// How the fluid flows, and whether the pen lays dye.
struct Flow {
    float viscosity, force, exponent;
    bool dye;
};

/// A frame a step, the pen going round a circle.
void StrokeRound(benchmark::State& state, Fluid& fluid, const Flow& flow, bool pen, bool drag) {
    fluid._viscosity = flow.viscosity;
    fluid._force = flow.force;
    fluid._exponent = flow.exponent;
    fluid.PourColor.a = flow.dye ? 1 : 0;
    int step = 0;
    for (auto _ : state) {
        const float turn = 0.05f * static_cast<float>(++step);
        fluid.fluidUpdate({0.3f * std::cos(turn), 0.3f * std::sin(turn)}, pen, drag);
    }
}

void IcingStep(benchmark::State& state) {
    Runtime runtime;
    Fluid& fluid =
        AddFluid(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    const bool pen = state.range(0) > 0, swirl = state.range(0) == 2;
    StrokeRound(state, fluid, swirl ? Flow{20, 60, 500, false} : Flow{1e10f, 10, 1200, true}, pen, swirl);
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
    StrokeRound(state, fluid, stir ? Flow{20, 50, 400, false} : Flow{500000, 0.7f, 933, true}, true, stir);
}
BENCHMARK(LatteStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelo
