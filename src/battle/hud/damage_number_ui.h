#pragma once

#include "battle/enemies/damage_numbers_animation.h"
#include "engine/scene/component.h"

/// Floats the wall's damage over its health bar, one new copy of the number's template for each hit.
class DamageNumberUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// A copy of the template under this object, at its centre, rising with the damage. Each copy removes itself
    /// when its animation ends.
    void SpawnDamageNumber(float damage);

private:
    engine::Ref<DamageNumbersAnimation> damageNumbersPrefab;
};
