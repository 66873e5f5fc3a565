/*
 * Moves copies between two lists, stored and out, while a third records them all for the capacity
 * check. `Store` and `HandOut` are the two halves of that move: each updates the lists, then the
 * copy's parent and active state. A new copy is stored first as well, so `Spawn` ends in `HandOut`
 * whichever way it found one. `Setup` has to come before the first `Spawn` or `CreateItem`.
 */
#include "helpers/pooling/pool.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "helpers/pooling/extensions.h"
#include "helpers/pooling/i_poolable.h"

namespace Pooling {

void Pool::Setup(engine::Ref<PoolConfiguration> configuration, std::unique_ptr<IPoolableItemFactory> factory) {
    _poolConfiguration = configuration;
    _factory = std::move(factory);
}

engine::Ref<engine::Component> Pool::Spawn() {
    // Destroyed copies must go first, or one could be picked as the front entry or count toward
    // the capacity.
    ForgetDestroyed();
    engine::Ref<engine::Component> item;
    if (!_storedItems.empty()) {
        item = _storedItems.front();
    } else if (_poolConfiguration->Recycle && !_totalItems.empty() && !_spawnedItems.empty()) {
        // Recycling comes before making a copy even with room left: with `Capacity` 5 and two out,
        // the third call takes back the first. `Despawn` tells the copy that it is returning and
        // moves it to the stored list, from which `HandOut` removes it.
        item = _spawnedItems.front();
        Despawn(item);
    } else {
        item = CreateItem();
    }
    if (item) HandOut(item);
    return item;
}

void Pool::Despawn(engine::Ref<engine::Component> item) {
    // Only a copy listed as out passes, so a second return cannot store it twice.
    if (!item || std::ranges::find(_spawnedItems, item) == _spawnedItems.end()) return;
    if (auto* poolable = dynamic_cast<IPoolable*>(item.Get())) poolable->OnDespawn();
    Store(item);
}

void Pool::DespawnLater(engine::Ref<engine::Component> item, float delay) {
    std::erase_if(pendingReturns, [](const PendingReturn& pending) { return !pending.routine.IsRunning(); });
    const engine::Ref<Pool> self = *this;
    const engine::RoutineHandle routine =
        Extensions::DelayedInvoke(*this, delay, [self, item] { self->Despawn(item); });
    pendingReturns.push_back({item.GetLifetime(), routine});
}

engine::Ref<engine::Component> Pool::CreateItem() {
    const int capacity = _poolConfiguration->Capacity;
    // Copies stored and out count alike: at `Capacity` 3, two out and one stored refuse a fourth.
    if (capacity != 0 && std::ssize(_totalItems) >= capacity) return {};
    const engine::Ref<engine::Component> item = _factory ? _factory->Create(GetTransform()) : nullptr;
    if (!item) return {};
    Store(item);
    _totalItems.push_back(item);
    return item;
}

bool Pool::HasStoredItems() {
    ForgetDestroyed();
    return !_storedItems.empty();
}

void Pool::Store(engine::Ref<engine::Component> item) {
    // The timer and the tweens end before the copy is stored, so that neither acts on it once it
    // has a new user.
    CancelPendingReturn(item);
    KillTweens(item);
    _storedItems.push_back(item);
    std::erase(_spawnedItems, item);
    item->GetTransform().SetParent(GetTransform(), engine::KeepPose::World);
    item->GetObject().SetActive(false);
}

void Pool::HandOut(engine::Ref<engine::Component> item) {
    std::erase(_storedItems, item);
    _spawnedItems.push_back(item);
    item->GetTransform().SetParent({}, engine::KeepPose::World);
    item->GetObject().SetActive(true);
    // Runs before `Spawn` returns, and so before the caller can give the copy its parent or
    // position.
    if (auto* poolable = dynamic_cast<IPoolable*>(item.Get())) poolable->OnSpawn();
}

void Pool::ForgetDestroyed() {
    const auto destroyed = [](const engine::Ref<engine::Component>& item) { return !item; };
    std::erase_if(_storedItems, destroyed);
    std::erase_if(_spawnedItems, destroyed);
    std::erase_if(_totalItems, destroyed);
}

void Pool::CancelPendingReturn(engine::Ref<engine::Component> item) {
    // A copy that comes back early, or is recycled, belongs to someone else by the time an old timer fires.
    for (const PendingReturn& pending : pendingReturns) {
        if (pending.item == item.GetLifetime()) pending.routine.Stop();
    }
    std::erase_if(pendingReturns, [&](const PendingReturn& pending) { return pending.item == item.GetLifetime(); });
}

void Pool::KillTweens(engine::Ref<engine::Component> item) {
    engine::Tweens::KillTweensOf(item->GetObject());
}

}  // namespace Pooling
