/*
 * Routes an effect to the container that shows it by comparing asset references. The containers
 * are gathered once, at creation, so one added later is not found.
 */
#include "battle/effects/status_effect_visual_controller.h"

#include "battle/effects/status_effect_container.h"
#include "engine/content/content_types.h"
#include "engine/scene/transform.h"

CONTENT_TYPE(StatusEffectVisualController);

void StatusEffectVisualController::OnCreate() {
    statusEffectsContainers = GetObject().GetComponentsInChildren<StatusEffectContainer>();
}

void StatusEffectVisualController::PlayStatusEffect(engine::Ref<Effect> effect) {
    if (const engine::Ref<StatusEffectContainer> container = ContainerOf(effect)) container->PlayEffect();
}

void StatusEffectVisualController::StopStatusEffect(engine::Ref<Effect> effect) {
    if (const engine::Ref<StatusEffectContainer> container = ContainerOf(effect)) container->StopEffect();
}

engine::Ref<StatusEffectContainer> StatusEffectVisualController::ContainerOf(engine::Ref<Effect> effect) const {
    for (const engine::Ref<StatusEffectContainer>& container : statusEffectsContainers) {
        // Empty entries are skipped. When two containers show the same effect, only the first in
        // the list is ever played or stopped.
        if (container && container->StatusEffect() == effect) return container;
    }
    return {};
}
