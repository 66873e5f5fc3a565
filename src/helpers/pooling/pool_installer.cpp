/*
 * Binds the pool service under its interface, together with the `PoolFactories` that the service
 * resolves when it is injected.
 */
#include "helpers/pooling/pool_installer.h"

#include "engine/content/fields.h"

namespace Pooling {

CONTENT_TYPE(PoolInstaller);

void PoolInstaller::Fields(engine::FieldList& fields) {
    fields.Required("_poolService", _poolService);
}

void PoolInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<IPoolService>(_poolService);
    container.Bind<PoolFactories>();
}

}  // namespace Pooling
