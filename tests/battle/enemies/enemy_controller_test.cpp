/*
 * Follows an enemy through hits, pushes and death, and checks what the player gets to see of them:
 * numbers, sparks, a flash, a death pose or particles, and the experience paid out. The tests
 * drive an enemy from a shipped template with TakeDamage, AddForce and Kill, then read its stats,
 * animator, transform and events. Many results are there as soon as the call returns and are
 * checked without advancing time; fading, pooling and restored materials need time to pass.
 */
#include "battle/enemies/enemy_controller.h"

#include "battle/enemies/damage_numbers_animation.h"
#include "battle/enemies/enemy_movement_controller.h"
#include "battle/enemies/extentions.h"
#include "battle/level/ui_provider.h"
#include "battle/stats/enemy_stats_manager.h"
#include "battle_field.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "publisher_sdk/core/corvask_manager.h"

namespace {

using engine::Ref;
using engine::Vec3;

class EnemyControllerTest : public BattleField {
protected:
    float Health(const Ref<EnemyController>& enemy) const {
        return enemy->WeaponStats()->CurrentStats().at(StatType::Health);
    }

    static void SetXpMultiplier(float multiplier) {
        // The configuration is JSON text in static state, so it isn't tied to one enemy and stays
        // until it is written again; the test therefore sets it before each spawn. The entry for
        // type 0 and tier 0 is the one that applies to the warrior.
        CorvaskSpace::CorvaskManager::Statics().remoteConfig.EnemyStatsMultipliers =
            fmt::format(R"({{"EnemyDatas": [{{"EnemyType": 0, "EnemyTier": 0, "XpMultiplier": {}}}]}})", multiplier);
    }

    /// The texts of the damage numbers that are out of their pool.
    static std::vector<std::string> ShownNumbers() {
        std::vector<std::string> texts;
        for (const Ref<engine::Text>& text : engine::FindComponents<engine::Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(EnemyControllerTest, LivesAtExactlyZeroHealthAndDiesOnceOnTheNextHit) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 10});
    RunFrames(2);
    int deaths = 0;
    std::vector<int> experience;
    enemy->OnEnemyDead.Subscribe(enemy, [&](Ref<EnemyController>) { ++deaths; });
    UIProvider::OnEnemyDied().Subscribe(enemy, [&](int xp) { experience.push_back(xp); });

    // A hit for exactly the remaining health leaves 0, and the enemy lives: death takes a value
    // below zero.
    enemy->TakeDamage(Health(enemy), Vec3(0));
    EXPECT_FALSE(enemy->IsDead());
    EXPECT_EQ(Health(enemy), 0);

    enemy->TakeDamage(0.5f, Vec3(0));
    // Lands after death. The health goes on falling, 0 - 0.5 - 50 = -50.5, but neither the death
    // event nor the experience comes a second time.
    enemy->TakeDamage(50, Vec3(0));

    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(experience, testing::ElementsAre(5));
    EXPECT_EQ(Health(enemy), -50.5f) << "a hit on a dead enemy still counts";
    EXPECT_TRUE(enemy->Animator()->GetBool("Death"));
    EXPECT_TRUE(enemy->GetObject().IsActive()) << "it keeps its death pose";
}

TEST_F(EnemyControllerTest, ExperienceIsRoundedToTheEvenNeighbour) {
    // The warrior is worth 5, so the products are 2.5, 7.5, 12.5 and 5. Halves go to the even
    // neighbour, giving 2, 8 and 12, where rounding halves up would give 3, 8 and 13.
    const std::pair<float, int> cases[] = {{0.5f, 2}, {1.5f, 8}, {2.5f, 12}, {1, 5}};
    for (const auto& [multiplier, expected] : cases) {
        SetXpMultiplier(multiplier);
        const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 10});
        // Starts at -1 so that an event that never came can't pass for an award of 0.
        int experience = -1;
        UIProvider::OnEnemyDied().Subscribe(enemy, [&](int xp) { experience = xp; });
        enemy->Kill();
        EXPECT_EQ(experience, expected) << multiplier;
        enemy->GetObject().Destroy();
    }
}

TEST_F(EnemyControllerTest, AHitWithoutAPointShowsAtTheAimPointWithAWholeNumber) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {2, 0, 10});
    RunFrames(1);
    const Ref<engine::ParticleSystem> sparks =
        enemy->GetTransform().Find("HitParticle")->GetComponent<engine::ParticleSystem>();

    // A zero vector stands for "no hit point", so the sparks move to the enemy's aim point. The
    // number drops its fraction: 12.9 shows as -12, where rounding would show -13.
    enemy->TakeDamage(12.9f, Vec3(0));

    EXPECT_THAT(sparks->GetTransform().Position(), IsNear(enemy->WeaponTarget()->Position()));
    EXPECT_THAT(ShownNumbers(), testing::Contains("-12"));
    // A point that isn't zero is used as given, even though it lies well off the enemy.
    enemy->TakeDamage(1, {5, 1, 9});
    EXPECT_THAT(sparks->GetTransform().Position(), IsNear(Vec3(5, 1, 9)));
}

TEST_F(EnemyControllerTest, AReusedDamageNumberStartsWhereTheFirstOneDid) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 10});
    RunFrames(1);
    enemy->TakeDamage(1, Vec3(0));
    // The field has no other text, so the first one found is the damage number.
    const Ref<engine::Text> first = engine::FindComponent<engine::Text>();
    const Ref<engine::Transform> canvas = first->GetTransform().Parent();
    // The offset is local to the parent, which keeps the two starts comparable although the enemy
    // has walked on in between.
    const Vec3 startOffset = canvas->LocalPosition();
    Advance(2.2f);
    ASSERT_FALSE(first->GetObject().IsActive()) << "back in its pool";

    enemy->TakeDamage(1, Vec3(0));

    EXPECT_EQ(engine::FindComponent<engine::Text>(), first) << "the pool hands the same copy out again";
    EXPECT_THAT(canvas->LocalPosition(), IsNear(startOffset));
}

TEST_F(EnemyControllerTest, APushNeverPointsDownAndFadesAway) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 10});
    RunFrames(1);

    // The downward direction is turned upwards, and a force of 160 gives a push of 2, that is 1
    // for each 80. The first step then takes away 7 times the frame time as a share; with a frame
    // of 1/60 second about 1.77 would be left.
    enemy->AddForce({0, -1, 0}, 160);
    // The push adds (0, 2, 0); the knock-back's first step runs at once and takes its share of one frame.
    EXPECT_THAT(enemy->Impact(), IsNear(Vec3(0, 2 * (1 - 7 * FrameTime), 0)));

    Advance(1);
    // Allows a small remainder, since a push that fades by shares nears zero without having to
    // reach it.
    EXPECT_LE(glm::length(enemy->Impact()), 0.2f);
}

TEST_F(EnemyControllerTest, ADeadEnemyInItsDeathPoseStopsWalkingAndBlocksNothing) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 12});
    // Lets the enemy get under way first, so that standing still after death is a real change.
    Advance(0.5f);
    enemy->Kill();
    const Vec3 fellAt = enemy->GetTransform().Position();

    Advance(3);

    EXPECT_THAT(enemy->GetTransform().Position(), IsNear(fellAt));
    EXPECT_FALSE(enemy->SphereCollider()->IsActiveAndEnabled());
    EXPECT_EQ(wall->WallHealth(), 1000);
    // It has left the crowd and the collision world, so that it costs neither.
    EXPECT_FALSE(enemy->Agent()->IsOnNavMesh());
    // The sphere is centred where the enemy fell, so its collider would turn up here if it were
    // still in the collision world.
    EXPECT_THAT(engine::Physics::OverlapSphere(fellAt, 2), testing::Not(testing::Contains(enemy->SphereCollider())));
}

TEST_F(EnemyControllerTest, AnEnemyWithoutADeathPoseLeavesParticlesAndGoes) {
    const Ref<EnemyController> bomber = SpawnEnemy("bomber", {0, 0, 12});
    RunFrames(1);
    // The missing "Death" parameter is what sets the bomber apart from the warrior: with no pose
    // to hold, its object is switched off at once.
    EXPECT_FALSE(Extentions::HasParameter("Death", *bomber->Animator()));

    bomber->Kill();

    EXPECT_FALSE(bomber->GetObject().IsActive());
    // The bomber itself is inactive by now and the field's scene has no particles, so the system
    // found belongs to the death.
    EXPECT_TRUE(engine::FindComponent<engine::ParticleSystem>()) << "the death particles are out";
}

TEST_F(EnemyControllerTest, AHitFlashesTheModelForAMoment) {
    const Ref<EnemyController> enemy = SpawnEnemy("warrior", {0, 0, 10});
    RunFrames(1);
    const Ref<engine::MeshRenderer> body = enemy->GetTransform().Find("Body")->GetComponent<engine::MeshRenderer>();
    // Remembered before the hit, because the flash swaps the material and the test has to
    // recognise the original again.
    const Ref<engine::Material> own = body->GetMaterial();

    enemy->TakeDamage(1, Vec3(0));
    EXPECT_NE(body->GetMaterial(), own);
    // The second hit falls 0.05 seconds after the first, while its flash still runs. The last
    // check comes 0.12 seconds after the first hit but only 0.07 after the second.
    Advance(0.05f);
    enemy->TakeDamage(1, Vec3(0));
    // Each flash puts the materials back at its own end, so the first one ends both.
    Advance(0.07f);
    EXPECT_EQ(body->GetMaterial(), own);
}

TEST_F(EnemyControllerTest, TheWallsNumberRisesOnTheScreenAndGoes) {
    const Ref<DamageNumbersAnimation> number =
        Spawn(R"({"template": "templates/enemies/damage_number.json"})")->RequireComponent<DamageNumbersAnimation>();
    const Ref<engine::Text> text = engine::FindComponent<engine::Text>();

    // The position is in screen units. The parent of the text does the moving: from 500 it has
    // risen by about 35 after 0.19 seconds.
    number->StartAnimationUI(40.7f, {300, 500, 0});
    EXPECT_EQ(text->GetText(), "-40");
    Advance(0.19f);
    EXPECT_NEAR(text->GetTransform().Parent()->Position().y, 535, 1);

    Advance(0.1f);
    // The reference turns false once its object is destroyed, here within 0.29 seconds of the
    // start. This number goes away for good, unlike the enemies' pooled ones.
    EXPECT_FALSE(number) << "it destroys itself";
}

}  // namespace
