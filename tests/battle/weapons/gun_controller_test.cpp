/*
 * Measures when a gun fires, how it spends its magazine, where it aims and which enemies it keeps
 * listed. Enemies that come into range are listed; the gun moves its aim point toward the head of
 * that list at each physics step, while separate timed passes fire, reload or wait out a pause.
 * The firing tests therefore compare times after the first volley, and the aiming tests run frames
 * as long as one physics step so that they can count steps.
 */
#include "battle/weapons/gun_controller.h"

#include "battle/hud/weapon_reaload_panel_ui.h"
#include "battle/stats/weapon_stats_manager.h"
#include "engine/core/clock.h"
#include "engine/physics/sphere_collider.h"
#include "weapon_field.h"

namespace {

using engine::Ref;
using engine::Vec3;

/// Frames of one physics step each.
constexpr float StepFrame = 0.02f;

class GunControllerTest : public WeaponField {
protected:
    static Ref<engine::Transform> AimOf(const GunController& gun) { return gun.GetTransform().Find("Aim"); }

    // The two points must differ, as a vector of length zero has no direction to normalise.
    static Vec3 Toward(Vec3 from, Vec3 to) { return engine::Normalized(to - from); }
};

TEST_F(GunControllerTest, FiresEachShootRateEmptiesTheMagazineAndReloadsOnTheGauge) {
    // Ammo 3, ShootRate 1, ReloadTime 2.5.
    const Ref<GunController> gun = SpawnPistol();
    RecordVolleys(*gun);
    SpawnStandingEnemy({0, 0, 12});
    ASSERT_TRUE(AdvanceUntil([&] { return !volleys.empty(); }, 2));
    const double first = volleys[0];
    EXPECT_EQ(gun->Ammo(), 2);

    // The pass after the third volley finds the magazine empty: it refills it and starts the reload, and fires nothing.
    Advance(3.2f);
    EXPECT_FALSE(gun->IsCanShoot());
    // The magazine is refilled when the reload starts, not when it ends, so a full count does not
    // mean that the gun can fire; IsCanShoot tells that.
    EXPECT_EQ(gun->Ammo(), 3);
    const auto panels = engine::FindObject("BattleUI")->GetComponentsInChildren<WeaponRealoadPanelUI>(true);
    ASSERT_FALSE(panels.empty());
    EXPECT_TRUE(std::ranges::any_of(panels, [](const auto& panel) { return panel->WeaponType() == Weapon::Pistol; }))
        << "the reload shows on the HUD's gauge";

    // This leads to 5.7 s after the first volley, past the end of the reload and still before the
    // next pass.
    Advance(2.5f);
    EXPECT_TRUE(gun->IsCanShoot()) << "the reload ended at 5.5 s";
    ASSERT_TRUE(AdvanceUntil([&] { return volleys.size() == 4; }, 1));
    // Volleys come at 0, 1 and 2 s. The pass at 3 s starts the reload of 2.5 s, which ends at 5.5
    // s, and the fourth volley waits for the pass at 6 s.
    const std::vector<double> expected = {0, 1, 2, 6};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(volleys[i] - first, expected[i], 0.05) << "volley " << i;
}

TEST_F(GunControllerTest, TheMagazineHoldsTheAmmoStatTruncated) {
    struct Case {
        float ammo;
        int volleys;  ///< Before the first reload ends.
    };
    // An Ammo of 2.9 gives two rounds. One of 0.5 gives none, so that gun goes into its reload
    // without having fired.
    const Case cases[] = {{3, 3}, {2.9f, 2}, {0.5f, 0}};
    std::vector<Ref<GunController>> guns;
    std::vector<int> counts(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        guns.push_back(SpawnPistol());
        Stats(*guns[i])[StatType::Ammo] = cases[i].ammo;
        // The reload outlasts the 6 s of the test, so the counts cover the first magazine alone.
        // At one volley a second, that time would allow more volleys than any row expects.
        Stats(*guns[i])[StatType::ReloadTime] = 100;
        guns[i]->OnGunSoot.Subscribe(engine::Lifetime::Forever(), [&counts, i] { ++counts[i]; });
    }
    SpawnStandingEnemy({0, 0, 12});

    Advance(6);

    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(counts[i], cases[i].volleys) << "Ammo " << cases[i].ammo;
        EXPECT_FALSE(guns[i]->IsCanShoot()) << "Ammo " << cases[i].ammo << " is reloading";
    }
}

TEST_F(GunControllerTest, APauseHoldsTheNextVolleyUntilTheFirstPollAfterIt) {
    const Ref<GunController> gun = SpawnPistol();
    RecordVolleys(*gun);
    SpawnStandingEnemy({0, 0, 12});
    ASSERT_TRUE(AdvanceUntil([&] { return !volleys.empty(); }, 2));
    const double first = volleys[0];

    Advance(0.3f);
    // The pause lasts from 0.3 s to 2.2 s after the first volley. The volley due at 1 s is not
    // made up at the moment of resuming, but comes with the next half-second poll.
    pause->SetPause(true);
    Advance(1.9f);
    EXPECT_EQ(volleys.size(), 1u);
    pause->SetPause(false);
    ASSERT_TRUE(AdvanceUntil([&] { return volleys.size() == 2; }, 2));

    // Passes at 1, 1.5 and 2 s find the pause; the one at 2.5 s fires.
    EXPECT_NEAR(volleys[1] - first, 2.5, 0.05);
}

TEST_F(GunControllerTest, AimsAtTheClosestListedEnemyAtMostAimSpeedAStep) {
    const Ref<GunController> gun = SpawnPistol(false);
    SpawnStandingEnemy({-2, 0, 14});
    const Ref<EnemyController> near = SpawnStandingEnemy({3, 0, 8});
    RunFrames(2, StepFrame);
    ASSERT_EQ(gun->Enemies().size(), 2u);
    // The nearer enemy was spawned second, so the head of the list goes by distance and not by
    // order of arrival.
    EXPECT_EQ(gun->Enemies().front(), near);

    const Ref<engine::Transform> aim = AimOf(*gun);
    const Vec3 before = aim->Position();
    RunFrames(1, StepFrame);
    const Vec3 target = near->WeaponTarget()->Position();
    // One step of 0.02 s moves the aim point by 0.2 m, which is 10 m a second.
    EXPECT_NEAR(glm::distance(before, aim->Position()), 0.2f, 1e-4f);
    EXPECT_THAT(Toward(before, aim->Position()), IsNear(Toward(before, target)));

    // The distance is a limit for each step, so the last step is shorter and the point does not
    // swing past its target.
    ASSERT_TRUE(AdvanceUntil([&] { return glm::distance(aim->Position(), target) < 1e-4f; }, 3))
        << "it lands on the target point";
    RunFrames(5, StepFrame);
    EXPECT_THAT(aim->Position(), IsNear(near->WeaponTarget()->Position()));
}

TEST_F(GunControllerTest, DeadEnemiesAtTheHeadAreDroppedOneAStep) {
    const Ref<GunController> gun = SpawnPistol(false);
    const Ref<EnemyController> first = SpawnStandingEnemy({0, 0, 8});
    const Ref<EnemyController> second = SpawnStandingEnemy({-3, 0, 10});
    const Ref<EnemyController> third = SpawnStandingEnemy({3, 0, 14});
    RunFrames(3, StepFrame);
    ASSERT_EQ(gun->Enemies().size(), 3u);
    // Both deaths happen before the next step, yet a step takes one dead enemy off the head. The
    // first step leaves the second enemy, dead as it is, as the target, and the step after that
    // reaches the living one.
    first->Kill();
    second->Kill();

    const Ref<engine::Transform> aim = AimOf(*gun);
    const Vec3 before = aim->Position();
    RunFrames(1, StepFrame);
    ASSERT_EQ(gun->Enemies().size(), 2u);
    EXPECT_EQ(gun->Enemies().front(), second);
    EXPECT_THAT(Toward(before, aim->Position()), IsNear(Toward(before, second->WeaponTarget()->Position())))
        << "in the step between, it aims at the second dead enemy";

    RunFrames(1, StepFrame);
    ASSERT_EQ(gun->Enemies().size(), 1u);
    EXPECT_EQ(gun->Enemies().front(), third);
}

TEST_F(GunControllerTest, AnEnemyIsListedAtEachEntryAndStaysListedOutOfRange) {
    const Ref<GunController> gun = SpawnPistol(false);
    const Ref<EnemyController> enemy = SpawnStandingEnemy({0, 0, 10});
    RunFrames(2, StepFrame);
    ASSERT_EQ(gun->Enemies().size(), 1u);

    const Ref<engine::SphereCollider> body = enemy->GetComponent<engine::SphereCollider>();
    // Switching the collider off and on again makes the enemy enter the range a second time
    // without moving it.
    body->SetEnabled(false);
    RunFrames(2, StepFrame);
    body->SetEnabled(true);
    RunFrames(2, StepFrame);
    EXPECT_EQ(gun->Enemies().size(), 2u) << "a second entry lists it again";

    gun->GetTransform().SetPosition({0, 2, -100});
    Advance(1);
    EXPECT_EQ(gun->Enemies().size(), 2u) << "leaving the range drops nothing";

    // The dead enemy fills two entries, and with one dropped a step it takes two steps to clear
    // the list.
    enemy->Kill();
    RunFrames(1, StepFrame);
    EXPECT_EQ(gun->Enemies().size(), 1u);
    RunFrames(1, StepFrame);
    EXPECT_TRUE(gun->Enemies().empty());
}

}  // namespace
