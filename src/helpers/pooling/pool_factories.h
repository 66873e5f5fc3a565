#pragma once

#include <memory>
#include <vector>

#include "engine/scene/container.h"
#include "helpers/pooling/i_poolable_item_factory.h"
#include "helpers/pooling/pool_configuration.h"

namespace Pooling {

/// Makes each pool's factory in a container of its own, beneath the one that made this, which knows that pool's
/// configuration.
class PoolFactories {
public:
    explicit PoolFactories(engine::Ref<engine::Container> diContainer) : _diContainer(diContainer) {}

    /// None when the configuration's factory type is unknown or makes no copies.
    std::unique_ptr<IPoolableItemFactory> GetFactory(engine::Ref<PoolConfiguration> configuration);

private:
    engine::Ref<engine::Container> _diContainer;
    /// The factories' containers, which last as long as this.
    std::vector<std::unique_ptr<engine::Container>> children;
};

}  // namespace Pooling
