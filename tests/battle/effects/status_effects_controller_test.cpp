/*
 * Tests how effects act on an enemy made from the shipped warrior template: damage over time,
 * stacking up to a limit, and instant, timed and permanent changes. Each test applies effects,
 * advances time and compares the current stats and the list of running effects with what they
 * were. Burning and slowing come from shipped files, so their numbers are repeated in the
 * expectations; the rest is written as JSON in the test.
 */
#include "battle/effects/status_effects_controller.h"

#include "battle/effects/effect.h"
#include "battle/enemies/battle_field.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"

namespace {

using engine::Ref;

class StatusEffectsTest : public BattleField {
protected:
    StatusEffectsTest() {
        enemy = SpawnEnemy("warrior", {0, 0, 30});
        // The enemy gets a frame to set itself up before its controller is fetched and its stats
        // are read.
        RunFrames(1);
        effects = enemy->StatusEffectsController();
    }

    static Ref<Effect> Load(const std::string& json) {
        static int count = 0;
        // The counter gives each effect a path of its own (effects/test1.json, then test2), so
        // that a later effect can't be mistaken for one loaded earlier.
        const std::string path = fmt::format("effects/test{}.json", ++count);
        engine::Content::AddFile(path, json);
        return engine::Content::Load<Effect>(path);
    }

    float Current(StatType stat) const { return enemy->WeaponStats()->CurrentStats().at(stat); }
    // Counts repeats, so an effect with two stacks gives 2.
    size_t Listed(const Ref<Effect>& effect) const { return std::ranges::count(effects->StatusEffects(), effect); }

    Ref<EnemyController> enemy;
    Ref<StatusEffectsController> effects;
};

TEST_F(StatusEffectsTest, BurningDamagesAtTheStartAndAfterEveryTickUntilItsTimeIsUp) {
    const Ref<Effect> burning = engine::Content::Load<Effect>("battle/effects/burning.json");
    const float health = Current(StatType::Health);
    bool shown = false;
    // Subscribed before the effect is applied, because the event is raised within ApplyEffect.
    // Looking at the particles inside the handler shows that they already play when listeners hear
    // of the effect.
    effects->OnApplyStatusEffect.Subscribe(enemy, [&](Ref<Effect>) {
        shown = enemy->GetTransform().Find("Burning")->GetComponent<engine::ParticleSystem>()->IsPlaying();
    });

    effects->ApplyEffect(burning);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Current(StatType::Health), health - 5);
    // The losses fit hits of 5 at 0, 1, 2 and 3 seconds: 15 are gone after 2.5 seconds and 20
    // after 3.5, when the effect has left the list.
    Advance(2.5f);
    EXPECT_EQ(Current(StatType::Health), health - 15);
    EXPECT_EQ(Listed(burning), 1u);
    Advance(1);
    EXPECT_EQ(Current(StatType::Health), health - 20);
    EXPECT_EQ(Listed(burning), 0u);
    // Two more seconds show that no tick outlives the effect.
    Advance(2);
    EXPECT_EQ(Current(StatType::Health), health - 20);
}

TEST_F(StatusEffectsTest, SlowingStacksToItsLimitAndTheAgentFollowsTheSpeed) {
    const Ref<Effect> slowing = engine::Content::Load<Effect>("battle/effects/slowing.json");
    const float speed = Current(StatType::Speed);

    effects->ApplyEffect(slowing);
    effects->ApplyEffect(slowing);
    effects->ApplyEffect(slowing);

    // The third application goes past the limit of two and adds neither an entry nor more slowing;
    // two stacks together halve the speed.
    EXPECT_EQ(Listed(slowing), 2u);
    EXPECT_FLOAT_EQ(Current(StatType::Speed), speed * 0.5f);
    EXPECT_FLOAT_EQ(enemy->Agent()->Speed(), speed * 0.5f);
    Advance(2.1f);
    EXPECT_EQ(Listed(slowing), 0u);
    EXPECT_FLOAT_EQ(Current(StatType::Speed), speed);
    EXPECT_FLOAT_EQ(enemy->Agent()->Speed(), speed);
    // Applying it once more shows that expired stacks no longer count towards the limit.
    effects->ApplyEffect(slowing);
    EXPECT_EQ(Listed(slowing), 1u);
}

TEST_F(StatusEffectsTest, TimedAndInstantEffectsTouchTheirStatsAsWritten) {
    const Ref<Effect> blow = Load(R"({"type": "Effect", "durationInSeconds": 1, "statModifiers": [
        {"type": "StatModifier", "stat": {"statName": "Health", "value": 10}}]})");
    const Ref<Effect> instant = Load(R"({"type": "Effect", "statModifiers": [
        {"type": "StatModifier", "stat": {"statName": "Speed", "value": 5}}]})");
    const Ref<Effect> rage = Load(R"({"type": "Effect", "durationInSeconds": 1, "isPermanent": true, "statModifiers": [
        {"type": "StatModifier", "stat": {"statName": "Damage", "value": 0.5}, "isMultiplier": true}]})");
    const float health = Current(StatType::Health), speed = Current(StatType::Speed);
    const float damage = Current(StatType::Damage);
    int applied = 0, removed = 0;
    effects->OnApplyStatusEffect.Subscribe(enemy, [&](Ref<Effect>) { ++applied; });
    effects->OnRemoveEffect.Subscribe(enemy, [&](Ref<Effect>) { ++removed; });

    effects->ApplyEffect(blow);
    effects->ApplyEffect(instant);
    effects->ApplyEffect(rage);
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(removed, 1) << "the one without a duration goes at once";
    EXPECT_EQ(Current(StatType::Speed), speed);
    // The permanent effect is announced as applied but not kept in the list, and it raises no
    // removal event. The two removals counted at the end are those of the instant effect and the
    // blow.
    EXPECT_EQ(Listed(rage), 0u);
    Advance(1.5f);

    // A positive Health value takes health away, so 10 means ten points lost, and the end of the
    // effect doesn't give them back.
    EXPECT_EQ(Current(StatType::Health), health - 10) << "the damage stays dealt";
    // The effect's one second is over by now, yet the multiplier of 0.5 still holds the damage at
    // 1.5 times its old value.
    EXPECT_FLOAT_EQ(Current(StatType::Damage), damage * 1.5f);
    EXPECT_EQ(removed, 2);
}

}  // namespace
