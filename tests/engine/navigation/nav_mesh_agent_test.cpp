/*
 * Walks agents over a small arena and checks where they end up, how far they still have to go and
 * how close they come to each other. Each test first loads a scene and runs a frame, because
 * destinations, warps and moves are judged against the mesh that the scene bakes. It then spawns
 * its agents, gives them orders and advances the game before it measures. Heights are mostly
 * flattened away, so that the checks concern the way across the ground.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::FloatEq;
using testing::Pointwise;

class NavMeshAgentTest : public EngineTest {
protected:
    /// A 20 m square of ground with a wall of 6 by 1 m across its middle, loaded as a scene, which bakes the mesh.
    void LoadArena() {
        // The ground's top lies at y = 0, since its centre is at -0.5 and it is 1 m thick. The
        // block stands on it, from -3 to 3 along x and from -0.5 to 0.5 along z; InsideBlock
        // repeats these bounds and must change with them.
        Content::AddFile("scenes/arena.json", R"({"children": [
            {"name": "Ground", "tag": "Ground", "position": [0, -0.5, 0],
             "components": {"BoxCollider": {"size": [20, 1, 20]}}},
            {"name": "Block", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [6, 2, 1]}}}]})");
        Scenes::Load("arena");
        RunFrames();
    }

    Ref<NavMeshAgent> SpawnWalker(Vec3 position, const std::string& fields = "") {
        // Doubled braces are fmt's escape for single ones. The fields land inside the component's
        // own braces, so an empty string leaves the agent at its defaults.
        return Spawn(fmt::format(R"({{"name": "Walker", "position": [{}, {}, {}],
            "components": {{"NavMeshAgent": {{{}}}}}}})",
                                 position.x, position.y, position.z, fields))
            ->RequireComponent<NavMeshAgent>();
    }

    static Vec3 Flat(Vec3 point) { return {point.x, 0, point.z}; }

    static bool InsideBlock(Vec3 point) { return std::abs(point.x) < 3 && std::abs(point.z) < 0.5f; }
};

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleToItsDestination) {
    LoadArena();
    ASSERT_TRUE(NavMesh::IsBaked());
    const Ref<NavMeshAgent> walker = SpawnWalker({0, 0, -5});
    ASSERT_TRUE(walker->SetDestination({0, 0, 5}));
    // The shortest way round runs by (3, -0.5) and (3, 0.5) and measures about 5.4 + 1 + 5.4 =
    // 11.8 m, so the bound of 10.5 leaves room for corners cut a little differently.
    RunFrames();
    // The path bends round an end of the block, so it is longer than the straight 10 m.
    EXPECT_GT(walker->RemainingDistance(), 10.5f);

    // Once set, the flag stays set, so one sample inside the block is enough to fail the test even
    // though the walker has long left it on arrival.
    bool crossedBlock = false;
    const bool arrived = AdvanceUntil([&] {
        crossedBlock = crossedBlock || InsideBlock(walker->GetTransform().Position());
        return walker->RemainingDistance() < 0.1f;
    });

    EXPECT_TRUE(arrived);
    EXPECT_FALSE(crossedBlock);
    EXPECT_LT(glm::distance(Flat(walker->GetTransform().Position()), Vec3(0, 0, 5)), 0.15f);
    EXPECT_NEAR(walker->GetTransform().Position().y, 0, 0.02f);
}

TEST_F(NavMeshAgentTest, AHaltedAgentStaysHaltedWhenGivenADestinationAndResumesLater) {
    LoadArena();
    // The line x = -6 passes the block, which ends at x = -3, so this walk is straight and its
    // progress can be read from z alone.
    const Ref<NavMeshAgent> walker = SpawnWalker({-6, 0, -5}, R"("isStopped": true, "angularSpeed": 720)");
    walker->SetDestination({-6, 0, 5});
    Advance(1);
    EXPECT_THAT(Flat(walker->GetTransform().Position()), IsNear(Vec3(-6, 0, -5)));

    walker->SetStopped(false);
    Advance(1);
    const float walked = walker->GetTransform().Position().z + 5;
    EXPECT_GT(walked, 2);

    walker->SetStopped(true);
    walker->SetDestination({-6, 0, -5});
    Advance(1);
    // Read a second after the halt, so that any slowing down is over and the next second must show
    // no movement at all.
    const Vec3 halted = walker->GetTransform().Position();
    Advance(1);
    EXPECT_THAT(walker->GetTransform().Position(), IsNear(halted));
    EXPECT_LT(glm::length(walker->Velocity()), 0.01f);

    walker->SetStopped(false);
    EXPECT_TRUE(AdvanceUntil([&] { return walker->GetTransform().Position().z < -4.9f; }));
    EXPECT_THAT(walker->GetTransform().Forward(), IsNear(Vec3(0, 0, -1)));
}

TEST_F(NavMeshAgentTest, SpeedNeverGoesBelowZero) {
    LoadArena();
    const Ref<NavMeshAgent> walker = SpawnWalker({-6, 0, -5});
    // A negative speed and NaN are both kept as 0. NaN needs its own case because comparisons with
    // it are false, so a careless clamp lets it through; FloatEq would then fail, as it does not
    // match NaN.
    const float given[] = {-1, std::nanf(""), 0, 2};
    std::vector<float> kept;
    for (const float speed : given) {
        walker->SetSpeed(speed);
        kept.push_back(walker->Speed());
    }
    EXPECT_THAT(kept, Pointwise(FloatEq(), {0.f, 0.f, 0.f, 2.f}));

    // The setter turns a bad speed into 0 and the agent stays where it is, while the same value in
    // content is an error that stops the spawn.
    walker->SetSpeed(-3);
    walker->SetDestination({-6, 0, 5});
    Advance(1);
    EXPECT_THAT(Flat(walker->GetTransform().Position()), IsNear(Vec3(-6, 0, -5)));
    EXPECT_THROW(SpawnWalker({0, 0, 0}, R"("speed": -1)"), ContentError);
}

TEST_F(NavMeshAgentTest, StopsAtItsStoppingDistance) {
    LoadArena();
    const Ref<NavMeshAgent> walker = SpawnWalker({-6, 0, -5}, R"("stoppingDistance": 2)");
    walker->SetDestination({-6, 0, 5});
    Advance(6);
    // The destination is at z = 5 and the agent halts 2 m before it, at z = 3, with those 2 m
    // still counted as remaining.
    EXPECT_NEAR(walker->GetTransform().Position().z, 3, 0.3f);
    EXPECT_NEAR(walker->RemainingDistance(), 2, 0.3f);
}

TEST_F(NavMeshAgentTest, AgentsKeepApartAtACrowdedDestination) {
    LoadArena();
    std::vector<Ref<NavMeshAgent>> walkers;
    // Six agents start 1.5 m apart, from x = -8 to x = -0.5, and are sent to one and the same
    // point, so they cannot all stand on it.
    for (int i = 0; i < 6; ++i) {
        walkers.push_back(SpawnWalker({-8 + i * 1.5f, 0, -6}));
        walkers.back()->SetDestination({-6, 0, 6});
    }
    Advance(8);
    for (size_t i = 0; i < walkers.size(); ++i) {
        // Starting at i + 1 compares each pair once, 15 pairs for 6 agents, and no agent with
        // itself.
        for (size_t j = i + 1; j < walkers.size(); ++j) {
            const float apart =
                glm::distance(walkers[i]->GetTransform().Position(), walkers[j]->GetTransform().Position());
            EXPECT_GT(apart, 0.6f) << i << " and " << j;
        }
    }
}

TEST_F(NavMeshAgentTest, WarpAndMoveStayOnTheMesh) {
    LoadArena();
    const Ref<NavMeshAgent> walker = SpawnWalker({-6, 0, -5});
    EXPECT_TRUE(walker->Warp({0, 3, 5}));
    EXPECT_THAT(Flat(walker->GetTransform().Position()), IsNear(Vec3(0, 0, 5)));

    // The mesh ends short of the block by the baked radius.
    walker->Move({0, 0, -4.5f});
    // Without the mesh's edge the move would end at 5 - 4.5 = 0.5, right on the block's face.
    EXPECT_NEAR(walker->GetTransform().Position().z, 0.5f + NavMesh::BakeRadius, 0.15f);
    EXPECT_TRUE(walker->IsOnNavMesh());
    // A move that leads off the mesh is cut short at its edge, and the ground ends at x = 10. A
    // warp to a point far from the mesh is refused instead.
    walker->Move({100, 0, 0});
    EXPECT_LT(walker->GetTransform().Position().x, 10);
    EXPECT_FALSE(walker->Warp({100, 0, 100}));
}

TEST_F(NavMeshAgentTest, ASceneWithoutGroundHasNoMesh) {
    Content::AddFile("scenes/void.json", R"({"children": [{"name": "Block", "components": {"BoxCollider": {}}}]})");
    Scenes::Load("void");
    RunFrames();
    EXPECT_FALSE(NavMesh::IsBaked());
    const Ref<NavMeshAgent> walker = SpawnWalker({0, 0, 0});
    EXPECT_FALSE(walker->SetDestination({1, 0, 1}));
    EXPECT_FALSE(walker->IsOnNavMesh());
    // Nothing is checked after this: an agent without a mesh merely has to get through its
    // updates.
    Advance(0.5f);
}

}  // namespace
}  // namespace engine
