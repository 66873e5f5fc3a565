/*
 * Plays the arrivals of the three kinds of unit, a turret, a drone and a capsule with its
 * passenger, and checks heights, effects and flags at chosen moments. The turret and the drone
 * wait for StartAnimation, whereas the capsule begins to land by itself once placed. IsSpawned
 * tells when an arrival is complete. The moments lie just before or after the edges of the phases,
 * so a change to the default timings moves the expected results as well.
 */
#include "battle/weapons/spawn_drone_animation.h"
#include "battle/weapons/spawn_turret_animation.h"
#include "battle/weapons/unit_spawn_animation.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "weapon_field.h"

namespace {

using engine::Ref;
using engine::Vec3;

class SpawnAnimationsTest : public WeaponField {
protected:
    /// A turret place with the default timings: its lid sinks for 1 s, then the turret's platform rises for 1 s.
    Ref<SpawnTurretAnimation> SpawnTurretPlace() {
        // The lid and the platform are named as separate parts, as they move one after the other.
        // The gun is a child of the platform and rises with it.
        const Ref<engine::Object> place = Spawn(R"({"name": "Place", "components": {"SpawnTurretAnimation": {
            "weapon": "Minigun", "emptyPlatform": "Lid", "platformWithTurret": "Platform",
            "turretGunController": "Gun"}},
            "children": [{"name": "Lid", "position": [0, 1.8, 0]}, {"name": "Platform", "children": [
                {"name": "Gun", "template": "templates/test_turret_gun.json"}]}]})");
        RunFrames();
        return place->RequireComponent<SpawnTurretAnimation>();
    }

    // The gun's template has to be registered before SpawnTurretPlace refers to it. It does not
    // set IsCanSootOnStart, so the gun cannot fire until the animation lets it.
    SpawnAnimationsTest() {
        engine::Content::AddFile("templates/test_turret_gun.json", R"({"name": "Gun", "layer": "WeaponRange",
            "components": {"SphereCollider": {"isTrigger": true, "radius": 30},
                "WeaponStatsManager": {"weaponUpgradeConfig": "weapons/test_gun.json"},
                "MultiModeShootingController": {"bulletTarget": "Aim", "bulletPrefab": "templates/test_bullet.json",
                    "weaponType": "Minigun", "weaponStatsManager": ".", "spreadController": "."},
                "SpreadController": {"spreadBulletControllers": ["Barrel"]}},
            "children": [{"name": "Aim", "position": [0, 0, 5]},
                         {"name": "Barrel", "components": {"SpreadBulletController": {"target": "Aim"}}}]})");
    }

    // Reads the local height, the measure in which the tests give the lid's and the platform's end
    // positions.
    static float Height(const SpawnTurretAnimation& place, const char* name) {
        return place.GetTransform().Find(name)->LocalPosition().y;
    }
};

TEST_F(SpawnAnimationsTest, ATurretRisesAfterItsLidSinksAndFiresOnlyOnceItIsUp) {
    const Ref<SpawnTurretAnimation> place = SpawnTurretPlace();
    const Ref<GunController> gun = place->GetTransform().Find("Gun")->RequireComponent<GunController>();
    // The enemy stands 12 m away, well within the trigger's radius of 30, so the silence that
    // follows is not for want of a target.
    SpawnStandingEnemy({0, 0, 12});
    Advance(1);
    EXPECT_FALSE(gun->IsCanShoot()) << "a turret waits in the wall unable to fire";
    EXPECT_TRUE(Bullets().empty());

    place->StartAnimation();
    // At 1.02 s the lid has finished its second of sinking, from 1.8 to -1, and the platform has
    // had only 0.02 s to rise.
    Advance(1.02f);
    EXPECT_NEAR(Height(*place, "Lid"), -1, 1e-3f);
    EXPECT_LT(Height(*place, "Platform"), 0.2f);
    EXPECT_FALSE(place->IsSpawned());

    Advance(0.5f);
    // A pause holds the platform where it stands.
    pause->SetPause(true);
    const float held = Height(*place, "Platform");
    // The pause is longer than the half second or so that the rise still needs, so a platform that
    // ignored it would have arrived by now.
    Advance(2);
    EXPECT_EQ(Height(*place, "Platform"), held);
    EXPECT_FALSE(gun->IsCanShoot());
    EXPECT_TRUE(Bullets().empty());
    pause->SetPause(false);

    // About 0.48 s of the rise are left, as the paused time does not count toward it.
    ASSERT_TRUE(AdvanceUntil([&] { return place->IsSpawned(); }, 1));
    EXPECT_NEAR(Height(*place, "Platform"), 2.6f, 1e-3f);
    EXPECT_TRUE(gun->IsCanShoot());
    EXPECT_TRUE(AdvanceUntil([&] { return !Bullets().empty(); }, 1.1f));
}

TEST_F(SpawnAnimationsTest, ARisenTurretIgnoresAnotherDrop) {
    const Ref<SpawnTurretAnimation> place = SpawnTurretPlace();
    place->StartAnimation();
    Advance(2.1f);
    ASSERT_TRUE(place->IsSpawned());
    // Moves the platform to a height at which no animation ends. A second run would take it back
    // up to 2.6, so finding it still at 1 shows that the call did nothing.
    place->GetTransform().Find("Platform")->SetLocalPosition({0, 1, 0});

    place->StartAnimation();
    Advance(2.1f);

    EXPECT_EQ(Height(*place, "Platform"), 1);
}

TEST_F(SpawnAnimationsTest, ADroneIsSwitchedOnAtEachDrop) {
    const Ref<SpawnDroneAnimation> place = Spawn(R"({"name": "Place", "components": {"SpawnDroneAnimation": {
        "weapon": "Flamethrower", "drone": "Drone"}}, "children": [{"name": "Drone", "active": false}]})")
                                               ->RequireComponent<SpawnDroneAnimation>();
    const Ref<engine::Transform> drone = place->GetTransform().Find("Drone");
    // No frame is run before the checks: the drone is switched on within the call, and the place
    // counts as spawned at once.
    place->StartAnimation();
    EXPECT_TRUE(drone->GetObject().IsActive());
    EXPECT_TRUE(place->IsSpawned());

    drone->GetObject().SetActive(false);
    // Unlike the turret, a place that already counts as spawned still acts on a new drop, so a
    // drone that was switched off comes back.
    place->StartAnimation();
    EXPECT_TRUE(drone->GetObject().IsActive());
}

class UnitSpawnAnimationTest : public WeaponField {
protected:
    UnitSpawnAnimationTest() {
        // The clips hold no motion here; their names matter, as IsPlaying looks them up by name.
        engine::Content::AddFile("models/test_capsule_landing.json",
                                 R"({"type": "AnimationClip", "name": "Capsule_Landing", "length": 0.3})");
        engine::Content::AddFile("models/test_capsule_open.json",
                                 R"({"type": "AnimationClip", "name": "Capsule_Open", "length": 0.3})");
        Spawn(R"({"name": "Camera", "position": [0, 10, -10], "components": {"Camera": {}}})");
        // The capsule starts 28 m above its pad. A "." refers to a component on the capsule
        // itself, and the unit begins as an inactive child that the landing switches on.
        const Ref<engine::Object> landing = Spawn(R"({"name": "Landing", "children": [
            {"name": "Post", "position": [2, 2, 0]}, {"name": "Port", "position": [0, 2, 0]},
            {"name": "Pad", "position": [0, 2, -1]},
            {"name": "Capsule", "position": [0, 30, -1], "components": {
                "UnitSpawnAnimation": {"weapon": "Pistol", "capsuleTarget": "Pad", "unitTarget": "Post",
                    "unitPortTarget": "Port", "unitTransform": "Unit", "impulseSource": ".",
                    "capsuleAnimation": ".", "landingDust": "Dust", "landingFlames": ["Flame"]},
                "CameraShakeSource": {},
                "ClipPlayer": {"clips": ["models/test_capsule_landing.json", "models/test_capsule_open.json"]}},
                "children": [{"name": "Unit", "active": false},
                    {"name": "Dust", "components": {"ParticleSystem": {"playOnEnable": false}}},
                    {"name": "Flame", "components": {"ParticleSystem": {"playOnEnable": false}}}]}]})");
        capsule = landing->GetTransform().Find("Capsule")->RequireComponent<UnitSpawnAnimation>();
        // Taken right after the capsule is placed. AdvanceTo works out each wait from this one
        // start, so the rounding to whole frames does not add up over several calls; the moments
        // must be given in rising order.
        start = engine::Clock::Time();
    }

    /// Runs until that many seconds after the capsule was placed.
    void AdvanceTo(double seconds) { Advance(static_cast<float>(start + seconds - engine::Clock::Time())); }

    bool Playing(const char* system) const {
        return capsule->GetTransform().Find(system)->RequireComponent<engine::ParticleSystem>()->IsPlaying();
    }
    Ref<engine::ClipPlayer> Clips() const { return capsule->GetComponent<engine::ClipPlayer>(); }
    Ref<engine::Transform> Unit() const { return capsule->GetTransform().Find("Unit"); }

    Ref<UnitSpawnAnimation> capsule;
    double start = 0;
};

TEST_F(UnitSpawnAnimationTest, TheCapsuleLandsOpensAndLetsItsUnitWalkToItsPost) {
    // The capsule's fall lasts 0.2 s: flames from 0.08 s to 0.16 s, dust at 0.18 s, the fall from 0.4 s to 0.6 s.
    AdvanceTo(0.1);
    EXPECT_TRUE(Playing("Flame"));
    EXPECT_TRUE(Clips()->IsPlaying("Capsule_Landing"));
    EXPECT_FALSE(Playing("Dust"));
    // At 0.2 s the flames have been out since 0.16 s and the dust has just begun, while the
    // capsule itself does not start to fall before 0.4 s.
    AdvanceTo(0.2);
    EXPECT_FALSE(Playing("Flame"));
    EXPECT_TRUE(Playing("Dust"));
    EXPECT_GT(capsule->GetTransform().Position().y, 29) << "it hangs before it falls";

    AdvanceTo(0.62);
    EXPECT_THAT(capsule->GetTransform().Position(), IsNear(Vec3(0, 2, -1)));
    EXPECT_TRUE(Unit()->GetObject().IsActive());
    EXPECT_TRUE(Clips()->IsPlaying("Capsule_Open"));
    // The landing at 0.6 s opens the capsule and shows the unit, but the arrival is complete only
    // once the unit has reached its post.
    EXPECT_FALSE(capsule->IsSpawned());

    // The unit's walk takes 1 s from the landing at 0.6 s, so it stands at the post shortly after
    // 1.6 s.
    AdvanceTo(1.62);
    EXPECT_THAT(Unit()->Position(), IsNear(Vec3(2, 2, 0)));
    EXPECT_TRUE(capsule->IsSpawned());
    // The port goes on sinking after the capsule counts as spawned, and has come down from 2 to -2
    // by now.
    AdvanceTo(2.2);
    EXPECT_NEAR(engine::FindObject("Port")->GetTransform().LocalPosition().y, -2, 1e-3f);
}

TEST_F(UnitSpawnAnimationTest, StartingItAgainPlaysTheWholeLandingAgain) {
    AdvanceTo(1.7);
    ASSERT_TRUE(capsule->IsSpawned());
    // The capsule is lifted back by hand to the height it first fell from, so that a second fall
    // can be seen.
    capsule->GetTransform().SetPosition({0, 30, -1});

    capsule->StartAnimation();
    // The second landing keeps the first one's timing: at 0.3 s the capsule still hangs, and at
    // 0.65 s it is down, the fall having lasted from 0.4 s to 0.6 s.
    Advance(0.3f);
    EXPECT_GT(capsule->GetTransform().Position().y, 29);
    Advance(0.35f);
    EXPECT_THAT(capsule->GetTransform().Position(), IsNear(Vec3(0, 2, -1)));
}

}  // namespace
