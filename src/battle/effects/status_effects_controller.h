#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Effect;
class EnemyController;
class StatusEffectVisualController;

/// The effects active on one enemy: whether a new copy may stack, when its modifiers apply and when they are taken
/// back. A `Health` modifier damages the enemy instead of changing a stat. The routines belong to the enemy's object
/// and run on through a pause.
class StatusEffectsController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Applies one copy, unless `maxStacks` copies are listed already.
    void ApplyEffect(engine::Ref<Effect> effect);
    /// Applies it once with a timed revert, at every tick, or for good.
    void HandleEffect(engine::Ref<Effect> effect);
    /// Applies every modifier once, in list order.
    void UpdateStats(engine::Ref<Effect> effect);
    /// Removes the first listed copy, if there is one.
    void RemoveEffect(engine::Ref<Effect> effect);
    engine::Routine ApplyEffectOverTime(engine::Ref<Effect> effect);
    engine::Routine RemoveEffectAfterTime(engine::Ref<Effect> effect);

    /// The active copies, in the order they were applied.
    const std::vector<engine::Ref<Effect>>& StatusEffects() const { return statusEffects; }

    engine::Event<engine::Ref<Effect>> OnApplyStatusEffect;
    /// The effect's modifiers have been applied.
    engine::Event<engine::Ref<Effect>> OnUpdateStatusEffect;
    engine::Event<engine::Ref<Effect>> OnRemoveEffect;

private:
    void OnCreate() override;
    bool IsListed(const engine::Ref<Effect>& effect) const;
    /// The change that a modifier's amount makes to a stat of the enemy.
    float Amount(float value, bool isMultiplier, float baseValue) const;

    engine::Ref<StatusEffectVisualController> statusEffectVisualController;
    std::vector<engine::Ref<Effect>> statusEffects;  ///< Empty on the template.
    engine::Ref<EnemyController> enemyController;
};
