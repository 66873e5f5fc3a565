#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {
namespace {

/// Frame lengths such as 1/60 are inexact, and their sum must not miss the end of a wait by a hair.
constexpr double TimeTolerance = 1e-6;

}  // namespace

void RoutineRun::Begin() {
    lastFrame = Clock::FrameNumber();
    if (CurrentWait().kind != Wait::Kind::Condition) Step();
}

void RoutineRun::Continue() {
    if (IsRunning() && lastFrame != Clock::FrameNumber() && IsWaitOver()) Step();
}

Wait& RoutineRun::CurrentWait() const {
    Routine::promise_type* innermost = body.promise;
    while (innermost->callee) innermost = innermost->callee.promise;
    return innermost->wait;
}

bool RoutineRun::IsWaitOver() {
    const Wait& wait = CurrentWait();
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return Clock::Time() + TimeTolerance >= wait.endTime;
        case Wait::Kind::RealTime: return Clock::RealTime() + TimeTolerance >= wait.endTime;
        case Wait::Kind::Condition: break;
    }
    try {
        return wait.condition();
    } catch (...) {
        LogCurrentException(place);
        stopped = true;
        return false;
    }
}

void RoutineRun::Step() {
    // A body that restarts itself from within is still in the middle of its step.
    if (body.promise->executing) return;
    lastFrame = Clock::FrameNumber();
    body.promise->executing = true;
    Advance(*body.promise);
    body.promise->executing = false;
    if (body.promise->exception) Guarded(place, [&] { std::rethrow_exception(body.promise->exception); });
}

void RoutineRun::Advance(Routine::promise_type& promise) {
    do {
        if (promise.callee) {
            if (!promise.callee.IsDone()) Advance(*promise.callee.promise);
            if (!promise.callee.IsDone() || !IsRunning()) return;
        }
        promise.wait = {};
        promise.Handle().resume();
    } while (promise.callee && IsRunning());
}

RoutineHandle RoutineRunner::Start(Lifetime owner, Routine body, Place place) {
    if (!owner.IsAlive() || body.IsDone()) return {};
    RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>());
    run.body = std::move(body);
    run.owner = owner;
    run.place = place;
    run.Begin();
    return RoutineHandle(run);
}

void RoutineRunner::Update() {
    // Steps append to the list; those newcomers have had their step for this frame.
    for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->Continue();
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

void RoutineRunner::StopAll() {
    std::exchange(runs, {}).clear();
}

size_t RoutineRunner::RunningCount() const {
    return std::ranges::count_if(runs, &RoutineRun::IsRunning);
}

}  // namespace engine
