#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/random.h"

namespace mirelo {

/// Where in a frame a service does its work; in running order, with the components' hooks between them.
enum class Phase {
    Input,
    Interface,  // pointers and menu navigation
    // first frames; then, for each physics step, the step hooks and:
    Physics,
    // after the last step:
    Interpolation,
    // frame hooks, routines
    Navigation,
    Animation,
    AfterAnimation,  // IK, ragdolls, spring bones
    // late hooks
    Effects,  // particles, trails
    Layout,
    Audio,
    // end-of-frame routines, destruction
    Count
};

/// State that belongs to the running game but to no scene. Made on first `Use<T>()`, gone with the runtime, after every
/// scene and before the services that its constructor used.
class Service : public Object {
protected:
    /// Work of one phase runs by `order`, then in the order it was added.
    void RunEvery(Phase phase, std::function<void()> work, int order = 0);
};

struct RuntimeOptions {
    /// Where saves and preferences live.
    std::string dataFolder;
    std::uint64_t seed = 1;
    /// Seconds since 1970. When empty, a fixed date that advances with the frames.
    std::function<std::int64_t()> wallClock;
    /// Such as "de" or "zh_TW".
    std::string systemLanguage = "en";
};

/// What `Time` reads.
struct Clock {
    std::int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    double unsimulated = 0;  // game time that physics has yet to cover
    float delta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    bool inPhysicsStep = false;
};

/// One running game: its clocks, services and scenes. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() { return *current; }

    /// Advances the game by a sixtieth of a second. Drawing is the caller's business.
    void RunFrame();

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// The service if anything has used it yet, else null.
    template <class T>
    T* Existing() const {
        const std::size_t index = IndexOf<T>();
        return index < servicesByType.size() ? static_cast<T*>(servicesByType[index]) : nullptr;
    }

    template <class T>
    T& Use() {
        if (T* service = Existing<T>()) return *service;
        return static_cast<T&>(Adopt(IndexOf<T>(), std::make_unique<T>()));
    }

    RuntimeOptions options;
    Clock clock;
    Random random;

private:
    friend class Service;

    struct Work {
        ObjectId service;
        int order;
        std::function<void()> run;
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = serviceTypeCount++;
        return index;
    }

    Service& Adopt(std::size_t index, std::unique_ptr<Service> service);
    void AdvanceClock();
    void RunPhysicsSteps();
    void Run(Phase phase);

    static inline Runtime* current = nullptr;
    static inline std::size_t serviceTypeCount = 0;

    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> servicesByType;
    std::array<std::vector<std::shared_ptr<Work>>, static_cast<int>(Phase::Count)> work;
    bool quitRequested = false;
};

/// The running game's service of that type.
template <class T>
T& Use() {
    return Runtime::Current().Use<T>();
}

}  // namespace mirelo
