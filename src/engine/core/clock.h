#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/launch_state.h"

namespace engine {

/// The launch's clock, in seconds. It moves only when the `Engine` is given a frame, so a test can drive it by hand.
class Clock {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    static constexpr float PhysicsStep = 0.02f;
    static constexpr float LongestFrame = 0.1f;  ///< Game time loses whatever a frame takes beyond this.

    /// Scaled game time since the launch.
    static double Time() { return Get().time; }
    /// Scaled length of this frame; inside a physics step, the length of the step.
    static float Delta() { return Get().inPhysicsStep ? PhysicsStep : Get().delta; }
    /// `Delta` averaged over the last few frames.
    static float SmoothDelta() { return Get().smoothDelta; }

    /// Time since the launch that is neither scaled nor capped, and runs on in the background.
    static double RealTime() { return Get().realTime; }
    static float RealDelta() { return Get().realDelta; }

    /// The calendar time: that of the launch plus `RealTime`.
    static UtcTime UtcNow();

    static int64_t FrameNumber() { return Get().frameNumber; }

    static float TimeScale() { return Get().timeScale; }
    static void SetTimeScale(float scale) { Get().timeScale = scale; }

private:
    friend class Engine;

    struct State {
        UtcTime launchTime;
        double time = 0;
        double realTime = 0;
        double unsimulatedTime = 0;
        float delta = 0;
        float realDelta = 0;
        float smoothDelta = 0;
        float timeScale = 1;
        int64_t frameNumber = 0;
        bool inPhysicsStep = false;
    };

    static State& Get() { return LaunchState<State>(); }
    static void BeginFrame(float realSeconds);
    /// Begins the next physics step that this frame owes, if there is one.
    static bool NextPhysicsStep();
};

}  // namespace engine
