/*
 * Reads how a template is pooled, checks it and makes copies for other templates. `OnValidate`
 * works on the values that `Fields` filled in and derives `Prefab` from them. The clones carry
 * `Prefab` over or replace it, so they do not depend on a validation of their own.
 */
#include "helpers/pooling/pool_configuration.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "helpers/pooling/i_poolable_item_factory.h"
#include "helpers/pooling/type_serializer.h"

namespace Pooling {

CONTENT_TYPE(PoolConfiguration);

void PoolConfiguration::Fields(engine::FieldList& fields) {
    fields.Optional("_prefab", _prefab);
    fields.Optional("Capacity", Capacity, engine::AtLeast(0));
    fields.Optional("Preload", Preload, engine::AtLeast(0));
    fields.Optional("Recycle", Recycle);
    fields.Optional("FactoryTypeSerialized", FactoryTypeSerialized);
}

void PoolConfiguration::OnValidate() {
    const engine::ContentType* factory = TypeSerializer::Deserialize(FactoryTypeSerialized);
    // Makes a trial factory and drops it at once, because a registered name may belong to a class
    // of another kind.
    if (!factory || !factory->Create<IPoolableItemFactory>()) {
        throw std::invalid_argument("FactoryTypeSerialized: \"" + FactoryTypeSerialized +
                                    "\" is not a registered item factory");
    }
    // A configuration without a template is accepted and leaves `Prefab` empty; `Clone` can supply
    // both later.
    if (!_prefab) return;
    const auto components = _prefab->Components();
    // Entry 0 is the transform, so a template needs at least two components.
    if (components.size() < 2) throw std::invalid_argument("_prefab: the template has no component to hand out");
    Prefab = *components[1];
}

std::unique_ptr<PoolConfiguration> PoolConfiguration::Clone() const {
    // Copied member by member, so a new setting has to be added here too.
    auto copy = std::make_unique<PoolConfiguration>();
    copy->_prefab = _prefab;
    copy->Capacity = Capacity;
    copy->Preload = Preload;
    copy->Recycle = Recycle;
    copy->Prefab = Prefab;
    copy->FactoryTypeSerialized = FactoryTypeSerialized;
    return copy;
}

std::unique_ptr<PoolConfiguration> PoolConfiguration::Clone(engine::Ref<engine::Component> prefab) const {
    std::unique_ptr<PoolConfiguration> copy = Clone();
    copy->_prefab = prefab->GetObject();
    copy->Prefab = prefab;
    return copy;
}

}  // namespace Pooling
