/*
 * Switches the look of one effect on and off, with the effect asset as the key by which a
 * container is matched. It keeps no count of plays, so a single stop reaches everything it shows,
 * however often it was played.
 */
#include "battle/effects/status_effect_container.h"

#include "battle/effects/effect.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "helpers/extensions/extensions.h"

CONTENT_TYPE(StatusEffectContainer);

void StatusEffectContainer::Fields(engine::FieldList& fields) {
    fields.Required("statusEffect", statusEffect);
    fields.Optional("effectsVFX", effectsVFX);
    fields.Optional("objectVFX", objectVFX);
}

void StatusEffectContainer::PlayEffect() {
    for (const engine::Ref<engine::ParticleSystem>& particles : effectsVFX) particles->Play();
    for (const engine::Ref<engine::Object>& shown : objectVFX) Extensions::SetActive(*shown);
}

void StatusEffectContainer::StopEffect() {
    for (const engine::Ref<engine::ParticleSystem>& particles : effectsVFX) particles->Stop();
    for (const engine::Ref<engine::Object>& shown : objectVFX) Extensions::SetInactive(*shown);
}
