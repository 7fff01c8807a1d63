#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mirelo {

struct RunningRoutine;

/// Something a routine can `co_await`.
struct Wait {
    enum class Kind { GameTime, RealTime, Frame, PhysicsStep, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Game time, which stands still at time scale 0. Like `NextFrame`, it never ends within the same frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextPhysicsStep();
Wait EndOfFrame();
/// Tested at once, then every frame. Capture only `this` or references: g++ 12 destroys the by-value captures of a
/// lambda written inside a `co_await` twice.
Wait Until(std::function<bool()> condition);

/// A sequence that runs across frames. Start it with `Component::StartRoutine`, or `co_await` it from another routine.
/// Write routines as member functions with arguments by value, never as capturing lambdas (the captures die first).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Waiting {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct Calling {
        Frame callee;
        bool await_ready() const noexcept { return false; }
        Frame await_suspend(Frame caller) const noexcept;
        void await_resume() const;
    };

    struct Returning {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Returning final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Waiting await_transform(const Wait& wait);
        Calling await_transform(const Routine& callee) { return {callee.frame}; }

        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Stops, or asks after, a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool Running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace mirelo
