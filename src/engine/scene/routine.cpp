/*
 * Drives coroutines across frames. A RunningRoutine owns the outermost frame and resumes the
 * innermost one; a routine awaited by another is the innermost until it returns, and its error is
 * thrown again in its caller. Awaiting a Wait notes when to go on and gives control back to
 * Resume.
 */
#include "engine/scene/routine.h"

#include "engine/scene/running_routine.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scheduler.h"

namespace mirelo {
namespace {

// Sixty sixtieths of a second must count as one second, however they round.
constexpr double kToleranceSeconds = 1e-5;

const Clock& GameClock() {
    return Runtime::Current().clock;
}

}  // namespace

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
Wait NextFrame() {
    return {Wait::Kind::Frame};
}
Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Routine::Waiting Routine::promise_type::await_transform(const Wait& wait) {
    // A condition that already holds costs no suspension. A stopped routine suspends without
    // testing it, so that Resume can destroy the frame.
    if (!running->ended && wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
    running->BeginWait(wait);
    return {false};
}

Routine::Frame Routine::Calling::await_suspend(Frame caller) const noexcept {
    callee.promise().caller = caller;
    // The callee needs this pointer for its own waits, and innermost must name it so that the next
    // Resume enters there and not in the caller.
    callee.promise().running = caller.promise().running;
    return callee.promise().running->innermost = callee;
}

void Routine::Calling::await_resume() const {
    if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

std::coroutine_handle<> Routine::Returning::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller) return std::noop_coroutine();
    return promise.running->innermost = promise.caller;
}

bool RoutineHandle::Running() const {
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Stop();
}

// The frame is taken out of the Routine, whose destructor would otherwise destroy it. As innermost
// copies outermost, outermost must stay declared first.
RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), outermost(std::exchange(routine.frame, {})), innermost(outermost) {
    outermost.promise().running = this;
}

void RunningRoutine::BeginWait(const Wait& next) {
    wait = next;
    waitFrame = GameClock().frame;
    dueTime = (wait.kind == Wait::Kind::RealTime ? GameClock().realTime : GameClock().gameTime) + wait.seconds;
}

void RunningRoutine::ResumeIfDue() {
    // Even Seconds(0) waits for another frame. Waits for a physics step or the end of the frame
    // never become due here; the frame loop has those resumed separately.
    if (ended || waitFrame == GameClock().frame) return;
    bool due = wait.kind == Wait::Kind::Frame;
    if (wait.kind == Wait::Kind::GameTime) due = GameClock().gameTime + kToleranceSeconds >= dueTime;
    if (wait.kind == Wait::Kind::RealTime) due = GameClock().realTime + kToleranceSeconds >= dueTime;
    if (wait.kind == Wait::Kind::Condition && !Guarded(*owner, "routine", [&] { due = wait.condition(); })) Stop();
    if (due) Resume();
}

void RunningRoutine::Resume() {
    if (ended || executing) return;
    executing = true;
    innermost.resume();
    executing = false;
    if (const auto error = outermost.promise().error)
        Guarded(*owner, "routine", [&] { std::rethrow_exception(error); });
    if (ended || outermost.done()) Stop();
}

void RunningRoutine::Stop() {
    ended = true;
    // A frame cannot be destroyed while it executes; Resume calls this again once the routine
    // suspends.
    if (executing || !outermost) return;
    // The condition may refer to locals of the frame, so it goes first.
    wait = {};
    std::exchange(outermost, {}).destroy();
}

}  // namespace mirelo
