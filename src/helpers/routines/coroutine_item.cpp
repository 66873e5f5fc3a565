/*
 * Ties a routine body to the component that runs it, keeping both so that the body can be stopped
 * and started again.
 */
#include "helpers/routines/coroutine_item.h"

namespace Varnel::Helpers {

std::shared_ptr<CoroutineItem> CoroutineItem::Create(engine::Ref<engine::Component> host, engine::Routine routine,
                                                     bool start) {
    std::shared_ptr<CoroutineItem> item(new CoroutineItem(host, std::move(routine)));
    if (start) item->Start();
    return item;
}

CoroutineItem::CoroutineItem(engine::Ref<engine::Component> host, engine::Routine routine)
    : host(host), routine(std::move(routine)) {}

// The copied base passes on no ownership, so the new handle needs a shared pointer of its own. The
// routine handle is left empty.
CoroutineItem::CoroutineItem(const CoroutineItem& other)
    : std::enable_shared_from_this<CoroutineItem>(other), host(other.host), routine(other.routine) {}

void CoroutineItem::Start() {
    if (host) coroutine = host->StartRoutine(routine);
}

void CoroutineItem::Stop() {
    coroutine.Stop();
}

}  // namespace Varnel::Helpers
