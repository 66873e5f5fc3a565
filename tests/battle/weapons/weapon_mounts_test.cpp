/*
 * Checks the parts around a weapon that move: turret and mortar mounts that follow a target,
 * recoils that kick the gun models, and the firing animation. The mounts are spawned on their own
 * and compared with directions worked out from the positions in their JSON. The recoils and the
 * animation sit on a gun from the shared fixture, where an enemy in range makes it fire, except
 * for the drone recoil, which is started by a direct call. Game time moves only when a test runs
 * frames or advances the clock, so the checks depend on how far each test has advanced.
 */
#include <fmt/format.h>

#include "battle/weapons/drone_recoil_animation.h"
#include "battle/weapons/gun_animation_controller.h"
#include "battle/weapons/spread_controller.h"
#include "battle/weapons/turret_movement_controller.h"
#include "battle/weapons/turret_recoil_animation.h"
#include "engine/animation/animator.h"
#include "weapon_field.h"

namespace {

using engine::Ref;
using engine::Vec3;

/// Mounts, recoils and the firing animation on the test weapons.
class WeaponMountsTest : public WeaponField {
protected:
    // Runs after the base constructor has added the gun's files. The animator asset has two states
    // and no transitions between them, so here the state changes only when something plays another
    // one.
    WeaponMountsTest() {
        engine::Content::AddFile("models/test_gun_animator.json", R"({"type": "AnimatorController",
            "parameters": {"ShootRate": "Float"},
            "states": [{"name": "Idle", "clip": {"name": "Idle", "length": 1, "loop": true}},
                       {"name": "Shoot", "clip": {"name": "Shoot", "length": 0.5}}]})");
    }

    /// Three barrels side by side firing in turn, each with a gun model, and a recoil of that kind on the weapon.
    Ref<GunController> SpawnRecoilingGun(const std::string& recoil) {
        // The placeholders take a comma for all but the first barrel, the barrel's number, its x
        // and the model's number. For i = 0 that gives Barrel0 at x = -1 holding Model0, and for i
        // = 2 Barrel2 at x = 1 holding Model2.
        std::string barrels;
        for (int i = 0; i < 3; ++i) {
            barrels += fmt::format(R"({}{{"name": "Barrel{}", "position": [{}, 0, 0.5],
                "components": {{"SpreadBulletController": {{"target": "Aim"}}}},
                "children": [{{"name": "Model{}"}}]}})",
                                   i ? "," : "", i, i - 1, i);
        }
        // The recoil goes in as a second component beside the controller. Its gunModels are in the
        // same order as spreadBulletControllers, so barrel index i belongs to Model i.
        return SpawnGun(fmt::format(R"("MultiModeShootingController": {{"bulletTarget": "Aim",
                            "bulletPrefab": "templates/test_bullet.json", "IsCanSootOnStart": true,
                            "weaponType": "Minigun", "weaponStatsManager": ".", "spreadController": "."}},
                            "{}": {{"spreadController": ".", "gunModels": ["Model0", "Model1", "Model2"]}})",
                                    recoil),
                        R"({"fireSequentually": true, "spreadBulletControllers": ["Barrel0", "Barrel1", "Barrel2"]})",
                        barrels);
    }

    static Ref<engine::Transform> Model(const GunController& gun, int index) {
        return gun.GetTransform().Find(fmt::format("Model{}", index));
    }
};

TEST_F(WeaponMountsTest, ATurretSwingsItsBodyFlatAndTiltsItsGunAlsoWhilePausedWhenOnlyItsAnimatorStops) {
    const Ref<engine::Object> turret = Spawn(R"({"name": "Turret", "position": [0, 2, 0], "components": {
        "Animator": {"controller": "models/test_gun_animator.json"},
        "TurretMovementController": {"turretBody": "Body", "turretGun": "Gun", "targetPoint": "Target"}},
        "children": [{"name": "Body", "children": [{"name": "Gun", "position": [0, 0.5, 0]}]},
                     {"name": "Target", "position": [3, 0, 4]}]})");
    const Ref<engine::Transform> body = turret->GetTransform().Find("Body");
    const Ref<engine::Transform> gun = turret->GetTransform().Find("Gun");
    const Ref<engine::Transform> target = turret->GetTransform().Find("Target");
    const Ref<engine::Animator> animator = turret->GetComponent<engine::Animator>();
    RunFrames(2);
    // The target's local (3, 0, 4) is (3, 2, 4) in the world, level with the body, so the body
    // faces (0.6, 0, 0.8). The gun sits 0.5 higher and has to tip down slightly to point at it.
    EXPECT_THAT(body->Forward(), IsNear(engine::Normalized(Vec3(3, 0, 4))));
    EXPECT_THAT(gun->Forward(), IsNear(engine::Normalized(target->Position() - gun->Position())));

    pause->SetPause(true);
    EXPECT_EQ(animator->Speed(), 0);
    // A world position this time, above the turret: the body must turn to (-4, 0, 3) and ignore
    // the height, while the gun at y = 2.5 tilts up along (-4, 2.5, 3). Both happen with the
    // animator's speed at 0.
    target->SetPosition({-4, 5, 3});
    RunFrames(2);
    EXPECT_THAT(body->Forward(), IsNear(engine::Normalized(Vec3(-4, 0, 3))));
    EXPECT_THAT(gun->Forward(), IsNear(engine::Normalized(target->Position() - gun->Position())));
    pause->SetPause(false);
    EXPECT_EQ(animator->Speed(), 1);
}

TEST_F(WeaponMountsTest, AMortarKeepsItsRaisedPointHalfwayToTheAimAndLooksAtIt) {
    const Ref<engine::Object> mortar = Spawn(R"({"name": "Mortar", "position": [1, 2, 0], "components": {
        "MortarMovementController": {"turretBody": "Body", "turretGun": "Gun", "enemyTarget": "Aim",
                                     "shootTarget": "Raised", "centerPointOffset": [0, 4, 0]}},
        "children": [{"name": "Body", "children": [{"name": "Gun", "position": [0, 0.5, 0]}]},
                     {"name": "Aim", "position": [2, -1, 10]}, {"name": "Raised"}]})");
    RunFrames(2);
    const Vec3 gun = mortar->GetTransform().Find("Gun")->Position();
    const Vec3 aim = mortar->GetTransform().Find("Aim")->Position();
    const Vec3 raised = mortar->GetTransform().Find("Raised")->Position();

    // With the gun at (1, 2.5, 0) and the aim at (3, 1, 10), the middle is (2, 1.75, 5) and the
    // offset lifts it to (2, 5.75, 5). The gun lies on the body's turning axis, so the body's turn
    // does not shift this point.
    EXPECT_THAT(raised, IsNear((gun + aim) * 0.5f + Vec3(0, 4, 0)));
    EXPECT_THAT(mortar->GetTransform().Find("Gun")->Forward(), IsNear(engine::Normalized(raised - gun)));
    const Vec3 flat = mortar->GetTransform().Find("Body")->Forward();
    EXPECT_NEAR(flat.y, 0, 1e-5f);
}

TEST_F(WeaponMountsTest, TurretRecoilsKickEachBarrelsModelInTurnAndCutEachOtherOff) {
    const Ref<GunController> gun = SpawnRecoilingGun("TurretRecoilAnimation");
    RunFrames();
    Stats(*gun)[StatType::ShootRate] = 0.1f;
    // The test table's 3 rounds would not cover four shots, and its reload of 2.5 s is longer than
    // the 2 s waited for below.
    Stats(*gun)[StatType::Ammo] = 100;
    gun->SetDefaultStats();
    SpawnStandingEnemy({0, 0, 12});
    std::vector<int> kicked;
    // The event passes the index of the barrel, so the list keeps the firing order.
    gun->GetComponent<SpreadController>()->OnGetDirection.Subscribe(engine::Lifetime::Forever(),
                                                                    [&kicked](int index) { kicked.push_back(index); });

    // Each kick lasts 0.25 s and a new one comes every 0.1 s: the models never get all the way back.
    ASSERT_TRUE(AdvanceUntil([&] { return kicked.size() == 4; }, 2));
    EXPECT_EQ(kicked, (std::vector<int>{0, 1, 2, 0}));
    RunFrames(2);
    EXPECT_LT(Model(*gun, 0)->LocalPosition().z, -0.1f) << "model 0 kicks back again";
    // Each of these kicks was interrupted after about 0.1 s of its 0.25 s by the next barrel's,
    // which leaves the model short of its resting z of 0.
    for (int model : {1, 2}) {
        EXPECT_LT(Model(*gun, model)->LocalPosition().z, 0) << "model " << model << " was cut off on its way back";
    }
}

TEST_F(WeaponMountsTest, ADroneRecoilTipsTheModelUpAndBack) {
    const Ref<GunController> gun = SpawnRecoilingGun("DroneRecoilAnimation");
    RunFrames();
    gun->GetComponent<DroneRecoilAnimation>()->StartRecoilAnimation(1);
    Advance(0.05f);
    // Euler angles may be reported as 330 instead of -30; DeltaAngle brings both to -30. The tip
    // is at its highest 0.05 s into the recoil.
    EXPECT_NEAR(engine::DeltaAngle(0, Model(*gun, 1)->LocalEulerAngles().x), -30, 1);
    Advance(0.15f);
    // After 0.2 s in all the model is level again. Turning a vector compares the rotation itself,
    // whichever Euler angles describe it.
    EXPECT_THAT(Model(*gun, 1)->LocalRotation() * engine::Forward, IsNear(engine::Forward));
}

TEST_F(WeaponMountsTest, TheFiringAnimationPlaysAtEveryVolleyAtThePaceOfTheStartingRate) {
    // Written out in full because the controller piece also has to carry the animator and the
    // animation controller, which SpawnPistol has no parameter for.
    const Ref<GunController> gun = SpawnGun(R"("MultiModeShootingController": {"bulletTarget": "Aim",
            "bulletPrefab": "templates/test_bullet.json", "IsCanSootOnStart": true, "weaponType": "Pistol",
            "weaponStatsManager": ".", "spreadController": "."},
            "Animator": {"controller": "models/test_gun_animator.json"},
            "GunAnimationController": {"gunController": ".", "animator": "."})",
                                            R"({"spreadBulletControllers": ["Barrel"]})",
                                            R"({"name": "Barrel", "components": {"SpreadBulletController":
                                                {"target": "Aim"}}})");
    const Ref<engine::Animator> animator = gun->GetComponent<engine::Animator>();
    RunFrames();
    EXPECT_FLOAT_EQ(animator->GetFloat("ShootRate"), 1.7f);
    // Changed only after the parameter was set from the starting rate of 1, so the check for 1.7
    // after the volley would fail if the rate were read again.
    Stats(*gun)[StatType::ShootRate] = 0.5f;
    EXPECT_TRUE(animator->IsInState("Idle"));

    SpawnStandingEnemy({0, 0, 12});
    ASSERT_TRUE(AdvanceUntil([&] { return !Bullets().empty(); }, 2));
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Shoot"));
    EXPECT_FLOAT_EQ(animator->GetFloat("ShootRate"), 1.7f) << "set once";

    // Switched off, it no longer follows the volleys.
    gun->GetComponent<GunAnimationController>()->SetEnabled(false);
    // Nothing in the asset leads from Shoot back to Idle, so the test does it by hand; a volley
    // that still reached the animator would then show as Shoot.
    animator->Play("Idle");
    Advance(1.2f);
    // Shows that the gun did fire again in the meantime; without it, Idle could simply mean that
    // there was no volley.
    EXPECT_GE(Bullets().size(), 2u);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
