/*
 * Fires shots that fly by velocity at enemies that stand still, and checks how they launch, what
 * stops them, what harm they do and how they leave play. Bullets from a pool are used for more
 * than one flight, so several tests fire the same prefab again to see that the last flight has
 * left nothing behind. The pause tests cover both a round already in the air and rounds fired
 * while the pause lasts. The fire arc differs from the rest: it harms by ticks and not on contact,
 * and it burns on after landing.
 */
#include "battle/effects/status_effects_controller.h"
#include "battle/projectiles/fire_arc_bullet.h"
#include "battle/projectiles/minigun_bullet.h"
#include "battle/projectiles/rifle_bullet.h"
#include "battle/projectiles/shotgun_bullet.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/sphere_collider.h"
#include "projectile_field.h"

namespace {

using engine::Ref;
using engine::Vec3;

class VelocityProjectilesTest : public ProjectileField {};

TEST_F(VelocityProjectilesTest, ARoundHitsTheFirstEnemyAndGoesBackToBeFiredAgain) {
    const Ref<EnemyController> enemy = Target({0, 0, 10});
    const Ref<MinigunBullet> prefab = Prefab<MinigunBullet>("minigun_bullet");
    const Ref<MinigunBullet> round = Fire(prefab, {0, 0.7f, 2}, {0, 0, 3}, 12);
    // A new copy has no velocity to check straight after it is fired, because it launches at its
    // start and so needs frames to run first.
    RunFrames(2);
    // The direction given has length 3, yet the speed is 40 and not 120: only the heading of the
    // direction counts.
    EXPECT_THAT(Velocity(round), IsNear(Vec3(0, 0, 40)));
    EXPECT_THAT(round->GetTransform().Forward(), IsNear(Vec3(0, 0, 1)));

    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(round); }, 1));
    EXPECT_EQ(Health(enemy), 1000 - 12);

    // The same copy comes back out, and this time its own set-up launches it.
    const Ref<MinigunBullet> again = Fire(prefab, {0, 0.7f, 2}, {1, 0, 0}, 12);
    // Comparing the addresses of the objects proves that the pool gave back the same copy and did
    // not make another.
    EXPECT_EQ(&again->GetObject(), &round->GetObject());
    EXPECT_FALSE(again->IsDespawned());
    EXPECT_THAT(Velocity(again), IsNear(Vec3(40, 0, 0)));
    EXPECT_THAT(again->GetTransform().Forward(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(VelocityProjectilesTest, APauseStopsARoundInTheAirAndTheResumeGivesItsVelocityBack) {
    const Ref<MinigunBullet> round = Fire(Prefab<MinigunBullet>("minigun_bullet"), {0, 5, 2}, {0, 0.2f, 1}, 5);
    RunFrames(3);
    const Vec3 flying = Velocity(round);

    pause->SetPause(true);
    const Vec3 stopped = round->GetTransform().Position();
    Advance(0.5f);
    // Raised again without a resume: the velocity set aside stays the first one.
    pause->SetPause(true);
    Advance(0.5f);
    EXPECT_THAT(round->GetTransform().Position(), IsNear(stopped));

    pause->SetPause(false);
    // If the second pause had stored the velocity again, it would have stored the zero of a
    // stopped round, and the resume would leave it hanging in the air.
    EXPECT_THAT(Velocity(round), IsNear(flying));
    RunFrames(3);
    EXPECT_GT(round->GetTransform().Position().z, stopped.z + 1);
}

TEST_F(VelocityProjectilesTest, RoundsFiredDuringAPauseWaitForItsEnd) {
    // One copy is reused, which launches in its set-up; the other is new, which launches at its start.
    const Ref<MinigunBullet> prefab = Prefab<MinigunBullet>("minigun_bullet");
    // Aimed straight down so that a used copy is back in the pool before the pause begins.
    const Ref<MinigunBullet> first = Fire(prefab, {0, 0.5f, 2}, {0, -1, 0}, 5);
    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(first); }, 1)) << "it hits the ground";

    pause->SetPause(true);
    const Ref<MinigunBullet> reused = Fire(prefab, {-2, 3, 2}, {0, 0, 1}, 5);
    // The shot before has taken the only pooled copy, so this one has to be newly made. The
    // assertion below confirms that the two ways of launching are both covered.
    const Ref<MinigunBullet> fresh = Fire(prefab, {2, 3, 2}, {0, 0, 1}, 5);
    ASSERT_EQ(&reused->GetObject(), &first->GetObject());
    Advance(1);
    EXPECT_THAT(reused->GetTransform().Position(), IsNear(Vec3(-2, 3, 2)));
    EXPECT_THAT(fresh->GetTransform().Position(), IsNear(Vec3(2, 3, 2)));

    pause->SetPause(false);
    // No frame runs between the resume and these checks, so ending the pause must itself set the
    // velocity of both rounds.
    EXPECT_THAT(Velocity(reused), IsNear(Vec3(0, 0, 40)));
    EXPECT_THAT(Velocity(fresh), IsNear(Vec3(0, 0, 40)));
}

TEST_F(VelocityProjectilesTest, APelletKnocksAnEnemyBackAndEndsOnAnythingElseWithoutHarm) {
    // This block stands at z 6, between the pellet's start at z 2 and the shielded enemy at z 9.
    // The lane at x 3 has none, so the two pellets differ only in what they meet first.
    Spawn(R"({"name": "Segment", "layer": "Ground", "position": [-3, 1, 6],
              "components": {"BoxCollider": {"size": [2, 2, 0.5]}}})");
    const Ref<EnemyController> shielded = Target({-3, 0, 9});
    const Ref<EnemyController> open = Target({3, 0, 9});
    const Ref<ShotgunBullet> prefab = Prefab<ShotgunBullet>("shotgun_bullet");
    const Ref<ShotgunBullet> blocked = Fire(prefab, {-3, 0.7f, 2}, {0, 0, 1}, 20);
    const Ref<ShotgunBullet> through = Fire(prefab, {3, 0.7f, 2}, {0, 0, 1}, 20);

    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(blocked) && Pooled(through); }, 1));
    EXPECT_EQ(Health(shielded), 1000);
    // The zero impact shows that the block absorbs the push as well as the damage.
    EXPECT_THAT(shielded->Impact(), IsNear(Vec3(0)));
    EXPECT_EQ(Health(open), 1000 - 20);
    EXPECT_GT(open->Impact().z, 0) << "pushed along the pellet's flight";
}

TEST_F(VelocityProjectilesTest, ARifleRoundFliesThroughAllButEnemiesAndLetsItsHitPlayOut) {
    const Ref<EnemyController> enemy = Target({0, 0, 10});
    const Ref<RifleBullet> prefab = Prefab<RifleBullet>("rifle_bullet");
    const Ref<RifleBullet> hit = Fire(prefab, {0, 0.7f, 2}, {0, 0, 1}, 30);
    // It flies off along x, where no enemy stands, so it has to find its way back to the pool
    // without a hit.
    const Ref<RifleBullet> miss = Fire(prefab, {5, 0.7f, 2}, {1, 0, 0}, 30);
    const Ref<engine::ParticleSystem> look =
        hit->GetTransform().Find("Round")->RequireComponent<engine::ParticleSystem>();
    const Ref<engine::ParticleSystem> spark =
        hit->GetTransform().Find("Hit")->RequireComponent<engine::ParticleSystem>();

    // Waits for the damage and not for the pool, because the round stays out after it has hit
    // while its spark plays.
    ASSERT_TRUE(AdvanceUntil([&] { return Health(enemy) < 1000; }, 1));
    EXPECT_EQ(Health(enemy), 1000 - 30);
    EXPECT_FALSE(look->GetObject().IsActive());
    // The collider goes off at the hit, so the round cannot do its damage a second time while the
    // spark plays.
    EXPECT_FALSE(hit->RequireComponent<engine::SphereCollider>()->IsEnabled());
    EXPECT_TRUE(spark->IsAlive());
    Advance(1.4f);
    EXPECT_FALSE(Pooled(hit)) << "the hit plays for 1.5 s";
    // The two waits add up to 1.6 s and so close in on the 1.5 s from both sides: still out at 1.4
    // s, back at 1.6 s.
    Advance(0.2f);
    EXPECT_TRUE(Pooled(hit));
    EXPECT_EQ(Health(enemy), 1000 - 30);

    // The miss leaves the arena and goes back too; its next flight shows the round and its collider again.
    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(miss); }, 8));
    const Ref<RifleBullet> next = Fire(prefab, {0, 0.7f, 2}, {0, 0, 1}, 30);
    EXPECT_TRUE(next->GetTransform().Find("Round")->GetObject().IsActive());
    EXPECT_TRUE(next->RequireComponent<engine::SphereCollider>()->IsEnabled());
    // Health stood at 970 after the first hit, so only a real second hit can end this wait.
    ASSERT_TRUE(AdvanceUntil([&] { return Health(enemy) < 1000 - 30; }, 1));
}

/// A slow lob of fire that slows instead of burning, so that its own damage stands alone.
constexpr const char* SlowArc = R"({"template": "templates/projectiles/fire_arc_bullet.json",
    "components": {"FireArcBullet": {"speed": 2, "tickRate": 0.5, "groundFlameDurationInSeconds": 3,
        "effects": ["battle/effects/slowing.json"]}}})";

TEST_F(VelocityProjectilesTest, AFireArcBurnsWhoIsInsideAtEachTickThenBurnsOutOnTheGround) {
    // Ticks of 10 take its 15 health to 5 and then to -5, so it dies at the second tick. The other
    // enemy has enough health to live through them all.
    const Ref<EnemyController> dying = Target({0, 0, 6}, 15);
    const Ref<EnemyController> leaving = Target({0.8f, 0, 6});
    // It drops onto the two from above, growing round them, and lands about 0.6 s after its start.
    const Ref<FireArcBullet> arc = Fire(Prefab<FireArcBullet>(SlowArc), {0.4f, 2, 6}, {0, -1, 0}, 10);
    const auto slowed = [](const Ref<EnemyController>& enemy) {
        return enemy->StatusEffectsController()->StatusEffects().size();
    };

    RunFrames(18);
    // Both are inside and both are slowed before the first tick is due: entering applies the
    // effects, while damage waits for the tick.
    EXPECT_EQ(arc->Enemies().size(), 2);
    EXPECT_EQ(slowed(dying), 1);
    EXPECT_EQ(slowed(leaving), 1);
    EXPECT_EQ(Health(dying), 15) << "entering does no damage";
    EXPECT_EQ(Health(leaving), 1000);

    RunFrames(18);
    EXPECT_EQ(Health(dying), 5) << "the tick at 0.5 s";
    EXPECT_EQ(Health(leaving), 990);
    // Moved out between two ticks. A tick burns whoever is inside at that moment, so the next one
    // must pass this enemy over although it was burnt by the last.
    leaving->Agent()->Warp({8, 0, 6});
    Advance(0.5f);
    // Health is not held at zero: the last tick takes its full 10.
    EXPECT_EQ(Health(dying), -5);
    EXPECT_TRUE(dying->IsDead());
    EXPECT_EQ(Health(leaving), 990) << "it has left the flame";

    // On the ground it stays put, burning, for its 3 s, then dies down for 1 s and is gone.
    const Vec3 landed = arc->GetTransform().Position();
    EXPECT_LT(landed.y, 1);
    EXPECT_THAT(Velocity(arc), IsNear(Vec3(0)));
    // Two seconds still lie within the 3 s of burning on the ground, so the arc must be in place
    // and alight.
    Advance(2);
    EXPECT_THAT(arc->GetTransform().Position(), IsNear(landed));
    EXPECT_EQ(Health(dying), -5) << "the dead are not burnt";
    EXPECT_EQ(arc->Enemies().size(), 0) << "nor kept";
    // The ref is const, so it can turn false only because the object behind it is gone. The arc is
    // destroyed at its end, where the bullets above go back to a pool.
    ASSERT_TRUE(AdvanceUntil([&] { return !arc; }, 3));
}

}  // namespace
