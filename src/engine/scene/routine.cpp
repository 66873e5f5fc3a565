/*
 * Shares coroutine bodies by counting owners, and records in the promise what a suspended body
 * waits for. Each await_transform stores a wait or a callee and suspends; RoutineRun later reads
 * it and decides when to resume.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/scene/routine_runner.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only sets a flag: the run leaves the runner's list at a later Update, and the body survives
    // if another Routine shares it.
    if (run) run->stopped = true;
}

Routine::Routine(promise_type* promise) : promise(promise) {
    if (promise) ++promise->owners;
}

Routine::Routine(const Routine& other) : Routine(other.promise) {}

// The by-value parameter already holds its own share, so the swap handles self-assignment and the
// old body is released with the parameter.
Routine& Routine::operator=(Routine other) noexcept {
    std::swap(promise, other.promise);
    return *this;
}

Routine::~Routine() {
    if (promise && --promise->owners == 0) promise->Handle().destroy();
}

bool Routine::IsDone() const {
    return !promise || promise->Handle().done();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    // Nothing to store, because Advance resets the wait to a plain frame wait before resuming.
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    // Stored as an absolute time: 2 seconds awaited at time 10 end at 12.
    wait = {Wait::Kind::GameTime, Clock::Time() + seconds.length};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds seconds) {
    wait = {Wait::Kind::RealTime, Clock::RealTime() + seconds.length};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& until) {
    wait = {Wait::Kind::Condition, 0, until.condition};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    wait = {Wait::Kind::Condition, 0, [other] { return !other.IsRunning(); }};
    return {};
}

Routine::promise_type::CallAwaiter Routine::promise_type::await_transform(const Routine& body) {
    callee = body;
    return CallAwaiter(*this);
}

void Routine::promise_type::CallAwaiter::await_resume() const {
    // Moving the callee out clears it, so the run's later waits are the caller's own again, while
    // the local keeps the body alive for the rethrow.
    const Routine finished = std::move(caller.callee);
    if (finished && finished.promise->exception) std::rethrow_exception(finished.promise->exception);
}

RoutineHandle StartTask(Lifetime owner, Routine body, Place place) {
    return LaunchState<RoutineRunner>().Start(owner, std::move(body), place);
}

}  // namespace engine
