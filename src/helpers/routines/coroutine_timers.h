#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "helpers/routines/coroutine_options.h"

namespace Varnel::Helpers {

/// Front ends that wait and then act, act again and again, or ask whether the internet can be reached. Like the
/// interpolations, each has a started form and a chain form; the chain forms of `WaitAndDoCoroutine` and
/// `DoAfterNextFrameCoroutine` take the flag last, and a call that leaves it out takes the started form. Waits are in
/// game time unless the name says otherwise, and every action must be set.
class CoroutineTimers : public CoroutineOptions {
public:
    /// A large public site that answers a HEAD request with 200. Nothing in the game calls the probe.
    static constexpr const char* DefaultEchoServer = "https://www.wikipedia.org";

    static Item WaitAndDoCoroutine(engine::Component& host, float time, engine::Action action);
    template <std::same_as<bool> Head = bool>
    static ChainItem WaitAndDoCoroutine(engine::Component& host, float time, engine::Action action,
                                        Head chianHead = false) {
        return Link(host, chianHead, WaitAndDo(time, std::move(action)));
    }

    /// Waits real time, at least 0.001 s, so it runs on while game time stands still.
    static Item WaitAndDoCoroutineUnscaled(engine::Component& host, float time, engine::Action action);

    static Item DoAfterNextFrameCoroutine(engine::Component& host, engine::Action action);
    template <std::same_as<bool> Head = bool>
    static ChainItem DoAfterNextFrameCoroutine(engine::Component& host, engine::Action action, Head chianHead = false) {
        return Link(host, chianHead, DoAfterNextFrame(std::move(action)));
    }

    /// Waits, then acts with the count so far, `repetitions` times; `onEnd` comes with the last action.
    static Item RepeatCoroutine(engine::Component& host, int repetitions, float interval,
                                std::function<void(int)> action, engine::Action onEnd = {});
    static ChainItem RepeatCoroutine(engine::Component& host, bool chainHead, int repetitions, float interval,
                                     std::function<void(int)> action, engine::Action onEnd = {});
    /// Acts, then waits between `interval.x` and `interval.y` seconds, `repetitions` times; then `onEnd`.
    static Item RepeatCoroutine(engine::Component& host, int repetitions, engine::Vec2 interval,
                                std::function<void(int)> action, engine::Action onEnd = {});
    static ChainItem RepeatCoroutine(engine::Component& host, bool chainHead, int repetitions, engine::Vec2 interval,
                                     std::function<void(int)> action, engine::Action onEnd = {});
    /// Acts, then waits, until stopped.
    static Item RepeatCoroutine(engine::Component& host, float interval, std::function<void(int)> action);
    static ChainItem RepeatCoroutine(engine::Component& host, bool chainHead, float interval,
                                     std::function<void(int)> action);
    static Item RepeatCoroutine(engine::Component& host, engine::Vec2 interval, std::function<void(int)> action);
    static ChainItem RepeatCoroutine(engine::Component& host, bool chainHead, engine::Vec2 interval,
                                     std::function<void(int)> action);

    /// Sends one HEAD request and tells the callback whether it was answered with 200 within `timeout` seconds.
    static Item CheckInternetConnection(engine::Component& host, std::function<void(bool)> callback, int timeout = 5,
                                        std::string echoServer = DefaultEchoServer);
    static ChainItem CheckInternetConnection(engine::Component& host, bool chainHead,
                                             std::function<void(bool)> callback, int timeout = 5,
                                             std::string echoServer = DefaultEchoServer);

    // The bodies behind them, not yet started.

    static engine::Routine WaitAndDo(float time, engine::Action action);
    static engine::Routine WaitAndDoUnscaled(float time, engine::Action action);
    static engine::Routine DoAfterNextFrame(engine::Action action);
    static engine::Routine Repeat(int repetitions, float interval, std::function<void(int)> action,
                                  engine::Action onEnd);
    static engine::Routine Repeat(int repetitions, engine::Vec2 interval, std::function<void(int)> action,
                                  engine::Action onEnd);
    static engine::Routine Repeat(float interval, std::function<void(int)> action);
    static engine::Routine Repeat(engine::Vec2 interval, std::function<void(int)> action);
    /// Any status but 200, no answer or a time-out gives false; the request ends with the body.
    static engine::Routine CheckInternetConnection(std::function<void(bool)> callback, int timeout = 5,
                                                   std::string echoServer = DefaultEchoServer);

private:
    static ChainItem Link(engine::Component& host, bool chainHead, engine::Routine body);
};

}  // namespace Varnel::Helpers
