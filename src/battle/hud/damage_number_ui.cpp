#include "battle/hud/damage_number_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/instantiate.h"

void DamageNumberUI::Fields(engine::FieldList& fields) {
    fields.Required("damageNumbersPrefab", damageNumbersPrefab);
}

void DamageNumberUI::SpawnDamageNumber([[maybe_unused]] float damage) {
    // Not from the pool: each copy removes itself when its animation ends.
    const engine::Ref<engine::Object> number = engine::Instantiate(damageNumbersPrefab, {.parent = GetTransform()});
    engine::Transform& place = number->GetTransform();
    place.SetLocalPosition(engine::Vec3(0));
    place.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    // The floating number's own animation begins here with `damage` and `place`'s position, and ends by removing the
    // copy; it comes with the enemies' damage numbers.
}

CONTENT_TYPE(DamageNumberUI);
