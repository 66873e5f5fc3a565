/*
 * Runs routine bodies in sequence: each link wraps its body in a second routine that waits for it
 * and then starts the next link.
 */
#include "helpers/routines/coroutine_chain_item.h"

#include <cassert>

namespace Varnel::Helpers {

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Create(engine::Ref<engine::Component> host,
                                                               engine::Routine routine, bool head) {
    std::shared_ptr<CoroutineChainItem> item(new CoroutineChainItem(host, std::move(routine)));
    if (head) item->Start();
    return item;
}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Create(const CoroutineItem& other) {
    return std::shared_ptr<CoroutineChainItem>(new CoroutineChainItem(other));
}

void CoroutineChainItem::Start() {
    if (host) coroutine = host->StartRoutine(Enumerator());
}

engine::Routine CoroutineChainItem::Enumerator() {
    // The wrapper holds a shared pointer to its link, so the link and those behind it stay alive
    // when the caller drops its handle.
    return RunChain(std::static_pointer_cast<CoroutineChainItem>(shared_from_this()));
}

engine::Routine CoroutineChainItem::RunChain(std::shared_ptr<CoroutineChainItem> item) {
    // The body runs on its own, so stopping the wrapper leaves it running but keeps the successor from starting.
    const engine::RoutineHandle body = item->host->StartRoutine(item->routine);
    co_await body;
    // Looked up only after the body has ended, so a successor added while the body runs is still
    // started.
    if (item->nextCoroutine) item->nextCoroutine->Start();
}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Then(const std::shared_ptr<CoroutineItem>& next) {
    assert(next && "Then needs a handle");
    // Without this, the old handle would go on running the body that the new link is to run.
    next->Stop();
    nextCoroutine = Create(*next);
    nextCoroutine->Inherit(std::static_pointer_cast<CoroutineChainItem>(shared_from_this()));
    return nextCoroutine;
}

}  // namespace Varnel::Helpers
