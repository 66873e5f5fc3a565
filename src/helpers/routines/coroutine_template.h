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

namespace Varnel::Helpers {

/// Routine bodies that hand a value, interpolated over a stretch of game time, to a callback once a frame.
class CoroutineTemplate {
public:
    CoroutineTemplate() = delete;

    /// How a pass runs. A routine reads its record afresh each time it needs a field, so a change to a shared record
    /// reaches every routine that uses it.
    struct Settings {
        /// A curve left out becomes `LinearCurve`.
        Settings(bool invokeOnceBeforeDelay = false, float delay = 0, bool pingPong = false, bool repeat = false,
                 float interval = 0, std::optional<engine::Curve> curve = std::nullopt);

        bool invokeOnceBeforeDelay;  ///< With a delay, delivers the value at progress 0 once before it.
        float delay;                 ///< Seconds of game time before the first pass; only above 0 counts.
        bool pingPong;               ///< Runs each pass back to progress 0 after reaching 1.
        bool repeat;                 ///< Starts another pass after each interval, for as long as the routine runs.
        float interval;              ///< Seconds of game time after each pass and its end callback; one frame at least.
        engine::Curve curve;         ///< Takes progress 0..1 to the factor that is handed on.
    };

    /// Which parts of a vector a transform's interpolation writes.
    enum class Axis : int32_t { X, Y, Z, XY, XZ, YZ, ALL };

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
