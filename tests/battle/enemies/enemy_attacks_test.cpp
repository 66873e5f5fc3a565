/*
 * Plays whole attacks against the wall: a warrior's blows, a bomber's explosion and a spitter's
 * acid. Each test spawns its enemy, in some cases overwrites a stat, and lets time run until the
 * wall's health or the animator shows the result. AdvanceUntil gets a time limit, so an attack
 * that never comes fails the test instead of hanging it.
 */
#include "battle/enemies/enemy_attack_controller.h"
#include "battle/projectiles/acid_bullet.h"
#include "battle/stats/enemy_stats_manager.h"
#include "battle_field.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"

namespace {

using engine::Ref;
using engine::Vec3;

class EnemyAttacksTest : public BattleField {};

TEST_F(EnemyAttacksTest, AMeleeEnemyWalksToTheWallAndHitsWithItsBaseDamage) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 12});
    RunFrames(1);
    // The two values differ to show which one a melee hit uses. The base value counts, cut to a
    // whole number: 1000 - 12 = 988, then 976; the current 50 would have left 950.
    enemy->WeaponStats()->BaseStats().at(StatType::Damage) = 12.7f;
    enemy->WeaponStats()->CurrentStats().at(StatType::Damage) = 50;

    ASSERT_TRUE(AdvanceUntil([&] { return wall->WallHealth() < 1000; }, 15));

    EXPECT_EQ(wall->WallHealth(), 988);
    EXPECT_TRUE(enemy->Agent()->IsStopped());
    EXPECT_TRUE(enemy->Animator()->GetBool("Attack"));
    EXPECT_TRUE(AdvanceUntil([&] { return wall->WallHealth() == 976; }, 3)) << "one hit per attack animation";
}

TEST_F(EnemyAttacksTest, MeleeHitsStopWithDeathAndOnAWallAtZero) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 12});
    ASSERT_TRUE(AdvanceUntil([&] { return wall->WallHealth() < 1000; }, 15));
    enemy->Kill();
    // Read right after the kill, so that a blow still under way would show up as a difference
    // three seconds later.
    const float left = wall->WallHealth();
    Advance(3);
    EXPECT_EQ(wall->WallHealth(), left);

    const Ref<EnemyController> second = SpawnEnemy("warrior", {2, 0, 12});
    // The damage is twice the wall's health, yet the health stops at exactly 0 and the warrior
    // that arrives later doesn't push it lower, although it plays its attack.
    wall->TakeDamage(2000, Vec3(0));
    Advance(8);
    EXPECT_EQ(wall->WallHealth(), 0);
    EXPECT_TRUE(second->Animator()->GetBool("Attack"));
}

TEST_F(EnemyAttacksTest, ABomberSwellsThenBlowsUpWithItsCurrentDamage) {
    const Ref<EnemyController> bomber = SpawnEnemy("bomber", {0, 0, 12});
    RunFrames(1);
    bomber->WeaponStats()->CurrentStats().at(StatType::Damage) = 75.9f;

    ASSERT_TRUE(AdvanceUntil([&] { return bomber->Animator()->GetBool("Attack"); }, 15));
    // Still active at this point: the attack begins with the swelling, and the explosion follows
    // within the next three seconds.
    EXPECT_TRUE(bomber->GetObject().IsActive());
    ASSERT_TRUE(AdvanceUntil([&] { return !bomber->GetObject().IsActive(); }, 3));

    // Unlike the melee hit this uses the current damage, again without its fraction: 75.9 takes
    // 75.
    EXPECT_EQ(wall->WallHealth(), 1000 - 75);
    EXPECT_TRUE(bomber->IsDead());
}

TEST_F(EnemyAttacksTest, ABomberPushedOutOfReachDeflatesAndWalksBackToBlowUp) {
    const Ref<EnemyController> bomber = SpawnEnemy("bomber", {0, 0, 12});
    const Ref<engine::MeshRenderer> body = bomber->GetTransform().Find("Body")->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(AdvanceUntil([&] { return bomber->Animator()->GetBool("Attack"); }, 15));
    Advance(0.4f);

    // Pushes the bomber away from the wall, towards +z, while it is partly swollen.
    bomber->AddForce({0, 0, 1}, 600);
    ASSERT_TRUE(AdvanceUntil([&] { return !bomber->Animator()->GetBool("Attack"); }, 1));
    // Taken at the moment the attack breaks off, so the later comparison shows the body shrinking
    // gradually and not at once.
    const float swollen = body->BlendShapeWeight(0);
    EXPECT_GT(swollen, 0);
    EXPECT_FALSE(bomber->Agent()->IsStopped()) << "it walks again";
    Advance(0.2f);
    EXPECT_LT(body->BlendShapeWeight(0), swollen);

    ASSERT_TRUE(AdvanceUntil([&] { return !bomber->GetObject().IsActive(); }, 5));
    // One explosion with the template's own damage of 60; the interrupted attempt cost the wall
    // nothing.
    EXPECT_EQ(wall->WallHealth(), 1000 - 60);
}

TEST_F(EnemyAttacksTest, ASpitterStopsAtRangeAndLobsAcidAtTheMiddleSlot) {
    const Ref<EnemyController> spitter = SpawnEnemy("spitter", {-3, 0, 16});
    RunFrames(1);
    spitter->WeaponStats()->CurrentStats().at(StatType::Damage) = 9.5f;

    ASSERT_TRUE(AdvanceUntil([&] { return spitter->Agent()->IsStopped(); }, 15));
    EXPECT_GT(spitter->GetTransform().Position().z, 3) << "it stops well short of the wall";
    ASSERT_TRUE(AdvanceUntil([&] { return wall->WallHealth() < 1000; }, 6));

    // 9.5 is cut to 9, so 1000 becomes 991.
    EXPECT_EQ(wall->WallHealth(), 991);
    // Of the four slots at x = -3, -1, 1 and 3 the blob makes for the upper middle one.
    const Ref<AcidBullet> blob = engine::FindComponent<AcidBullet>();
    ASSERT_TRUE(blob);
    // Neighbouring slots are 2 apart, so a tolerance of 0.5 can't confuse this one with another.
    EXPECT_NEAR(blob->GetTransform().Position().x, 1, 0.5f);
}

}  // namespace
