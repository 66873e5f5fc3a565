#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "helpers/routines/coroutine_colors.h"
#include "helpers/routines/coroutine_lerps.h"
#include "helpers/routines/coroutine_moves.h"
#include "helpers/routines/coroutine_timers.h"

namespace Varnel::Helpers {

/// Routine bodies that hand a value, interpolated over a stretch of game time, to a callback once a frame, and the
/// front ends that run them and other timed jobs on a host component: `CoroutineTemplate::MoveTo(*this, point, 0.5f)`.
/// The front ends live in the base classes, one file for each kind of job.
class CoroutineTemplate final : public CoroutineLerps,
                                public CoroutineColors,
                                public CoroutineMoves,
                                public CoroutineTimers {
public:
    CoroutineTemplate() = delete;

    /// A new straight line from (0, 0) to (1, 1).
    static engine::Curve LinearCurve();
    /// A new curve from (0, 0) to (1, 1) that is level at both ends: 3k² − 2k³.
    static engine::Curve EaseInOutCurve();

    /// The driver: `action` gets the curve's value at the progress of each frame of a pass that lasts `time` seconds
    /// of game time, and always the exact end value last. Nothing runs until the body is started. Without `settings`
    /// a default record is used. `action` may be empty.
    static engine::Routine BaseCor(float time, std::function<void(float)> action, engine::Action onEnd = {},
                                   std::shared_ptr<Settings> settings = {});

    /// The driver for any value: `action` gets `lerpFunc(from, to, factor)`. The factor is not clamped, so a curve
    /// that overshoots carries the value past `to`. `action` must be set.
    template <class T>
    static engine::Routine BaseCor(float time, T from, T to, std::function<T(T, T, float)> lerpFunc,
                                   std::function<void(T)> action, engine::Action onEnd = {},
                                   std::shared_ptr<Settings> settings = {}) {
        assert(action && "A typed interpolation needs its callback");
        auto step = [from, to, lerpFunc = std::move(lerpFunc), action = std::move(action)](float factor) {
            action(lerpFunc(from, to, factor));
        };
        return BaseCor(time, std::function<void(float)>(std::move(step)), std::move(onEnd), std::move(settings));
    }

    static engine::Routine Base(float time, std::function<void(float)> action, engine::Action onEnd = {},
                                std::shared_ptr<Settings> settings = {});
    static engine::Routine Base(float time, float from, float to, std::function<void(float)> action,
                                engine::Action onEnd = {}, std::shared_ptr<Settings> settings = {});
    static engine::Routine Base(float time, engine::Color from, engine::Color to,
                                std::function<void(engine::Color)> action, engine::Action onEnd = {},
                                std::shared_ptr<Settings> settings = {});
    static engine::Routine Base(float time, engine::Vec2 from, engine::Vec2 to,
                                std::function<void(engine::Vec2)> action, engine::Action onEnd = {},
                                std::shared_ptr<Settings> settings = {});
    static engine::Routine Base(float time, engine::Vec3 from, engine::Vec3 to,
                                std::function<void(engine::Vec3)> action, engine::Action onEnd = {},
                                std::shared_ptr<Settings> settings = {});
    /// Normalised interpolation the short way round, not clamped.
    static engine::Routine Base(float time, engine::Quat from, engine::Quat to,
                                std::function<void(engine::Quat)> action, engine::Action onEnd = {},
                                std::shared_ptr<Settings> settings = {});

private:
    /// Hands on the curve's value at a progress of 0..1.
    static void Deliver(const std::function<void(float)>& action, const Settings& settings, double progress);
};

}  // namespace Varnel::Helpers
