#pragma once

#include <memory>

#include "helpers/routines/coroutine_item.h"

namespace Varnel::Helpers {

/// A handle that starts a successor once its own body has ended: `head->Then(b)->Then(c)` runs the three bodies one
/// after another. Only the head of a chain is started by hand.
class CoroutineChainItem final : public CoroutineItem {
public:
    /// Makes a link; only the first link of a chain is made with `head` true, which starts it at once.
    static std::shared_ptr<CoroutineChainItem> Create(engine::Ref<engine::Component> host, engine::Routine routine,
                                                      bool head);
    /// An unstarted link of the other handle's host and body.
    static std::shared_ptr<CoroutineChainItem> Create(const CoroutineItem& other);
    CoroutineChainItem(const CoroutineChainItem&) = delete;

    /// Starts the chain wrapper, which runs the body as a routine of its own and then starts the successor.
    void Start() override;
    /// The chain wrapper, not yet started.
    engine::Routine Enumerator();

    /// Stops `next` and puts a link of its host and body behind this one, in place of any successor set before.
    /// When the chain gets there, the body goes on from where `next` was stopped. Returns the new link.
    std::shared_ptr<CoroutineChainItem> Then(const std::shared_ptr<CoroutineItem>& next);

    void Inherit(const std::shared_ptr<CoroutineChainItem>& parrent) { parrentCoroutine = parrent; }
    /// The link that leads to this one; empty for a head.
    std::shared_ptr<CoroutineChainItem> ParrentCoroutine() const { return parrentCoroutine.lock(); }

private:
    CoroutineChainItem(engine::Ref<engine::Component> host, engine::Routine routine)
        : CoroutineItem(host, std::move(routine)) {}
    explicit CoroutineChainItem(const CoroutineItem& other) : CoroutineItem(other) {}

    static engine::Routine RunChain(std::shared_ptr<CoroutineChainItem> item);

    std::shared_ptr<CoroutineChainItem> nextCoroutine;
    /// Not owned: each link owns the one behind it.
    std::weak_ptr<CoroutineChainItem> parrentCoroutine;
};

}  // namespace Varnel::Helpers
