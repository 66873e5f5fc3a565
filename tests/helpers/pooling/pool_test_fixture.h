#pragma once

#include <string>

#include "helpers/pooling/i_poolable.h"
#include "helpers/pooling/pool_service.h"
#include "support/engine_test.h"

namespace Pooling {

/// A pooled component that counts its hand-outs and returns and takes a service from the container.
class Bullet final : public engine::Component, public IPoolable {
public:
    void Inject(engine::Container& container) override { pools = container.Resolve<IPoolService>(); }
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }

    engine::Ref<IPoolService> pools;
    int spawns = 0;
    int despawns = 0;
};

/// A battle-like scene with a pool service, and a bullet template at "templates/bullet.json".
class PoolTest : public EngineTest {
protected:
    /// `defaultConfig` and `poolConfigs` are the service's fields, as JSON.
    void LoadScene(const std::string& defaultConfig, const std::string& poolConfigs = "[]");

    /// The pool object of the bullet template, or none.
    engine::Ref<Pool> BulletPool() const;

    engine::Ref<PoolService> service;
    engine::Ref<IPoolService> pools;
    engine::Ref<Bullet> bullet;
};

}  // namespace Pooling
