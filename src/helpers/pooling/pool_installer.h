#pragma once

#include "engine/scene/container.h"
#include "helpers/pooling/pool_service.h"

namespace Pooling {

/// Lets the scene's objects take `IPoolService` from the container.
class PoolInstaller final : public engine::Installer {
public:
    void Fields(engine::FieldList& fields) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<PoolService> _poolService;
};

}  // namespace Pooling
