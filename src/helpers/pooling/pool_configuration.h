#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/scene/transform.h"

namespace Pooling {

/// How one template is pooled.
class PoolConfiguration final : public engine::Asset {
public:
    void Fields(engine::FieldList& fields) override;
    /// Takes `Prefab` from the template, and fails the load for a factory type that is not known.
    void OnValidate() override;

    /// A copy with every value.
    std::unique_ptr<PoolConfiguration> Clone() const;
    /// A copy for another template, which hands out that template's component of class `T`.
    template <std::derived_from<engine::Component> T>
    std::unique_ptr<PoolConfiguration> Clone(engine::Ref<engine::Object> prefab) const {
        return Clone(engine::Ref<engine::Component>(prefab->GetComponent<T>()));
    }
    /// A copy for the template that `prefab` belongs to, which hands out its counterparts.
    std::unique_ptr<PoolConfiguration> Clone(engine::Ref<engine::Component> prefab) const;

    int Capacity = 0;  ///< The most copies that may exist at once; 0 means no limit.
    int Preload = 0;   ///< Copies made together with the pool.
    /// With nothing stored, takes back the copy that has been out longest instead of making one.
    bool Recycle = false;
    /// The component of the template that the pool hands out. Content leaves it out: it is the first component of the
    /// template after its transform.
    engine::Ref<engine::Component> Prefab;
    /// The registered name of the class that makes the copies.
    std::string FactoryTypeSerialized = "PoolableItemFactory";

private:
    engine::Ref<engine::Object> _prefab;
};

}  // namespace Pooling
