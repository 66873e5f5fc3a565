/*
 * Follows a volley from the Multishot stat to the bullets in the scene. Each
 * SpreadBulletController turns the stat into a fan of directions, the SpreadController decides
 * which barrels take part and announces their indices, and the gun makes one bullet for each
 * direction at the cost of one round for the whole volley. The mortar uses the same barrels but
 * gives its shots a curved path in place of a straight flight. Stats are changed after the gun has
 * been spawned, so the tests also show which values are read afresh.
 */
#include "battle/weapons/spread_controller.h"

#include <fmt/format.h>

#include "battle/weapons/spread_bullet_controller.h"
#include "weapon_field.h"

namespace {

using engine::Ref;
using engine::Vec3;

class SpreadControllerTest : public WeaponField {
protected:
    /// A weapon with `count` barrels side by side, 1 m apart, each with a fan of `shootAngle` turned by `offset`, and
    /// a gun model beneath each.
    Ref<GunController> SpawnBarrels(int count, bool sequential, float shootAngle = 0.5f, float offset = 0) {
        // Barrel i stands at x = i - 1, so three barrels lie at -1, 0 and 1. The order of the
        // names sets the index that OnGetDirection reports.
        std::string barrels, names;
        for (int i = 0; i < count; ++i) {
            barrels += fmt::format(R"({}{{"name": "Barrel{}", "position": [{}, 0, 0.5],
                "components": {{"SpreadBulletController": {{"target": "Aim", "shootAngle": {}, "shootAngleOffset": {}}}}},
                "children": [{{"name": "Model{}"}}]}})",
                                   i ? "," : "", i, i - 1, shootAngle, offset, i);
            names += fmt::format(R"({}"Barrel{}")", i ? "," : "", i);
        }
        return SpawnGun(
            R"("MultiModeShootingController": {"bulletTarget": "Aim",
                           "bulletPrefab": "templates/test_bullet.json", "IsCanSootOnStart": true,
                           "weaponType": "Shotgun", "weaponStatsManager": ".", "spreadController": "."})",
            fmt::format(R"({{"fireSequentually": {}, "spreadBulletControllers": [{}]}})", sequential, names), barrels);
    }

    static Ref<SpreadController> Spread(const GunController& gun) { return gun.GetComponent<SpreadController>(); }
    static Ref<SpreadBulletController> Barrel(const GunController& gun, int index) {
        return gun.GetTransform().Find(fmt::format("Barrel{}", index))->RequireComponent<SpreadBulletController>();
    }
};

TEST_F(SpreadControllerTest, AFanSpreadsTheTruncatedMultishotEvenlyAcrossTwiceTheHalfAngle) {
    struct Case {
        float multishot;
        float shootAngle;
        float offset;
        std::vector<float> angles;  ///< Degrees about the barrel's up axis from its forward axis.
    };
    // shootAngle is the cosine of the half angle: 0.5 gives 60 degrees, 0 gives 90 and 1 gives
    // none. Three shots over twice 60 degrees lie 120 / 2 = 60 apart, and 2.7 is cut to two shots
    // at the edges. The offset turns a whole fan, as from -60, 0, 60 to 30, 90, 150, but leaves a
    // single shot straight ahead.
    const Case cases[] = {
        {1, 0.5f, 0, {0}},          {1, 0, 40, {0}},         {3, 0.5f, 0, {-60, 0, 60}},
        {2.7f, 0.5f, 0, {-60, 60}}, {0.5f, 0.5f, 0, {}},     {3, 0.5f, 90, {30, 90, 150}},
        {3, 0, 0, {-90, 0, 90}},    {4, 1, 0, {0, 0, 0, 0}},
    };
    for (const Case& row : cases) {
        const Ref<GunController> gun = SpawnBarrels(1, false, row.shootAngle, row.offset);
        RunFrames();
        Stats(*gun)[StatType::Multishot] = row.multishot;
        const Ref<SpreadBulletController> barrel = Barrel(*gun, 0);
        // Any heading will do: the fan is about the barrel's own axes.
        barrel->GetTransform().SetEulerAngles({0, 35, 0});
        const Vec3 forward = barrel->GetTransform().Forward();

        // The stat was changed after the gun's first frames, so the directions must come from its
        // present value and not from one kept since the start.
        barrel->UpdateDirections();

        const std::vector<Vec3>& directions = barrel->ShootDirections();
        const std::string name =
            fmt::format("Multishot {}, angle {}, offset {}", row.multishot, row.shootAngle, row.offset);
        ASSERT_EQ(directions.size(), row.angles.size()) << name;
        for (size_t i = 0; i < directions.size(); ++i) {
            // Turning about the world's up axis is the same as turning about the barrel's own
            // here, because the barrel was turned about that axis alone.
            EXPECT_THAT(directions[i], IsNear(engine::AngleAxis(row.angles[i], engine::Up) * forward))
                << name << ", direction " << i;
        }
        // Removes the gun before the next row adds its own at the same place.
        gun->GetObject().Destroy();
    }
}

TEST_F(SpreadControllerTest, AllBarrelsFireTogetherFollowingTheAimAndAVolleyCostsOneRound) {
    const Ref<GunController> gun = SpawnBarrels(2, false);
    std::vector<int> fired;
    Spread(*gun)->OnGetDirection.Subscribe(engine::Lifetime::Forever(),
                                           [&fired](int index) { fired.push_back(index); });
    RunFrames();
    Stats(*gun)[StatType::Multishot] = 3;
    // The enemy stands off to the side, so the barrels have to turn toward the aim point for the
    // check of the middle shots to hold.
    SpawnStandingEnemy({4, 0, 12});
    ASSERT_TRUE(AdvanceUntil([&] { return !Bullets().empty(); }, 2));

    const std::vector<Ref<TestBullet>> bullets = Bullets();
    // Two barrels with three shots each give six bullets, while the magazine goes down by one
    // round, from 3 to 2.
    ASSERT_EQ(bullets.size(), 6u);
    EXPECT_EQ(gun->Ammo(), 2);
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
    const Vec3 aim = gun->GetTransform().Find("Aim")->Position();
    for (int barrel = 0; barrel < 2; ++barrel) {
        const Vec3 muzzle = Barrel(*gun, barrel)->GetTransform().Position();
        // Counts the bullets still within a millimetre of this muzzle. The barrels are 1 m apart,
        // so no bullet can be counted for both.
        const int atMuzzle = static_cast<int>(std::ranges::count_if(bullets, [&](const auto& bullet) {
            return glm::distance(bullet->GetTransform().Position(), muzzle) < 1e-3f;
        }));
        EXPECT_EQ(atMuzzle, 3) << "barrel " << barrel;
        // The middle shot of each fan goes along the barrel, which looks at the aim point.
        const Vec3 along = engine::Normalized(aim - muzzle);
        EXPECT_TRUE(std::ranges::any_of(
            bullets, [&](const auto& bullet) { return glm::distance(bullet->direction, along) < 0.02f; }))
            << "barrel " << barrel;
    }
    for (const Ref<TestBullet>& bullet : bullets) {
        EXPECT_EQ(bullet->initializeCount, 1);
        // The value was recorded during Initialize, so the gun has to set the damage before that
        // call.
        EXPECT_EQ(bullet->damageAtInitialize, 7);
        EXPECT_NEAR(glm::length(bullet->direction), 1, 1e-5f);
    }
}

TEST_F(SpreadControllerTest, SequentialBarrelsTakeTurnsAndWrapRound) {
    const Ref<GunController> gun = SpawnBarrels(3, true);
    std::vector<int> fired;
    Spread(*gun)->OnGetDirection.Subscribe(engine::Lifetime::Forever(),
                                           [&fired](int index) { fired.push_back(index); });
    RunFrames();
    Stats(*gun)[StatType::Ammo] = 10;
    // Takes the raised Ammo stat into the magazine of a gun that is already running. With the
    // usual three rounds, a reload would come before the fourth volley.
    gun->SetDefaultStats();
    SpawnStandingEnemy({0, 0, 12});

    // The count is taken before each wait, so every volley has to add exactly one bullet. The
    // fourth one shows the return to barrel 0.
    while (fired.size() < 4) {
        const size_t before = Bullets().size();
        ASSERT_TRUE(AdvanceUntil([&] { return Bullets().size() > before; }, 2));
        ASSERT_EQ(Bullets().size(), before + 1) << "one barrel a volley";
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 0}));
    std::vector<float> xs;
    for (const Ref<TestBullet>& bullet : Bullets()) xs.push_back(bullet->GetTransform().Position().x);
    std::ranges::sort(xs);
    // Barrel 0 at x = -1 fired twice and the other two once each. Sorting makes the check
    // independent of the order in which the bullets are found.
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-3f), std::vector<float>{-1, -1, 0, 1}));
}

TEST_F(SpreadControllerTest, WithoutAMultishotStatAVolleyFiresNothingButStillCostsARound) {
    const Ref<GunController> gun = SpawnBarrels(1, false);
    int volleys = 0;
    gun->OnGunSoot.Subscribe(engine::Lifetime::Forever(), [&volleys] { ++volleys; });
    RunFrames();
    // Removes the stat altogether, which unlike a low value is reported as an error; the volley is
    // still announced and paid for.
    Stats(*gun).erase(StatType::Multishot);
    SpawnStandingEnemy({0, 0, 12});

    ASSERT_TRUE(AdvanceUntil([&] { return volleys == 1; }, 2));

    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(gun->Ammo(), 2);
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), testing::Contains("State Manager doesn't have \"Multishot\" stat"));
}

class MortarShootingTest : public WeaponField {
protected:
    // The bullet is the name of a template without folder and ending, and the points are a JSON
    // list of object names that goes into the text as it stands.
    std::string Mortar(const std::string& bullet, const std::string& points) {
        return fmt::format(R"("MortarShootingController": {{"bulletTarget": "Aim",
            "bulletPrefab": "templates/{}.json", "IsCanSootOnStart": true, "weaponType": "Mortar",
            "weaponStatsManager": ".", "spreadController": ".", "points": {}}})",
                           bullet, points);
    }
    static constexpr const char* OneBarrel = R"({"spreadBulletControllers": ["Barrel"]})";
    // Two neighbouring objects without brackets around them, meant to be put into the gun's list
    // of children.
    static constexpr const char* Children = R"({"name": "Barrel", "position": [0, 0.5, 0],
        "components": {"SpreadBulletController": {"target": "Aim"}}}, {"name": "High", "position": [0, 6, 4]})";
};

TEST_F(MortarShootingTest, ShotsFollowACurveThroughTheTwoWayPointsWhereTheyStandAtTheVolley) {
    const Ref<GunController> gun = SpawnGun(Mortar("test_bullet", R"(["High", "Aim"])"), OneBarrel, Children);
    // Standing to the side, the enemy draws the aim point away from where it began, so a path
    // fixed at the start would differ from the one expected below.
    SpawnStandingEnemy({2, 0, 12});
    ASSERT_TRUE(AdvanceUntil([&] { return !Bullets().empty(); }, 2));
    const Vec3 high = gun->GetTransform().Find("High")->Position();
    const Vec3 aim = gun->GetTransform().Find("Aim")->Position();

    const Ref<TestBullet> bullet = Bullets().front();
    // The path holds world positions in the order of the list, the high point first and the aim
    // point last.
    EXPECT_THAT(bullet->path, testing::ElementsAre(IsNear(high), IsNear(aim)));
    EXPECT_EQ(bullet->pathType, engine::PathType::CatmullRom);
    // The projectile must have its path before Initialize runs, so that Initialize can already
    // make use of it.
    EXPECT_TRUE(bullet->pathedBeforeInitialize);
    EXPECT_EQ(bullet->initializeCount, 1);
    EXPECT_EQ(gun->Ammo(), 2);
}

/// A shot that flies by velocity alone.
class TestPlainBullet final : public Projectile {
public:
    void Initialize() override {}
};
// Makes the class known by its name, which the template in the next test relies on.
CONTENT_TYPE(TestPlainBullet);

TEST_F(MortarShootingTest, NeedsAPathProjectileAndTwoWayPoints) {
    engine::Content::AddFile("templates/test_plain_bullet.json", R"({"components": {"TestPlainBullet": {}}})");
    // Each of the two cases departs in one respect from the setup that works above: first the kind
    // of projectile, then the number of points. Both fail while the gun is being spawned, not at
    // its first volley.
    EXPECT_THROW(SpawnGun(Mortar("test_plain_bullet", R"(["High", "Aim"])"), OneBarrel, Children), std::exception);
    EXPECT_THROW(SpawnGun(Mortar("test_bullet", R"(["High"])"), OneBarrel, Children), std::exception);
}

}  // namespace
