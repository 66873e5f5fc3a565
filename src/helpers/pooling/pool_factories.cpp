/*
 * Turns the type name in a pool's configuration into a working factory. The child container is
 * kept and given the configuration first, so that the factory can take it from there when it is
 * injected.
 */
#include "helpers/pooling/pool_factories.h"

#include "helpers/pooling/type_serializer.h"

namespace Pooling {

std::unique_ptr<IPoolableItemFactory> PoolFactories::GetFactory(engine::Ref<PoolConfiguration> configuration) {
    engine::Container& child = *children.emplace_back(std::make_unique<engine::Container>(_diContainer));
    child.BindInstance(configuration);
    const engine::ContentType* type = TypeSerializer::Deserialize(configuration->FactoryTypeSerialized);
    std::unique_ptr<IPoolableItemFactory> factory = type ? type->Create<IPoolableItemFactory>() : nullptr;
    if (factory) factory->Inject(child);
    return factory;
}

}  // namespace Pooling
