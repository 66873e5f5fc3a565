/*
 * Routes each request to the pool of its template, making that pool on first use, and remembers in
 * `_links` which pool a copy came from. A spawn goes through `PoolOf` to `Pool::Spawn` and then
 * records a link; a despawn needs only the copy, since the link leads back to its pool. `PoolOf`
 * has `ConfigurationOf` choose the settings and `CreatePool` build from them with a factory from
 * `_factories`, so `Inject` has to run before the first pool is made.
 */
#include "helpers/pooling/pool_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "helpers/pooling/extensions.h"

namespace Pooling {

CONTENT_TYPE(PoolService);

void PoolService::Fields(engine::FieldList& fields) {
    fields.Required("_defaultPoolConfig", _defaultPoolConfig);
    fields.Optional("_poolConfigs", _poolConfigs);
}

void PoolService::Inject(engine::Container& container) {
    _factories = container.Resolve<PoolFactories>();
}

void PoolService::OnValidate() {
    for (const engine::Ref<PoolConfiguration>& configuration : _poolConfigs) {
        // `Prefab` is filled in by the configuration's own validation, which therefore has to have
        // run before this one.
        if (!configuration->Prefab) throw std::invalid_argument("_poolConfigs: an entry has no _prefab");
    }
}

void PoolService::Initialize() {
    // Asking for a pool is enough to make and preload it; one that exists already is left as it
    // is.
    for (const engine::Ref<PoolConfiguration>& configuration : _poolConfigs) PoolOf(configuration->Prefab);
}

engine::Ref<engine::Component> PoolService::SpawnItem(engine::Ref<engine::Component> prefab) {
    Pool& pool = PoolOf(prefab);
    const engine::Ref<engine::Component> item = pool.Spawn();
    if (item) AddLink(item, pool);
    return item;
}

engine::Ref<engine::Component> PoolService::SpawnItem(engine::Ref<engine::Component> prefab,
                                                      engine::Ref<engine::Transform> parent) {
    const engine::Ref<engine::Component> item = SpawnItem(prefab);
    if (item) item->GetTransform().SetParent(parent, engine::KeepPose::Local);
    return item;
}

engine::Ref<engine::Component> PoolService::SpawnItem(engine::Ref<engine::Component> prefab, engine::Vec3 position,
                                                      engine::Quat rotation, engine::Ref<engine::Transform> parent) {
    const engine::Ref<engine::Component> item = SpawnItem(prefab);
    if (!item) return {};
    engine::Transform& transform = item->GetTransform();
    // The parent comes first, so that the position and rotation set next are the final world pose,
    // whatever the parent's own.
    transform.SetParent(parent, engine::KeepPose::World);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    return item;
}

void PoolService::DespawnItem(engine::Ref<engine::Component> item, float delay) {
    if (!item) return;
    const auto link = std::ranges::find(_links, item.GetLifetime(), &Link::item);
    if (link == _links.end()) return;
    // Taken before the slot is overwritten: the last link moves into it, and `link->pool` would
    // then name another copy's pool.
    const engine::Ref<Pool> pool = link->pool;
    *link = _links.back();
    // The link goes at once even when the return is delayed, so a further call during the wait
    // finds none and does nothing.
    _links.pop_back();
    if (!pool) return;
    if (delay > 0) {
        pool->DespawnLater(item, delay);
    } else {
        pool->Despawn(item);
    }
}

engine::Ref<engine::Component> PoolService::SpawnAndDespawnItemInTime(engine::Ref<engine::Component> prefab,
                                                                      float timeToDespawn, engine::Vec3 position,
                                                                      engine::Quat rotation,
                                                                      engine::Ref<engine::Transform> parent) {
    const engine::Ref<engine::Component> item = SpawnItem(prefab, position, rotation, parent);
    // An empty `item` is ignored there. With a time of 0 or less the copy is already stored again
    // when it is returned.
    DespawnItem(item, timeToDespawn);
    return item;
}

bool PoolService::HasStoredItem(engine::Ref<engine::Component> prefab) {
    return PoolOf(prefab).HasStoredItems();
}

Pool& PoolService::PoolOf(engine::Ref<engine::Component> prefab) {
    engine::Ref<Pool>& pool = _pools[prefab->GetObject().GetLifetime().Key()];
    // The slot is empty on first use, and again if the pool's object has been destroyed; either
    // way a new pool takes it.
    if (!pool) pool = CreatePool(ConfigurationOf(prefab));
    return *pool;
}

Pool& PoolService::CreatePool(engine::Ref<PoolConfiguration> configuration) {
    const engine::Object& prefab = configuration->Prefab->GetObject();
    const engine::Ref<engine::Object> holder = engine::Object::Create(prefab.Name() + " Pool", GetTransform());
    Pool& pool = *holder->AddComponent<Pool>();
    pool.Setup(configuration, _factories->GetFactory(configuration));
    // `Capacity` still applies: `Preload` 10 with `Capacity` 4 makes four copies, and the other
    // six calls return none.
    for (int i = 0; i < configuration->Preload; ++i) pool.CreateItem();
    return pool;
}

engine::Ref<PoolConfiguration> PoolService::ConfigurationOf(engine::Ref<engine::Component> prefab) {
    const auto own = std::ranges::find_if(_poolConfigs, [&](const engine::Ref<PoolConfiguration>& configuration) {
        // Compares the objects, so a configuration applies whichever component of its template is
        // asked for.
        return configuration->Prefab && &configuration->Prefab->GetObject() == &prefab->GetObject();
    });
    if (own != _poolConfigs.end()) return *own;
    // The clone is kept in `defaultCopies` because the pool goes on reading its capacity and
    // recycling from it.
    return *defaultCopies.emplace_back(_defaultPoolConfig->Clone(prefab));
}

void PoolService::AddLink(engine::Ref<engine::Component> item, Pool& pool) {
    const auto link = std::ranges::find(_links, item.GetLifetime(), &Link::item);
    if (link != _links.end()) {
        // A recycled copy can come out again with its old link still listed; updating it keeps one
        // link for each copy.
        link->pool = pool;
        return;
    }
    // Copies that other code destroyed leave their links behind; they go when the list would have to grow.
    if (_links.size() == _links.capacity())
        std::erase_if(_links, [](const Link& entry) { return !entry.item.IsAlive(); });
    _links.push_back({item.GetLifetime(), pool});
}

}  // namespace Pooling
