/*
 * Runs callbacks after a wait, repeatedly, or with the result of a web request, each job being a
 * coroutine body. The front ends build such a body and hand it to the host as a single item, or as
 * a link of a chain when `chainHead` is among the arguments. The bodies share no state: each keeps
 * its callback and counter in its own parameters and locals, which outlive the front end's call.
 * The main callback is called without a check and must be set, while the end callback of the
 * counted repeats may be empty.
 */
#include "helpers/routines/coroutine_timers.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/net/http.h"

namespace Varnel::Helpers {
namespace {

/// The shortest real-time wait, in seconds.
constexpr float ShortestUnscaledWait = 0.001f;

// Called once for each wait, so the pauses of one routine differ; x and y are the two bounds of
// the draw.
float RandomWait(engine::Vec2 interval) {
    return engine::Random().Range(interval.x, interval.y);
}

}  // namespace

// The one place where the chain forms build their item; `chainHead` is passed on unchanged.
CoroutineTimers::ChainItem CoroutineTimers::Link(engine::Component& host, bool chainHead, engine::Routine body) {
    return CoroutineChainItem::Create(host, std::move(body), chainHead);
}

engine::Routine CoroutineTimers::WaitAndDo(float time, engine::Action action) {
    co_await engine::Seconds(time);
    action();
}

// Waits in real time rather than game time. The upper bound matters only for an infinite time,
// which becomes the largest finite float; 0 becomes 0.001, and 2 stays 2.
engine::Routine CoroutineTimers::WaitAndDoUnscaled(float time, engine::Action action) {
    // NaN and anything below the shortest wait become the shortest wait.
    const float wait =
        time > ShortestUnscaledWait ? std::min(time, std::numeric_limits<float>::max()) : ShortestUnscaledWait;
    co_await engine::RealSeconds(wait);
    action();
}

engine::Routine CoroutineTimers::DoAfterNextFrame(engine::Action action) {
    co_await engine::NextFrame();
    action();
}

// Waits before each call: 3 repetitions at 0.5 seconds call the action with 0, 1 and 2 after about
// 0.5, 1 and 1.5 seconds, and the end callback follows the last call directly. A count of 0 or
// less goes straight to the end callback.
engine::Routine CoroutineTimers::Repeat(int repetitions, float interval, std::function<void(int)> action,
                                        engine::Action onEnd) {
    for (int i = 0; i < repetitions; ++i) {
        co_await engine::Seconds(interval);
        action(i);
    }
    if (onEnd) onEnd();
}

// Unlike the fixed interval above, this acts first and waits afterwards. The action gets 0 as soon
// as the body runs, and the end callback comes only after the wait that follows the last call.
engine::Routine CoroutineTimers::Repeat(int repetitions, engine::Vec2 interval, std::function<void(int)> action,
                                        engine::Action onEnd) {
    for (int i = 0; i < repetitions; ++i) {
        action(i);
        co_await engine::Seconds(RandomWait(interval));
    }
    if (onEnd) onEnd();
}

// Acts first, then waits. The loop has no exit of its own, which is why there is no end callback;
// the index just keeps counting the calls.
engine::Routine CoroutineTimers::Repeat(float interval, std::function<void(int)> action) {
    for (int i = 0;; ++i) {
        action(i);
        co_await engine::Seconds(interval);
    }
}

engine::Routine CoroutineTimers::Repeat(engine::Vec2 interval, std::function<void(int)> action) {
    for (int i = 0;; ++i) {
        action(i);
        co_await engine::Seconds(RandomWait(interval));
    }
}

// Reports true only for an answer with status 200; another status, such as 204, or a request that
// got no answer gives false. The callback runs once, after the request is over, and not at all if
// the body is dropped while it waits.
engine::Routine CoroutineTimers::CheckInternetConnection(std::function<void(bool)> callback, int timeout,
                                                         std::string echoServer) {
    // The request belongs to this body, so it ends when the body is dropped.
    const engine::LifetimeScope owner;
    engine::HttpRequest request;
    request.url = std::move(echoServer);
    request.method = engine::HttpMethod::Head;
    // A negative timeout is raised to 0.
    request.timeout = static_cast<float>(std::max(timeout, 0));
    engine::HttpHandle handle = engine::Http::Send(std::move(request), owner);
    co_await handle;
    const engine::HttpResponse& response = handle.Response();
    // The result is worked out before the handle is cleared, because `response` refers to data
    // reached through that handle. Clearing it first also means the callback does not run with the
    // request still held.
    const bool result = response.outcome == engine::HttpOutcome::Answered && response.status == 200;
    handle = {};
    callback(result);
}

// The front ends.

CoroutineTimers::Item CoroutineTimers::WaitAndDoCoroutine(engine::Component& host, float time, engine::Action action) {
    return CoroutineItem::Create(host, WaitAndDo(time, std::move(action)));
}

CoroutineTimers::Item CoroutineTimers::WaitAndDoCoroutineUnscaled(engine::Component& host, float time,
                                                                  engine::Action action) {
    return CoroutineItem::Create(host, WaitAndDoUnscaled(time, std::move(action)));
}

CoroutineTimers::Item CoroutineTimers::DoAfterNextFrameCoroutine(engine::Component& host, engine::Action action) {
    return CoroutineItem::Create(host, DoAfterNextFrame(std::move(action)));
}

// The type of `interval` picks the body: a float waits before the first call, a `Vec2` calls at
// once and draws each wait.
CoroutineTimers::Item CoroutineTimers::RepeatCoroutine(engine::Component& host, int repetitions, float interval,
                                                       std::function<void(int)> action, engine::Action onEnd) {
    return CoroutineItem::Create(host, Repeat(repetitions, interval, std::move(action), std::move(onEnd)));
}

CoroutineTimers::ChainItem CoroutineTimers::RepeatCoroutine(engine::Component& host, bool chainHead, int repetitions,
                                                            float interval, std::function<void(int)> action,
                                                            engine::Action onEnd) {
    return Link(host, chainHead, Repeat(repetitions, interval, std::move(action), std::move(onEnd)));
}

CoroutineTimers::Item CoroutineTimers::RepeatCoroutine(engine::Component& host, int repetitions, engine::Vec2 interval,
                                                       std::function<void(int)> action, engine::Action onEnd) {
    return CoroutineItem::Create(host, Repeat(repetitions, interval, std::move(action), std::move(onEnd)));
}

CoroutineTimers::ChainItem CoroutineTimers::RepeatCoroutine(engine::Component& host, bool chainHead, int repetitions,
                                                            engine::Vec2 interval, std::function<void(int)> action,
                                                            engine::Action onEnd) {
    return Link(host, chainHead, Repeat(repetitions, interval, std::move(action), std::move(onEnd)));
}

CoroutineTimers::Item CoroutineTimers::RepeatCoroutine(engine::Component& host, float interval,
                                                       std::function<void(int)> action) {
    return CoroutineItem::Create(host, Repeat(interval, std::move(action)));
}

// The body never finishes by itself, so nothing that waits for its end gets its turn.
CoroutineTimers::ChainItem CoroutineTimers::RepeatCoroutine(engine::Component& host, bool chainHead, float interval,
                                                            std::function<void(int)> action) {
    return Link(host, chainHead, Repeat(interval, std::move(action)));
}

CoroutineTimers::Item CoroutineTimers::RepeatCoroutine(engine::Component& host, engine::Vec2 interval,
                                                       std::function<void(int)> action) {
    return CoroutineItem::Create(host, Repeat(interval, std::move(action)));
}

CoroutineTimers::ChainItem CoroutineTimers::RepeatCoroutine(engine::Component& host, bool chainHead,
                                                            engine::Vec2 interval, std::function<void(int)> action) {
    return Link(host, chainHead, Repeat(interval, std::move(action)));
}

CoroutineTimers::Item CoroutineTimers::CheckInternetConnection(engine::Component& host,
                                                               std::function<void(bool)> callback, int timeout,
                                                               std::string echoServer) {
    // Without a host as first argument this call picks the body, not the front end again.
    return CoroutineItem::Create(host, CheckInternetConnection(std::move(callback), timeout, std::move(echoServer)));
}

CoroutineTimers::ChainItem CoroutineTimers::CheckInternetConnection(engine::Component& host, bool chainHead,
                                                                    std::function<void(bool)> callback, int timeout,
                                                                    std::string echoServer) {
    return Link(host, chainHead, CheckInternetConnection(std::move(callback), timeout, std::move(echoServer)));
}

}  // namespace Varnel::Helpers
