/*
 * Times physics among 2,000 fixed posts, once as whole frames with moving bodies and once as a
 * lone sphere cast.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

/// Two thousand posts on a floor, every tenth a trigger.
void BuildPark() {
    Scene& scene = Use<Scenes>().Active();
    // The box is 2 high and centred at -1, so its top lies at height 0.
    scene.Add("Floor", -kUp).Add<BoxCollider>().size = {400, 2, 400};
    for (int i = 0; i < 2000; ++i)
        scene.Add("Post", Vec3(i % 45, 0, i / 45) * 4.0f).Add<BoxCollider>().isTrigger = i % 10 == 0;
}

/// One step of the park with twenty walkers that never rest.
void PhysicsStep(benchmark::State& state) {
    Runtime runtime;
    // A physics step as long as a frame gives each timed frame one step.
    Time::SetPhysicsStep(Time::kFrameSeconds);
    BuildPark();
    std::vector<Rigidbody*> walkers;
    for (int i = 0; i < 20; ++i) {
        SceneObject& walker = Use<Scenes>().Active().Add("Walker", {2 + 8.0f * i, 1, 50});
        walker.Add<CapsuleCollider>();
        walkers.push_back(&walker.Add<Rigidbody>());
        walkers.back()->constraints = freeze::kRotation;
    }
    for (auto _ : state) {
        // Only z is overwritten; at x = 2, 10, 18 and so on, the walkers pass midway between posts
        // 4 apart.
        for (Rigidbody* walker : walkers) walker->velocity.z = 2 * std::sin(Time::Now());
        runtime.RunFrame();
    }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

void GroundProbe(benchmark::State& state) {
    Runtime runtime;
    BuildPark();
    // Starting 0.4 up with radius 0.15, the sphere meets the floor after 0.25 of its 0.5 reach.
    for (auto _ : state) benchmark::DoNotOptimize(Use<Physics>().SphereCast({50, 0.4f, 50}, 0.15f, -kUp, 0.5f));
}
BENCHMARK(GroundProbe)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelo
