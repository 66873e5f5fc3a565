#pragma once

#include "helpers/pooling/i_poolable_item_factory.h"
#include "helpers/pooling/pool_configuration.h"

namespace Pooling {

/// Copies the configuration's template through the container that made the factory, so that the copies receive
/// their services like any other object of the scene.
class PoolableItemFactory final : public IPoolableItemFactory {
public:
    void Inject(engine::Container& container) override;
    /// The copy keeps its world pose under `parent`, and is as active as the template.
    engine::Ref<engine::Component> Create(engine::Ref<engine::Transform> parent) override;

private:
    engine::Ref<engine::Container> _instantiator;
    engine::Ref<PoolConfiguration> _poolConfiguration;
};

}  // namespace Pooling
