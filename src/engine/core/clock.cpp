/*
 * Advances the launch's shared time state by one frame and splits game time into fixed physics
 * steps.
 */
#include "engine/core/clock.h"

#include "engine/core/math.h"

namespace engine {

Clock::UtcTime Clock::UtcNow() {
    return Get().launchTime + std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(RealTime()));
}

void Clock::BeginFrame(float realSeconds) {
    State& state = Get();
    state.realDelta = realSeconds;
    state.realTime += realSeconds;
    // The cap comes before the scale: half a second at scale 2 gives 0.1 * 2 = 0.2.
    state.delta = std::min(realSeconds, LongestFrame) * state.timeScale;
    state.time += state.delta;
    state.unsimulatedTime += state.delta;
    state.smoothDelta = state.frameNumber == 0 ? state.delta : Lerp(state.smoothDelta, state.delta, 0.2f);
    ++state.frameNumber;
}

// Call it until it returns false, which also makes Delta report the frame's length again. Time
// short of a step carries over.
bool Clock::NextPhysicsStep() {
    State& state = Get();
    state.inPhysicsStep = state.unsimulatedTime >= PhysicsStep;
    if (state.inPhysicsStep) state.unsimulatedTime -= PhysicsStep;
    return state.inPhysicsStep;
}

}  // namespace engine
