/*
 * Runs the life of the effects on one enemy. Applying a listed effect checks the stack limit, adds
 * the copy and starts its look; the handling step then removes it at once, repeats it from a tick
 * routine, or applies it once and leaves a second routine to take the change back. The list of
 * copies is the shared state that decides both stacking and removal.
 */
#include "battle/effects/status_effects_controller.h"

#include <algorithm>

#include "battle/effects/effect.h"
#include "battle/effects/status_effect_visual_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/stats/enemy_stats_manager.h"
#include "battle/stats/stat_modifier.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"

CONTENT_TYPE(StatusEffectsController);

void StatusEffectsController::Fields(engine::FieldList& fields) {
    fields.Required("statusEffectVisualController", statusEffectVisualController);
    fields.Optional("statusEffects", statusEffects);
}

void StatusEffectsController::OnCreate() {
    enemyController = RequireComponent<EnemyController>();
    (void)RequireComponent<EnemyStatsManager>();
}

void StatusEffectsController::ApplyEffect(engine::Ref<Effect> effect) {
    // A permanent effect never enters the list, so `maxStacks` does not limit it.
    if (effect->isPermanent) {
        HandleEffect(effect);
        OnApplyStatusEffect.Raise(effect);
        return;
    }
    // Copies are counted by asset. With `maxStacks` at 3 and three listed, a fourth is dropped
    // without an event, and the running copies are not prolonged.
    if (std::ranges::count(statusEffects, effect) >= effect->maxStacks) return;
    // The copy must be listed before it is handled: the tick routine ends at once for an unlisted
    // effect, and removal does nothing for one.
    statusEffects.push_back(effect);
    statusEffectVisualController->PlayStatusEffect(effect);
    OnApplyStatusEffect.Raise(effect);
    HandleEffect(effect);
}

void StatusEffectsController::HandleEffect(engine::Ref<Effect> effect) {
    if (effect->durationInSeconds <= 0 && !effect->isPermanent) {
        RemoveEffect(effect);
        return;
    }
    if (effect->durationInSeconds > 0 && effect->tickSpeed > 0) {
        StartRoutine(ApplyEffectOverTime(effect));
        return;
    }
    UpdateStats(effect);
    if (!effect->isPermanent && GetObject().IsActive()) StartRoutine(RemoveEffectAfterTime(effect));
}

// Percentages use the base value, not the current one, so that a revert can work out the same
// change again. A multiplier of -0.3 on a base of 10 is -3 when applied and -3 when taken back,
// whatever other effects did meanwhile.
float StatusEffectsController::Amount(float value, bool isMultiplier, float baseValue) const {
    return isMultiplier ? value * baseValue : value;
}

void StatusEffectsController::UpdateStats(engine::Ref<Effect> effect) {
    BaseStatsManager& stats = *enemyController->WeaponStats();
    for (const engine::Ref<StatModifier>& modifier : effect->statModifiers) {
        const StatType stat = modifier->stat.statName;
        const float amount = Amount(modifier->stat.value, modifier->isMultiplier, stats.BaseStats().at(stat));
        if (stat == StatType::Health) {
            enemyController->TakeDamage(amount, engine::Vec3(0));
        } else {
            stats.CurrentStats().at(stat) += amount;
        }
    }
    OnUpdateStatusEffect.Raise(effect);
}

bool StatusEffectsController::IsListed(const engine::Ref<Effect>& effect) const {
    return std::ranges::find(statusEffects, effect) != statusEffects.end();
}

void StatusEffectsController::RemoveEffect(engine::Ref<Effect> effect) {
    const auto copy = std::ranges::find(statusEffects, effect);
    if (copy == statusEffects.end()) return;
    statusEffectVisualController->StopStatusEffect(effect);
    // Raised while the copy is still listed, so a listener that reads the list still finds it.
    OnRemoveEffect.Raise(effect);
    // The handlers may have changed the list.
    const auto still = std::ranges::find(statusEffects, effect);
    if (still != statusEffects.end()) statusEffects.erase(still);
}

engine::Routine StatusEffectsController::ApplyEffectOverTime(engine::Ref<Effect> effect) {
    const double start = engine::Clock::Time();
    if (!IsListed(effect)) co_return;
    while (true) {
        const double now = engine::Clock::Time();
        // The first application comes without a wait. With a duration of 2.5 and a tick of 1 they
        // fall at about 0, 1, 2 and 3 seconds, four in all.
        UpdateStats(effect);
        // The application at which the duration has passed is the last one.
        if (now - start >= effect->durationInSeconds) {
            statusEffectVisualController->StopStatusEffect(effect);
            RemoveEffect(effect);
            co_return;
        }
        co_await engine::Seconds(effect->tickSpeed);
    }
}

engine::Routine StatusEffectsController::RemoveEffectAfterTime(engine::Ref<Effect> effect) {
    co_await engine::Seconds(effect->durationInSeconds);
    BaseStatsManager& stats = *enemyController->WeaponStats();
    // The damage of a `Health` modifier stays dealt.
    for (const engine::Ref<StatModifier>& modifier : effect->statModifiers) {
        const StatType stat = modifier->stat.statName;
        if (stat == StatType::Health) continue;
        stats.CurrentStats().at(stat) -=
            Amount(modifier->stat.value, modifier->isMultiplier, stats.BaseStats().at(stat));
    }
    statusEffectVisualController->StopStatusEffect(effect);
    RemoveEffect(effect);
}
