/*
 * Drives interpolations over game time as coroutines. The typed overloads bind a start value, an
 * end value and a lerp function into one callback that takes a plain factor, and the untyped
 * driver runs that callback with the curve's value frame by frame. The settings record is reached
 * through a shared pointer during the whole run, while the elapsed time starts from 0 in each
 * pass. An optional delay comes before the first pass; the end callback and then the interval
 * follow each one.
 */
#include "helpers/routines/coroutine_template.h"

#include "engine/core/clock.h"

namespace Varnel::Helpers {
namespace {

/// Frame lengths such as 1/60 are inexact, and their sum must not miss the end of a pass by a hair. Seconds.
constexpr double TimeTolerance = 1e-6;

// The interpolations, made once and shared by every routine that uses them.

float LerpFloat(float from, float to, float factor) {
    // With `from` 10, `to` 20 and a factor of 1.2 from an overshooting curve this gives 10 * 1.2 +
    // 10 = 22.
    return (to - from) * factor + from;
}

template <class T>
T LerpValue(T from, T to, float factor) {
    return engine::Lerp(from, to, factor);
}

}  // namespace

CoroutineTemplate::Settings::Settings(bool invokeOnceBeforeDelay, float delay, bool pingPong, bool repeat,
                                      float interval, std::optional<engine::Curve> curve)
    : invokeOnceBeforeDelay(invokeOnceBeforeDelay),
      delay(delay),
      pingPong(pingPong),
      repeat(repeat),
      interval(interval),
      curve(curve ? std::move(*curve) : CoroutineTemplate::LinearCurve()) {}

engine::Curve CoroutineTemplate::LinearCurve() {
    return engine::Curve::Linear(0, 0, 1, 1);
}

engine::Curve CoroutineTemplate::EaseInOutCurve() {
    // At progress 0.25 this gives 0.1875 - 0.03125 = 0.15625, behind the straight line; at 0.5
    // both give 0.5.
    return engine::Curve::EaseInOut(0, 0, 1, 1);
}

void CoroutineTemplate::Deliver(const std::function<void(float)>& action, const Settings& settings, double progress) {
    // Progress stays a double up to here; an empty action skips the curve as well.
    if (action) action(settings.curve.Evaluate(static_cast<float>(progress)));
}

engine::Routine CoroutineTemplate::BaseCor(float time, std::function<void(float)> action, engine::Action onEnd,
                                           std::shared_ptr<Settings> settings) {
    if (!settings) settings = std::make_shared<Settings>();
    if (settings->delay > 0) {
        if (settings->invokeOnceBeforeDelay) Deliver(action, *settings, 0);
        co_await engine::Seconds(settings->delay);
    }
    do {
        double elapsed = 0;
        // With a time of 0.5 and frames of 0.2 the progress runs 0, 0.4, 0.8; at 0.6 elapsed the
        // loop ends and progress 1 follows below. A time of 0 or less skips the loop, so nothing
        // is divided by it.
        while (elapsed + TimeTolerance < time) {
            Deliver(action, *settings, elapsed / time);
            co_await engine::NextFrame();
            elapsed += engine::Clock::Delta();
        }
        if (settings->pingPong) {
            // The first value of the way back is that of progress 1.
            elapsed = time;
            // The same pass comes back through 1, 0.6 and 0.2 before the final 0.
            while (elapsed > TimeTolerance) {
                Deliver(action, *settings, elapsed / time);
                co_await engine::NextFrame();
                elapsed -= engine::Clock::Delta();
            }
            Deliver(action, *settings, 0);
        } else {
            Deliver(action, *settings, 1);
        }
        // The interval is waited out even without `repeat`, so the routine finishes later than
        // this callback. `repeat` is read after that wait, so clearing it in the meantime still
        // ends the loop.
        if (onEnd) onEnd();
        co_await engine::Seconds(settings->interval);
    } while (settings->repeat);
}

engine::Routine CoroutineTemplate::Base(float time, std::function<void(float)> action, engine::Action onEnd,
                                        std::shared_ptr<Settings> settings) {
    return BaseCor(time, std::move(action), std::move(onEnd), std::move(settings));
}

engine::Routine CoroutineTemplate::Base(float time, float from, float to, std::function<void(float)> action,
                                        engine::Action onEnd, std::shared_ptr<Settings> settings) {
    // The type must be named: it cannot be deduced from a plain function passed for a
    // `std::function`.
    return BaseCor<float>(time, from, to, LerpFloat, std::move(action), std::move(onEnd), std::move(settings));
}

engine::Routine CoroutineTemplate::Base(float time, engine::Color from, engine::Color to,
                                        std::function<void(engine::Color)> action, engine::Action onEnd,
                                        std::shared_ptr<Settings> settings) {
    return BaseCor<engine::Color>(time, from, to, LerpValue<engine::Color>, std::move(action), std::move(onEnd),
                                  std::move(settings));
}

engine::Routine CoroutineTemplate::Base(float time, engine::Vec2 from, engine::Vec2 to,
                                        std::function<void(engine::Vec2)> action, engine::Action onEnd,
                                        std::shared_ptr<Settings> settings) {
    return BaseCor<engine::Vec2>(time, from, to, LerpValue<engine::Vec2>, std::move(action), std::move(onEnd),
                                 std::move(settings));
}

engine::Routine CoroutineTemplate::Base(float time, engine::Vec3 from, engine::Vec3 to,
                                        std::function<void(engine::Vec3)> action, engine::Action onEnd,
                                        std::shared_ptr<Settings> settings) {
    return BaseCor<engine::Vec3>(time, from, to, LerpValue<engine::Vec3>, std::move(action), std::move(onEnd),
                                 std::move(settings));
}

engine::Routine CoroutineTemplate::Base(float time, engine::Quat from, engine::Quat to,
                                        std::function<void(engine::Quat)> action, engine::Action onEnd,
                                        std::shared_ptr<Settings> settings) {
    return BaseCor<engine::Quat>(time, from, to, LerpValue<engine::Quat>, std::move(action), std::move(onEnd),
                                 std::move(settings));
}

}  // namespace Varnel::Helpers
