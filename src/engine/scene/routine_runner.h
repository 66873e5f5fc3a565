#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// A started routine.
struct RoutineRun final : Tracked {
    Routine body;
    Lifetime owner;
    Place place;
    int64_t lastFrame = 0;  ///< The frame of its latest step.
    bool stopped = false;

    bool IsRunning() const { return !stopped && owner.IsAlive() && !body.IsDone(); }
    /// Takes the first step. A body that was stopped during a timed wait goes on at once.
    void Begin();
    /// Takes the next step when the wait is over.
    void Continue();

private:
    Wait& CurrentWait() const;
    bool IsWaitOver();
    void Step();
    void Advance(Routine::promise_type& promise);
};

/// Steps every running routine once a frame, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Lifetime owner, Routine body, Place place);
    void Update();
    void StopAll();
    size_t RunningCount() const;

private:
    std::vector<std::unique_ptr<RoutineRun>> runs;
};

}  // namespace engine
