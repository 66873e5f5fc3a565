/*
 * Sends the shots that follow a curve (rocket, flame and acid blob) along fixed paths and checks
 * whom they harm, how often, and when they go back to their pool. Each test fires through the base
 * fixture, advances until a hit or the path's end, and then goes on past that moment to show that
 * no extra damage lands. The last test starts all three kinds under a pause and expects them to
 * stay at their starting points until it is lifted.
 */
#include "battle/effects/status_effects_controller.h"
#include "battle/projectiles/acid_bullet.h"
#include "battle/projectiles/fire_stream_bullet.h"
#include "battle/projectiles/rocket_bullet.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/sphere_collider.h"
#include "projectile_field.h"

namespace {

using engine::Ref;
using engine::Vec3;

class PathProjectilesTest : public ProjectileField {
protected:
    // Counts entries rather than kinds of effect: the same effect applied twice gives two, which
    // lets the flame test count how often an enemy was burnt.
    static size_t EffectsOn(const Ref<EnemyController>& enemy) {
        return enemy->StatusEffectsController()->StatusEffects().size();
    }
};

TEST_F(PathProjectilesTest, ARocketsBlastDamagesEveryEnemyWithinItOnce) {
    // The path ends at z 10.5. These three stand 1.5 to 1.6 from that point along the ground and
    // the far one stands 5.5 away, so the blast's reach has to lie between the two.
    const std::array<Ref<EnemyController>, 3> near{Target({-1.5f, 0, 10}), Target({1.5f, 0, 10}), Target({0, 0, 12})};
    const Ref<EnemyController> far = Target({0, 0, 16});
    const Ref<RocketBullet> rocket =
        FirePath(Prefab<RocketBullet>("rocket_bullet"), {0, 3, 0}, {Vec3(0, 8, 5), Vec3(0, 0.3f, 10.5f)}, 25);
    const Ref<engine::Transform> shell = rocket->GetTransform().Find("Shell");
    RunFrames(30);
    EXPECT_TRUE(shell->GetObject().IsActive());
    EXPECT_GT(rocket->GetTransform().Position().y, 3) << "it arcs up first";

    // The hidden shell marks the moment of the blast. The rocket's own object has to stay out
    // after it, since the explosion is its child and still has to play.
    ASSERT_TRUE(AdvanceUntil([&] { return !shell->GetObject().IsActive(); }, 2));
    EXPECT_THAT(rocket->GetTransform().Position(), IsNear(Vec3(0, 0.3f, 10.5f)));
    for (const Ref<EnemyController>& enemy : near) EXPECT_EQ(Health(enemy), 1000 - 25);
    EXPECT_EQ(Health(far), 1000);
    EXPECT_TRUE(rocket->GetTransform().Find("Explosion")->RequireComponent<engine::ParticleSystem>()->IsAlive());

    Advance(1.6f);
    EXPECT_TRUE(Pooled(rocket));
    // The same check as before the wait: an enemy that stays inside the blast while the explosion
    // plays is not hit again.
    for (const Ref<EnemyController>& enemy : near) EXPECT_EQ(Health(enemy), 1000 - 25);
}

/// A flame that slows instead of burning, so that its own damage stands alone.
constexpr const char* SlowFlame = R"({"template": "templates/projectiles/fire_stream_bullet.json",
    "components": {"FireStreamBullet": {"speed": 0.7, "effects": ["battle/effects/slowing.json"]}}})";

TEST_F(PathProjectilesTest, AFlameBurnsEveryEnemyItPassesOnceForEachEntry) {
    const Ref<EnemyController> first = Target({0, 0, 4});
    const Ref<EnemyController> second = Target({0, 0, 7.5f});
    const Ref<FireStreamBullet> flame =
        FirePath(Prefab<FireStreamBullet>(SlowFlame), {0, 1, 1}, {Vec3(0, 1.2f, 4.5f), Vec3(0, 0.8f, 8)}, 6);
    EXPECT_THAT(flame->GetTransform().LocalScale(), IsNear(Vec3(0)));

    Advance(0.75f);
    // Together with the zero scale at firing, this shows that the flame grows on its way. By now
    // it has also passed both enemies, at z 4 and z 7.5, and taken 6 from each.
    EXPECT_THAT(flame->GetTransform().LocalScale(), IsNear(Vec3(1)));
    EXPECT_EQ(Health(first), 1000 - 6);
    EXPECT_EQ(Health(second), 1000 - 6);
    EXPECT_EQ(EffectsOn(first), 1);
    EXPECT_EQ(EffectsOn(second), 1);

    // Resting at the path's end it still burns for a second: an enemy that leaves and comes back is burnt again.
    second->Agent()->Warp({6, 0, 7.5f});
    // The frames between the two warps let the flame notice that the enemy has left. Without them
    // it would be back before anything had seen it go, and no second entry would count.
    RunFrames(3);
    second->Agent()->Warp({0, 0, 7.5f});
    RunFrames(3);
    EXPECT_EQ(Health(second), 1000 - 12);
    EXPECT_EQ(EffectsOn(second), 2);

    // It dies down a second after its path's end, and goes back half a second later.
    Advance(0.9f);
    // With the collider off, nobody can be burnt by a flame that is dying down, although it is not
    // back in its pool yet.
    EXPECT_FALSE(flame->RequireComponent<engine::SphereCollider>()->IsEnabled());
    EXPECT_FALSE(flame->GetTransform().Find("Flame")->RequireComponent<engine::ParticleSystem>()->IsPlaying());
    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(flame); }, 0.6f));
    EXPECT_EQ(Health(first), 1000 - 6);
}

TEST_F(PathProjectilesTest, AnAcidBlobTakesWholeDamageOffTheWallAndOneShortOfItGoesBack) {
    const Ref<AcidBullet> prefab = Prefab<AcidBullet>("acid_bullet");
    const Ref<AcidBullet> hit = FirePath(prefab, {0, 1, 10}, {Vec3(0, 4, 5), Vec3(0, 1, 0)}, 7.9f);
    // This path stops at z 5, halfway to the wall, while the other one runs on to z 0 where the
    // wall is hit.
    const Ref<AcidBullet> shortOfIt = FirePath(prefab, {4, 1, 10}, {Vec3(4, 4, 8), Vec3(4, 1, 5)}, 7.9f);

    ASSERT_TRUE(AdvanceUntil([&] { return wall->WallHealth() < 1000; }, 2));
    // The wall loses the whole part of the damage: 7.9 is cut to 7, not rounded to 8, which leaves
    // 993.
    EXPECT_EQ(wall->WallHealth(), 1000 - 7);
    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(shortOfIt); }, 0.5f)) << "its path ends in the air";
    EXPECT_FALSE(Pooled(hit)) << "the splash plays for 1.5 s";
    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(hit); }, 1.6f));
    EXPECT_EQ(wall->WallHealth(), 1000 - 7);
}

TEST_F(PathProjectilesTest, PathShotsStartedDuringAPauseWaitForItsEnd) {
    // The pause comes before the shots. A tween made during a pause runs, as the pause
    // controller's tests show, so a path started now cannot rely on being frozen with the others.
    pause->SetPause(true);
    const Ref<RocketBullet> rocket =
        FirePath(Prefab<RocketBullet>("rocket_bullet"), {0, 3, 0}, {Vec3(0, 8, 5), Vec3(0, 0.3f, 10.5f)}, 25);
    const Ref<AcidBullet> blob =
        FirePath(Prefab<AcidBullet>("acid_bullet"), {0, 1, 10}, {Vec3(0, 4, 5), Vec3(0, 1, 0)}, 5);
    const Ref<FireStreamBullet> flame =
        FirePath(Prefab<FireStreamBullet>("fire_stream_bullet"), {3, 1, 1}, {Vec3(3, 1.2f, 4.5f), Vec3(3, 0.8f, 8)}, 6);
    // The rocket and the blob each hit within two seconds in the tests above, so a path that
    // ignored the pause would have moved its shot by now.
    Advance(2);
    EXPECT_THAT(rocket->GetTransform().Position(), IsNear(Vec3(0, 3, 0)));
    EXPECT_THAT(blob->GetTransform().Position(), IsNear(Vec3(0, 1, 10)));
    EXPECT_THAT(flame->GetTransform().Position(), IsNear(Vec3(3, 1, 1)));
    EXPECT_THAT(flame->GetTransform().LocalScale(), IsNear(Vec3(0)));

    pause->SetPause(false);
    ASSERT_TRUE(AdvanceUntil([&] { return wall->WallHealth() < 1000; }, 2));
    ASSERT_TRUE(AdvanceUntil([&] { return Pooled(rocket) && Pooled(flame); }, 3));
}

}  // namespace
