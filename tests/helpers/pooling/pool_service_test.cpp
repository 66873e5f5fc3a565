/*
 * Drives the pool service through a loaded scene and checks the life of its copies. A spawn makes
 * the template's pool on first use, takes a stored copy, makes a new one or recycles one that is
 * out; a despawn puts the copy back at once or after a delay. The tests also cover capacity,
 * preload, per-template configurations, destroyed copies and bad configurations. Each test must
 * call LoadScene before it uses the service, the pools or the bullet.
 */
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "helpers/pooling/extensions.h"
#include "helpers/pooling/poolable_item_factory.h"
#include "helpers/pooling/type_serializer.h"
#include "pool_test_fixture.h"

namespace Pooling {
namespace {

using engine::Ref;
using engine::Tween;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float TwentyFps = 0.05f;

// A stored copy is listed exactly once, is inactive and hangs beneath its pool. The count of one
// also catches a copy that was returned twice.
bool IsStored(const Pool& pool, Ref<Bullet> copy) {
    return std::ranges::count(pool.StoredItems(), Ref<engine::Component>(copy)) == 1 && !copy->GetObject().IsActive() &&
           copy->GetTransform().Parent() == Ref<engine::Transform>(pool.GetTransform());
}

// This holds for copies spawned without a parent. One spawned beneath a holder is out as well, but
// would fail the last condition.
bool IsOut(const Pool& pool, Ref<Bullet> copy) {
    return std::ranges::count(pool.SpawnedItems(), Ref<engine::Component>(copy)) == 1 && copy->GetObject().IsActive() &&
           !copy->GetTransform().Parent();
}

TEST_F(PoolTest, TheFirstSpawnMakesAPoolNamedAfterTheTemplateWithItsPreload) {
    LoadScene(R"({"Preload": 3})");

    const Ref<Bullet> copy = pools->Spawn(bullet);

    const Ref<Pool> pool = BulletPool();
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->GetTransform().Parent(), Ref<engine::Transform>(service->GetTransform()));
    // The preload of 3 is made first and the spawn takes one of those copies, which leaves 2
    // stored instead of adding a fourth.
    EXPECT_EQ(pool->TotalItems().size(), 3u);
    EXPECT_EQ(pool->StoredItems().size(), 2u);
    EXPECT_TRUE(IsOut(*pool, copy));
    EXPECT_EQ(pool->TotalItems().front(), Ref<engine::Component>(copy)) << "the copy stored longest ago goes first";
    EXPECT_NE(copy, bullet);
    EXPECT_EQ(copy->spawns, 1);
    EXPECT_TRUE(copy->pools) << "copies are injected";
}

TEST_F(PoolTest, AtCapacityASpawnGivesNothingUntilACopyComesBack) {
    LoadScene(R"({"Capacity": 2})");
    const Ref<Bullet> first = pools->Spawn(bullet);
    const Ref<Bullet> second = pools->Spawn(bullet);

    // A full pool without recycling answers with an empty reference, so callers must check what
    // they get.
    EXPECT_FALSE(pools->Spawn(bullet));
    EXPECT_EQ(BulletPool()->TotalItems().size(), 2u);
    EXPECT_FALSE(pools->HasItemsToSpawn(bullet));

    pools->Despawn(second);
    EXPECT_TRUE(IsStored(*BulletPool(), second));
    EXPECT_EQ(second->despawns, 1);
    EXPECT_TRUE(pools->HasItemsToSpawn(bullet));
    // The copy just returned is the one stored copy, so the spawn has to hand out that one and
    // does not exceed the capacity.
    EXPECT_EQ(pools->Spawn(bullet), second);
    EXPECT_TRUE(first && IsOut(*BulletPool(), first));
}

TEST_F(PoolTest, ARecyclingPoolTakesBackTheCopyOutLongest) {
    LoadScene(R"({"Recycle": true})");
    const Ref<Bullet> copy = pools->Spawn(bullet);

    // No capacity is configured here, yet the pool takes back the copy that is out instead of
    // making a second one.
    EXPECT_EQ(pools->Spawn(bullet), copy);
    EXPECT_EQ(pools->Spawn(bullet), copy);

    EXPECT_EQ(BulletPool()->TotalItems().size(), 1u);
    // A forced return runs the despawn callback like a normal one: three spawns, two of which
    // first took the copy back, give 3 and 2.
    EXPECT_EQ(copy->despawns, 2);
    EXPECT_EQ(copy->spawns, 3);
    EXPECT_TRUE(IsOut(*BulletPool(), copy));
}

TEST_F(PoolTest, ADelayedDespawnWaitsInGameTimeAndASecondOneIsIgnored) {
    LoadScene(R"({})");
    const Ref<Bullet> copy = pools->Spawn(bullet);
    pools->Despawn(copy, 0.5f);

    // Nine frames of 0.05 s make 0.45 s, just short of the delay of 0.5 s. The tenth frame below
    // completes it.
    RunFrames(9, TwentyFps);
    EXPECT_TRUE(IsOut(*BulletPool(), copy));
    // While a return is pending, neither a new delay nor an immediate despawn changes it. Had the
    // second delay restarted the wait, the copy would still be out after the next frame.
    pools->Despawn(copy, 0.5f);
    pools->Despawn(copy);
    EXPECT_TRUE(IsOut(*BulletPool(), copy));

    RunFrames(1, TwentyFps);
    EXPECT_TRUE(IsStored(*BulletPool(), copy));
    EXPECT_EQ(copy->despawns, 1);

    EXPECT_EQ(pools->Spawn(bullet), copy);
    // Twenty frames are one second, twice the delay, so a leftover return would have shown itself
    // by now.
    RunFrames(20, TwentyFps);
    EXPECT_TRUE(IsOut(*BulletPool(), copy)) << "no second return was pending";
}

TEST_F(PoolTest, ARecycledCopyLosesTheReturnItsFormerUserAskedFor) {
    LoadScene(R"({"Recycle": true})");
    const Ref<Bullet> copy = pools->Spawn(bullet);
    pools->Despawn(copy, 0.5f);

    // Recycling hands the copy to a new user and must cancel the pending return, or the copy would
    // vanish from that user's hands half a second after the first request.
    EXPECT_EQ(pools->Spawn(bullet), copy);
    RunFrames(20, TwentyFps);

    EXPECT_TRUE(IsOut(*BulletPool(), copy));
    // An immediate despawn is ignored while a return is pending, so its success here also shows
    // that the old request is gone.
    pools->Despawn(copy);
    EXPECT_TRUE(IsStored(*BulletPool(), copy)) << "the new user can still give it back";
}

TEST_F(PoolTest, ACopyThatComesBackLosesTheTweensItsUserLeftRunning) {
    LoadScene(R"({"Recycle": true})");
    const Ref<Bullet> copy = pools->Spawn(bullet);
    const Tween grow = Tween::Scale(copy->GetTransform(), 3, 1);
    pools->Despawn(copy);
    // The tween would otherwise run on for a second and scale a stored copy, or the same copy in
    // its next use.
    EXPECT_FALSE(grow.IsActive());

    EXPECT_EQ(pools->Spawn(bullet), copy);
    const Tween move = Tween::Move(copy->GetTransform(), {0, 5, 0}, 1);
    // No despawn is called here; the spawn itself takes the copy back, and its tweens must end on
    // that path too.
    EXPECT_EQ(pools->Spawn(bullet), copy) << "recycled";
    EXPECT_FALSE(move.IsActive()) << "a recycled copy comes back clean as well";
}

TEST_F(PoolTest, ACopyThatOtherCodeDestroysIsForgottenAndFreesItsPlace) {
    LoadScene(R"({"Capacity": 2})");
    const Ref<Bullet> stored = pools->Spawn(bullet);
    const Ref<Bullet> out = pools->Spawn(bullet);
    // One copy is stored and the other out when they are destroyed, so both lists of the pool have
    // to drop a dead entry.
    pools->Despawn(stored);
    stored->GetObject().Destroy();
    out->GetObject().Destroy();
    RunFrames(1);
    // Returning a copy that is already destroyed must neither fail nor put a dead entry among the
    // stored items.
    pools->Despawn(out);

    // The answer tells whether a copy is stored, not whether there is room: it is false here
    // although both places are free and the next two spawns succeed.
    EXPECT_FALSE(pools->HasItemsToSpawn(bullet));
    const Ref<Bullet> first = pools->Spawn(bullet);
    const Ref<Bullet> second = pools->Spawn(bullet);

    ASSERT_TRUE(first && second);
    EXPECT_TRUE(IsOut(*BulletPool(), first) && IsOut(*BulletPool(), second));
    // The dead copies no longer count towards the capacity of 2, but the two new ones do, so a
    // third spawn fails.
    EXPECT_FALSE(pools->Spawn(bullet));
    EXPECT_EQ(BulletPool()->TotalItems().size(), 2u);
}

TEST_F(PoolTest, HasItemsToSpawnMakesTheTemplatesPoolWithItsPreload) {
    for (const auto& [preload, expected] : {std::pair{0, false}, {2, true}}) {
        // Doubled braces are how fmt writes a single brace, so the first round loads {"Preload":
        // 0}.
        LoadScene(fmt::format(R"({{"Preload": {}}})", preload));

        // The question itself creates the pool and fills it, which is why the preload decides the
        // answer: 0 copies give false, 2 give true.
        EXPECT_EQ(pools->HasItemsToSpawn(bullet), expected) << "preload " << preload;
        ASSERT_TRUE(BulletPool());
        EXPECT_EQ(BulletPool()->StoredItems().size(), static_cast<size_t>(preload));
        // The next round needs a fresh launch, so that the pool made in this one does not answer
        // for it.
        Relaunch();
    }
}

TEST_F(PoolTest, ATemplatesOwnConfigurationWinsAndInitializeMakesItsPool) {
    // The entry names the same template file that LoadScene registers and loads as the bullet.
    LoadScene(R"({"Preload": 5})", R"([{"_prefab": "templates/bullet.json", "Preload": 1, "Capacity": 2}])");

    service->Initialize();
    ASSERT_TRUE(BulletPool());
    // One stored copy shows that the template's own preload of 1 was used, not the default 5,
    // before anything was spawned.
    EXPECT_EQ(BulletPool()->StoredItems().size(), 1u);

    EXPECT_TRUE(pools->Spawn(bullet));
    EXPECT_TRUE(pools->Spawn(bullet));
    // The capacity comes from the same entry: the preloaded copy and one new copy fill the 2
    // places.
    EXPECT_FALSE(pools->Spawn(bullet));
}

TEST_F(PoolTest, TheSpawnFormsPlaceTheCopy) {
    LoadScene(R"({})");
    const Ref<engine::Object> holder = engine::Object::Create("Holder");
    holder->GetTransform().SetPosition(Vec3(10, 0, 0));
    const engine::Quat turn = engine::AngleAxis(90, engine::Up);

    const Ref<Bullet> kept = pools->Spawn(bullet, Vec3(1, 2, 3), turn);
    EXPECT_THAT(kept->GetTransform().Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_FALSE(kept->GetTransform().Parent());

    // With a parent, the position given is still a world position. The holder stands at x = 10, so
    // the local x becomes 1 - 10 = -9.
    const Ref<Bullet> beneath = pools->Spawn(bullet, Vec3(1, 2, 3), turn, holder->GetTransform());
    EXPECT_THAT(beneath->GetTransform().Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(beneath->GetTransform().LocalPosition(), IsNear(Vec3(-9, 2, 3)));

    // A copy that was last out at (1, 2, 3) keeps that as its local position under the new parent.
    pools->Despawn(kept);
    const Ref<Bullet> local = pools->Spawn(bullet, holder->GetTransform());
    // The other copy is still out beneath the holder, so the one returned last is the one
    // available.
    EXPECT_EQ(local, kept);
    EXPECT_THAT(local->GetTransform().Position(), IsNear(Vec3(11, 2, 3)));
}

TEST_F(PoolTest, SpawnAndDespawnInTimeGivesTheCopyBackByItself) {
    LoadScene(R"({})");
    const Ref<Bullet> copy = pools->SpawnAndDespawnInTime(bullet, 2, Vec3(0, 1, 0), engine::NoRotation);

    // 39 frames of 0.05 s make 1.95 s, and the fortieth reaches the 2 s asked for.
    RunFrames(39, TwentyFps);
    EXPECT_TRUE(IsOut(*BulletPool(), copy));
    RunFrames(1, TwentyFps);
    EXPECT_TRUE(IsStored(*BulletPool(), copy));
}

TEST_F(PoolTest, ADespawnOfACopyFromElsewhereIsIgnored) {
    LoadScene(R"({})");
    // This copy is made from the same template but past the service, so no pool lists it.
    const Ref<Bullet> stranger = engine::Instantiate(bullet);

    pools->Despawn(stranger);

    EXPECT_TRUE(stranger->GetObject().IsActive());
    // The ignored despawn does not create a pool for the template either.
    EXPECT_FALSE(BulletPool());
}

TEST_F(PoolTest, FactoriesAreNamedByTheirRegisteredClass) {
    EXPECT_EQ(TypeSerializer::Serialize(typeid(PoolableItemFactory)), "PoolableItemFactory");
    EXPECT_EQ(TypeSerializer::Deserialize("PoolableItemFactory")->type, &typeid(PoolableItemFactory));
    // An unknown name gives a null pointer instead of an exception, so a caller has to check
    // before it reads the type.
    EXPECT_EQ(TypeSerializer::Deserialize("NoSuchFactory"), nullptr);

    std::vector<std::string_view> factories;
    for (const engine::ContentType* type : Extensions::GetTypesImplementingInterface<IPoolableItemFactory>()) {
        factories.push_back(type->name);
    }
    EXPECT_THAT(factories, ElementsAre("PoolableItemFactory"));
}

TEST_F(PoolTest, AConfigurationWithoutAFactoryOrATemplateFailsTheLoad) {
    engine::Content::AddFile("templates/bare.json", R"({"name": "Bare"})");
    int files = 0;
    for (const auto& [service, problem] : {
             // Bullet is a registered class, but not a factory, so being registered is not enough.
             std::pair{R"({"_defaultPoolConfig": {"FactoryTypeSerialized": "Bullet"}})",
                       "not a registered item factory"},
             {R"({"_defaultPoolConfig": {}, "_poolConfigs": [{"Capacity": 2}]})", "an entry has no _prefab"},
             {R"({"_defaultPoolConfig": {"_prefab": "templates/bare.json"}})", "no component to hand out"},
         }) {
        // Each case gets its own file name, so that no case can meet a template loaded for
        // another.
        const std::string file = fmt::format("templates/service{}.json", ++files);
        engine::Content::AddFile(file, fmt::format(R"({{"components": {{"PoolService": {}}}}})", service));
        try {
            engine::Content::LoadTemplate(file);
            // This line is reached when the load does not throw, and makes the missing error a
            // failure of the test.
            ADD_FAILURE() << "loaded " << service;
        } catch (const engine::ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(problem));
        }
    }
}

}  // namespace
}  // namespace Pooling
