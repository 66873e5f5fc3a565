#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "helpers/pooling/i_poolable_item_factory.h"
#include "helpers/pooling/pool_configuration.h"

namespace Pooling {

/// The copies of one template: those stored, inactive beneath this object, and those out, as roots of the scene.
/// A copy that other code destroys is forgotten.
class Pool final : public engine::Component {
public:
    void Setup(engine::Ref<PoolConfiguration> configuration, std::unique_ptr<IPoolableItemFactory> factory);

    /// The copy stored longest ago; failing that, with `Recycle`, the one out longest, taken back from its user;
    /// failing that, a new one. None at the capacity limit.
    engine::Ref<engine::Component> Spawn();
    /// Stores a copy that is out; any other is left alone.
    void Despawn(engine::Ref<engine::Component> item);
    /// Stores a copy that is out after so many seconds of game time, unless it comes back or is recycled first.
    void DespawnLater(engine::Ref<engine::Component> item, float delay);
    /// Makes and stores a copy, unless the pool holds `Capacity` copies. Returns it, or none.
    engine::Ref<engine::Component> CreateItem();
    bool HasStoredItems();

    /// Ready to hand out, in the order they were stored.
    std::span<const engine::Ref<engine::Component>> StoredItems() const { return _storedItems; }
    /// Out, in the order they were handed out.
    std::span<const engine::Ref<engine::Component>> SpawnedItems() const { return _spawnedItems; }
    /// Every copy still alive, in the order they were made.
    std::span<const engine::Ref<engine::Component>> TotalItems() const { return _totalItems; }

private:
    struct PendingReturn {
        engine::Lifetime item;
        engine::RoutineHandle routine;
    };

    void Store(engine::Ref<engine::Component> item);
    void HandOut(engine::Ref<engine::Component> item);
    void ForgetDestroyed();
    void CancelPendingReturn(engine::Ref<engine::Component> item);
    /// Ends the tweens that the copy's last user left running on it.
    void KillTweens(engine::Ref<engine::Component> item);

    std::vector<engine::Ref<engine::Component>> _storedItems;
    std::vector<engine::Ref<engine::Component>> _spawnedItems;
    std::vector<engine::Ref<engine::Component>> _totalItems;
    engine::Ref<PoolConfiguration> _poolConfiguration;
    std::unique_ptr<IPoolableItemFactory> _factory;
    std::vector<PendingReturn> pendingReturns;
};

}  // namespace Pooling
