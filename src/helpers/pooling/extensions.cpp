/*
 * Delays an action with a coroutine on the host; the action is passed by value, so the waiting
 * routine owns it.
 */
#include "helpers/pooling/extensions.h"

namespace Pooling {

engine::RoutineHandle Extensions::DelayedInvoke(engine::Component& host, float delay, engine::Action action) {
    return host.StartRoutine(WaitAndDo(delay, std::move(action)));
}

engine::Routine Extensions::WaitAndDo(float delay, engine::Action action) {
    co_await engine::Seconds(delay);
    action();
}

}  // namespace Pooling
