// Heap allocations on the paths that run every frame or with every shot.

#include "helpers/routines/coroutine_item.h"
#include "helpers/routines/coroutine_template.h"
#include "pooling/pool_test_fixture.h"
#include "support/allocation_counter.h"

namespace Pooling {
namespace {

using engine::Ref;

TEST_F(PoolTest, SpawningAndDespawningStoredCopiesAllocatesNothing) {
    LoadScene(R"({"Preload": 4})");
    std::vector<Ref<Bullet>> out;
    // Once: the lists and the parents' child lists reach their size, and the copies have their first frame.
    for (int i = 0; i < 4; ++i) out.push_back(pools->Spawn(bullet, engine::Vec3(i), engine::NoRotation));
    RunFrames(2);
    for (const Ref<Bullet>& copy : out) pools->Despawn(copy);
    // The first returns are made outside the count as well, so both directions of the pool have
    // run once before it starts.
    RunFrames(1);

    const size_t counted = AllocationsIn([&] {
        for (int round = 0; round < 100; ++round) {
            for (Ref<Bullet>& copy : out) copy = pools->Spawn(bullet, engine::Vec3(round), engine::NoRotation);
            for (const Ref<Bullet>& copy : out) pools->Despawn(copy);
        }
    });

    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(BulletPool()->TotalItems().size(), 4u);
    // One spawn in the warm-up and one in each of the 100 rounds: the same four copies go round,
    // so no round made a new one.
    EXPECT_EQ(out.front()->spawns, 101);
    EXPECT_GT(AllocationsIn([&] { pools->SpawnAndDespawnInTime(bullet, 1, {}, engine::NoRotation); }), 0u)
        << "a delayed return starts a routine, and the count sees it";
}

class RoutineAllocationTest : public EngineTest {};

TEST_F(RoutineAllocationTest, AnInterpolationAllocatesNothingPerFrame) {
    float value = 0;
    engine::Ref<engine::Component> host = engine::Object::Create("Host")->GetTransform();
    const auto step = [&value](float k) { value = k; };
    Varnel::Helpers::CoroutineItem::Create(host, Varnel::Helpers::CoroutineTemplate::Base(10, 0.f, 100.f, step));
    // Starting the routine may allocate, so two frames pass before the count begins.
    RunFrames(2);

    const size_t counted = AllocationsIn([&] { RunFrames(120); });

    EXPECT_EQ(counted, 0u);
    // The 2 frames before the count and the 120 in it make 122, at 60 a second 2.033 seconds of
    // the 10, so the value stands near 20.33. Without this check a routine that never ran would
    // also count no allocations.
    EXPECT_NEAR(value, 100.f * 122 / 60 / 10, 0.01f) << "the interpolation ran";
}

}  // namespace
}  // namespace Pooling
