#pragma once

namespace Pooling {

/// A component that wants to know when its pool hands its object out and takes it back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// Right after the object has been activated for its new user.
    virtual void OnSpawn() = 0;
    /// Right before the object is deactivated and stored.
    virtual void OnDespawn() = 0;
};

}  // namespace Pooling
