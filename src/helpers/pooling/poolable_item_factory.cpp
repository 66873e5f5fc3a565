/*
 * Makes new copies of one pool's template. `Inject` has to supply the container and the
 * configuration first, because `Create` reads both.
 */
#include "helpers/pooling/poolable_item_factory.h"

#include "engine/content/content_types.h"
#include "engine/scene/container.h"
#include "engine/scene/instantiate.h"

namespace Pooling {

CONTENT_TYPE(PoolableItemFactory);

void PoolableItemFactory::Inject(engine::Container& container) {
    _instantiator = container.Resolve<engine::Container>();
    _poolConfiguration = container.Resolve<PoolConfiguration>();
}

engine::Ref<engine::Component> PoolableItemFactory::Create(engine::Ref<engine::Transform> parent) {
    const engine::Ref<engine::Component> prefab = _poolConfiguration->Prefab;
    // A configuration without a template yields an empty reference instead of a copy, so the
    // result has to be checked before use.
    if (!prefab) return {};
    const engine::Ref<engine::Component> copy = engine::InstantiateComponent(*prefab, {.container = _instantiator});
    copy->GetTransform().SetParent(parent, engine::KeepPose::World);
    return copy;
}

}  // namespace Pooling
