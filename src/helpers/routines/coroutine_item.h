#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Varnel::Helpers {

/// A routine body and the component that runs it. The handle can stop the body and start it again, and the body
/// goes on from where it was stopped. Handles are shared: a chain keeps the links it still has to start.
class CoroutineItem : public std::enable_shared_from_this<CoroutineItem> {
public:
    /// Makes a handle and, unless `start` is false, starts the body before returning.
    static std::shared_ptr<CoroutineItem> Create(engine::Ref<engine::Component> host, engine::Routine routine,
                                                 bool start = true);

    /// An unstarted handle of the same host and body.
    CoroutineItem(const CoroutineItem& other);
    CoroutineItem& operator=(const CoroutineItem&) = delete;
    virtual ~CoroutineItem() = default;

    /// Starts the body on the host. Nothing happens while the host's object is inactive or gone.
    virtual void Start();
    /// Stops the routine that `Start` began, if any; the body keeps its place.
    void Stop();

    /// Empty until the first `Start`, and kept after `Stop`.
    const engine::RoutineHandle& Coroutine() const { return coroutine; }

protected:
    CoroutineItem(engine::Ref<engine::Component> host, engine::Routine routine);

    engine::Ref<engine::Component> host;
    engine::RoutineHandle coroutine;
    engine::Routine routine;
};

}  // namespace Varnel::Helpers
