#include "battle/hud/damage_number_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/instantiate.h"

void DamageNumberUI::Fields(engine::FieldList& fields) {
    fields.Required("damageNumbersPrefab", damageNumbersPrefab);
}

void DamageNumberUI::SpawnDamageNumber(float damage) {
    // Not from the pool: the wall's numbers are few, and each goes when its animation ends.
    const engine::Ref<DamageNumbersAnimation> number =
        engine::Instantiate(damageNumbersPrefab, {.parent = GetTransform()});
    engine::Transform& place = number->GetTransform();
    place.SetLocalPosition(engine::Vec3(0));
    place.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    number->StartAnimationUI(damage, place.Position());
}

CONTENT_TYPE(DamageNumberUI);
