#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "helpers/pooling/i_pool_service.h"
#include "helpers/pooling/pool.h"
#include "helpers/pooling/pool_configuration.h"
#include "helpers/pooling/pool_factories.h"

namespace Pooling {

/// The scene's pools, each on a child object named after its template.
class PoolService final : public engine::Component, public IPoolService {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;
    /// Each entry of `_poolConfigs` has to name its template.
    void OnValidate() override;

    void Initialize() override;

protected:
    engine::Ref<engine::Component> SpawnItem(engine::Ref<engine::Component> prefab) override;
    engine::Ref<engine::Component> SpawnItem(engine::Ref<engine::Component> prefab,
                                             engine::Ref<engine::Transform> parent) override;
    engine::Ref<engine::Component> SpawnItem(engine::Ref<engine::Component> prefab, engine::Vec3 position,
                                             engine::Quat rotation, engine::Ref<engine::Transform> parent) override;
    void DespawnItem(engine::Ref<engine::Component> item, float delay) override;
    engine::Ref<engine::Component> SpawnAndDespawnItemInTime(engine::Ref<engine::Component> prefab, float timeToDespawn,
                                                             engine::Vec3 position, engine::Quat rotation,
                                                             engine::Ref<engine::Transform> parent) override;
    bool HasStoredItem(engine::Ref<engine::Component> prefab) override;

private:
    /// Which pool a copy that is out belongs to.
    struct Link {
        engine::Lifetime item;
        engine::Ref<Pool> pool;
    };

    /// The template's pool, made on first use.
    Pool& PoolOf(engine::Ref<engine::Component> prefab);
    Pool& CreatePool(engine::Ref<PoolConfiguration> configuration);
    /// The template's own entry, or else a copy of the default made for it.
    engine::Ref<PoolConfiguration> ConfigurationOf(engine::Ref<engine::Component> prefab);
    void AddLink(engine::Ref<engine::Component> item, Pool& pool);

    engine::Ref<PoolConfiguration> _defaultPoolConfig;
    std::vector<engine::Ref<PoolConfiguration>> _poolConfigs;
    /// By the lifetime of each template object.
    std::unordered_map<uint64_t, engine::Ref<Pool>> _pools;
    /// A list rather than a map, so that handing a copy out and back allocates nothing once it has its size.
    std::vector<Link> _links;
    engine::Ref<PoolFactories> _factories;
    std::vector<std::unique_ptr<PoolConfiguration>> defaultCopies;
};

}  // namespace Pooling
