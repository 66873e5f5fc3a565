#pragma once

#include "engine/scene/transform.h"

namespace engine {
class Container;
}

namespace Pooling {

/// Makes the copies of one pool. Content names the class, so it is registered, and therefore tracked.
class IPoolableItemFactory : public engine::Tracked {
public:
    /// A new copy of the pool's template under `parent`, or none.
    virtual engine::Ref<engine::Component> Create(engine::Ref<engine::Transform> parent) = 0;

    /// Takes what it needs from the container that made it, as a class that a container builds does.
    virtual void Inject(engine::Container&) {}
};

}  // namespace Pooling
