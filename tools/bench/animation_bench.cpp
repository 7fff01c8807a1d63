#include <benchmark/benchmark.h>

#include "content/characters/human.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

constexpr int kCrowd = 30;

/// One whole frame of people who blend two gaits, look at something, blink and swing their hair.
void AnimateThirtyPeople(benchmark::State& state) {
    Runtime runtime;
    Scene& scene = Use<Scenes>().Active();
    SceneObject& sight = scene.Add("Sight");
    sight.SetPosition({1, 1, 2});
    for (int i = 0; i < kCrowd; ++i) {
        const Human human = AddHuman(scene.Add("Person"));
        human.animator.SetFloat("Vertical", 0.75f);
        human.lookAt.target = sight;
    }
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(AnimateThirtyPeople)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
