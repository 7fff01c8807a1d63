#include <benchmark/benchmark.h>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

constexpr int kObjectCount = 10'000;

class Spinner : public Component {
public:
    void OnFrame() override { Owner().Rotate(turn); }

private:
    Quat turn = AngleAxis(90 * Time::kFrameSeconds, kUp);
};

class Marker : public Component {};

void RunFrames(benchmark::State& state, void (*fill)(SceneObject&)) {
    Runtime runtime;
    for (int i = 0; i < kObjectCount; ++i) fill(Use<Scenes>().Active().Add("Top"));
    for (auto _ : state) runtime.RunFrame();
}

/// One whole frame of objects that each turn by a component of their own.
void SpinTenThousand(benchmark::State& state) {
    RunFrames(state, [](SceneObject& object) { object.Add<Spinner>(); });
}
BENCHMARK(SpinTenThousand)->Unit(benchmark::kMillisecond);

/// Inactive objects and components without hooks must cost nothing.
void RestTenThousand(benchmark::State& state) {
    RunFrames(state, [](SceneObject& object) {
        object.Add<Marker>();
        object.AddChild("Asleep").Add<Spinner>().Owner().SetActive(false);
    });
}
BENCHMARK(RestTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
