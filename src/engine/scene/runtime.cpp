/*
 * Runs one game: it makes services on first use, advances the clock by a fixed step and calls
 * service work and component hooks in a set order each frame. The instance is published before the
 * first services are made, and scenes are unloaded before services go, so constructors and last
 * hooks can still reach what they use.
 */
#include "engine/scene/runtime.h"

#include <algorithm>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace mirelo {
namespace {

constexpr std::int64_t kFixedStartDate = 1'767'258'000;  // 1 January 2026, 09:00 UTC

/// A freed large block otherwise stays in the pool of the loading thread that made it, and resident memory grew with
/// every load. Above this size blocks go back to the system.
constexpr int kLargestPooledBytes = 1 << 20;

void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // glibc serves requests from this size up with mmap and unmaps them when freed. Setting the
    // threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargestPooledBytes);
#endif
}

}  // namespace

Random& Rng() {
    return Runtime::Current().random;
}

void Service::RunEvery(Phase phase, std::function<void()> work, int order) {
    auto& list = Runtime::Current().work[static_cast<int>(phase)];
    // With orders 0, 0 and 5 in the list, another 0 goes in third place, before the 5.
    const auto place = std::ranges::find_if(list, [order](const auto& other) { return other->order > order; });
    list.insert(place, std::make_shared<Runtime::Work>(Id(), order, std::move(work)));
}

Runtime::Runtime(RuntimeOptions given) : options(std::move(given)), random(options.seed) {
    if (current) throw std::logic_error("a game is already running");
    current = this;
    ReturnLargeBlocksToTheSystem();
    if (!options.wallClock) options.wallClock = [this] { return kFixedStartDate + std::int64_t(clock.realTime); };
    Use<Scheduler>();
    Use<Scenes>();
}

Runtime::~Runtime() {
    Use<Scenes>().UnloadEverything();
    while (!services.empty()) {
        const auto last = std::move(services.back());
        services.pop_back();
        // Cleared before last is destroyed at the end of this pass, so Existing gives null rather
        // than a dying service.
        std::replace(servicesByType.begin(), servicesByType.end(), last.get(), static_cast<Service*>(nullptr));
    }
    current = nullptr;
}

Service& Runtime::Adopt(std::size_t index, std::unique_ptr<Service> service) {
    if (index >= servicesByType.size()) servicesByType.resize(index + 1);
    servicesByType[index] = service.get();
    // The service's constructor has finished by now, so services it used are already in the list
    // and, as the list is taken down from the back, outlive it.
    return *services.emplace_back(std::move(service));
}

void Runtime::RunFrame() {
    Scheduler& scheduler = Use<Scheduler>();
    AdvanceClock();
    Use<Scenes>().AdvanceLoads();
    Run(Phase::Input);
    Run(Phase::Interface);
    scheduler.RunFirstFrames();
    RunPhysicsSteps();
    Run(Phase::Interpolation);
    // Repeated here and before the late hooks, since the work in between may add components that
    // still need their first frame.
    scheduler.RunFirstFrames();
    scheduler.RunFrameHooks();
    scheduler.ResumeDueRoutines();
    Run(Phase::Navigation);
    Run(Phase::Animation);
    Run(Phase::AfterAnimation);
    scheduler.RunFirstFrames();
    scheduler.RunLateFrameHooks();
    Run(Phase::Effects);
    Run(Phase::Layout);
    Run(Phase::Audio);
    scheduler.ResumeRoutines(Wait::Kind::EndOfFrame);
    scheduler.CarryOutDestruction();
}

void Runtime::AdvanceClock() {
    ++clock.frame;
    clock.delta = Time::kFrameSeconds * clock.scale;
    // Counted from the frame number, so no rounding error builds up. gameTime has to be summed
    // because the scale can change.
    clock.realTime = static_cast<double>(clock.frame) / Time::kFramesPerSecond;
    clock.gameTime += clock.delta;
    clock.unsimulated += clock.delta;
}

void Runtime::RunPhysicsSteps() {
    clock.inPhysicsStep = true;
    // With frames of 1/60 s and a step of 0.02 s, the first frame runs no step and the second runs
    // one, with about 0.0133 s left over. The step must be above zero, or the loop never ends.
    while (clock.unsimulated >= clock.physicsStep) {
        clock.unsimulated -= clock.physicsStep;
        Use<Scheduler>().RunPhysicsStepHooks();
        Run(Phase::Physics);
        Use<Scheduler>().ResumeRoutines(Wait::Kind::PhysicsStep);
    }
    clock.inPhysicsStep = false;
}

void Runtime::Run(Phase phase) {
    // A copy, since the work may bring a new service to life.
    const auto present = work[static_cast<int>(phase)];
    for (const auto& item : present) {
        // An error ends its own item; the phase goes on with the next.
        try {
            if (item->service.Alive()) item->run();
        } catch (const std::exception& error) {
            LogError("phase {} of the frame: {}", static_cast<int>(phase), error.what());
        }
    }
}

}  // namespace mirelo
