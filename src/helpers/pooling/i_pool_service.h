#pragma once

#include "engine/scene/transform.h"

namespace Pooling {

/// Hands out copies of templates and takes them back, keeping one pool for each template. `T` is the class of the
/// template's component that the pool hands out; each copy's counterpart of it comes back.
class IPoolService {
public:
    virtual ~IPoolService() = default;

    /// Makes the pools of every configured template. Pools are otherwise made on first use.
    virtual void Initialize() = 0;

    /// None when the template's pool is at its capacity.
    template <std::derived_from<engine::Component> T>
    engine::Ref<T> Spawn(engine::Ref<T> prefab) {
        return Typed<T>(SpawnItem(prefab));
    }
    /// The copy's world pose becomes its local one beneath `parent`.
    template <std::derived_from<engine::Component> T>
    engine::Ref<T> Spawn(engine::Ref<T> prefab, engine::Ref<engine::Transform> parent) {
        return Typed<T>(SpawnItem(prefab, parent));
    }
    /// A world position and rotation, beneath `parent` when one is given.
    template <std::derived_from<engine::Component> T>
    engine::Ref<T> Spawn(engine::Ref<T> prefab, engine::Vec3 position, engine::Quat rotation,
                         engine::Ref<engine::Transform> parent = {}) {
        return Typed<T>(SpawnItem(prefab, position, rotation, parent));
    }
    /// Gives a copy back, after so many seconds of game time when `delay` is above 0. A copy that this service did
    /// not hand out, or that it has been given already, is ignored.
    template <std::derived_from<engine::Component> T>
    void Despawn(engine::Ref<T> item, float delay = 0) {
        DespawnItem(item, delay);
    }
    /// Spawns a copy that goes back by itself after `timeToDespawn` seconds of game time.
    template <std::derived_from<engine::Component> T>
    engine::Ref<T> SpawnAndDespawnInTime(engine::Ref<T> prefab, float timeToDespawn, engine::Vec3 position,
                                         engine::Quat rotation, engine::Ref<engine::Transform> parent = {}) {
        return Typed<T>(SpawnAndDespawnItemInTime(prefab, timeToDespawn, position, rotation, parent));
    }
    /// Whether the template's pool, made now if it has to be, has a copy stored.
    template <std::derived_from<engine::Component> T>
    bool HasItemsToSpawn(engine::Ref<T> item) {
        return HasStoredItem(item);
    }

protected:
    // The operations above, for components of any class.
    virtual engine::Ref<engine::Component> SpawnItem(engine::Ref<engine::Component> prefab) = 0;
    virtual engine::Ref<engine::Component> SpawnItem(engine::Ref<engine::Component> prefab,
                                                     engine::Ref<engine::Transform> parent) = 0;
    virtual engine::Ref<engine::Component> SpawnItem(engine::Ref<engine::Component> prefab, engine::Vec3 position,
                                                     engine::Quat rotation, engine::Ref<engine::Transform> parent) = 0;
    virtual void DespawnItem(engine::Ref<engine::Component> item, float delay) = 0;
    virtual engine::Ref<engine::Component> SpawnAndDespawnItemInTime(engine::Ref<engine::Component> prefab,
                                                                     float timeToDespawn, engine::Vec3 position,
                                                                     engine::Quat rotation,
                                                                     engine::Ref<engine::Transform> parent) = 0;
    virtual bool HasStoredItem(engine::Ref<engine::Component> prefab) = 0;

private:
    template <class T>
    static engine::Ref<T> Typed(engine::Ref<engine::Component> item) {
        return {static_cast<T*>(item.Get()), item.GetLifetime()};
    }
};

}  // namespace Pooling
