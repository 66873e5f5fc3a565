/*
 * Spawns particle systems from JSON fields and checks how many particles live, where they are and
 * how they look at chosen times. Some tests advance the whole game, which also covers playing,
 * stopping and switching off. Others call Simulate directly to choose the exact steps and keep the
 * rest of the frame out of the measurement. Lifetimes are picked to suit each check: long ones
 * keep deaths out of a count, short ones bring them about.
 */
#include "engine/particles/particle_system.h"

#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The position is set after the spawn but before this helper lets any frame run, so the first
    // particles already start from there.
    Ref<ParticleSystem> SpawnSystem(const std::string& fields, Vec3 position = Vec3(0)) {
        const Ref<Object> object = Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}}");
        object->GetTransform().SetPosition(position);
        return object->GetComponent<ParticleSystem>();
    }

    // Returns copies, which can still be compared after the system has simulated further or is
    // gone with its launch.
    static std::vector<Vec3> Positions(const ParticleSystem& system) {
        std::vector<Vec3> positions;
        for (const Particle& particle : system.Particles()) positions.push_back(particle.position);
        return positions;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndInItsBurstsUpToItsCapacity) {
    const Ref<ParticleSystem> steady = SpawnSystem(R"("rate": 10, "lifetime": 60)");
    // The bursts repeat with every cycle of one second: 20 + 5 = 25 at 0.55 s, 45 after the burst
    // at 1 s, then 50 at 1.5 s and 70 at 2 s.
    const Ref<ParticleSystem> bursting =
        SpawnSystem(R"("rate": 0, "lifetime": 60, "bursts": [{"time": 0, "count": 20}, {"time": 0.5, "count": 5}])");
    const Ref<ParticleSystem> full = SpawnSystem(R"("rate": 0, "lifetime": 60, "capacity": 30,
                                                    "bursts": [{"count": 20}])");

    for (const auto& [seconds, steadyCount, burstCount, fullCount] :
         {std::tuple{1 / 60.f, 0, 20, 20}, {0.55f, 5, 25, 20}, {1.1f, 11, 45, 30}, {2.1f, 21, 70, 30}}) {
        // The times in the table count from the launch, while Advance takes a span, so the time
        // already passed is subtracted. The full system shows the cap: its second burst would make
        // 40, but it stays at 30.
        Advance(seconds - static_cast<float>(Clock::Time()));
        EXPECT_EQ(steady->AliveCount(), steadyCount) << "at " << Clock::Time();
        EXPECT_EQ(bursting->AliveCount(), burstCount) << "at " << Clock::Time();
        EXPECT_EQ(full->AliveCount(), fullCount) << "at " << Clock::Time();
    }
}

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndAFinishedSystemDropsOut) {
    const Ref<ParticleSystem> system = SpawnSystem(
        R"("looping": false, "duration": 0.1, "rate": 0, "lifetime": [0.2, 0.4], "bursts": [{"count": 50}])");
    // The three looks come at about 0.15, 0.3 and 0.45 s. With lifetimes from 0.2 to 0.4 s, all 50
    // particles live at the first, some at the second and none at the third. Playing ends with the
    // duration of 0.1 s, before the particles do.
    Advance(0.15f);
    EXPECT_EQ(system->AliveCount(), 50);
    EXPECT_FALSE(system->IsPlaying());

    Advance(0.15f);
    EXPECT_GT(system->AliveCount(), 0);
    EXPECT_LT(system->AliveCount(), 50);

    Advance(0.15f);
    EXPECT_EQ(system->AliveCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(LiveParticleSystems().empty());

    // A system that has finished and dropped out can be played again, and its burst fires anew.
    system->Play();
    RunFrames();
    EXPECT_EQ(system->AliveCount(), 50);
}

TEST_F(ParticleSystemTest, AFixedSeedGivesTheSameEffectAndLeavesTheGameStreamAlone) {
    const auto run = [&](bool withParticles) {
        settings.seed = 7;
        // A new launch makes the seed take effect and starts the random streams afresh, so the
        // runs can be compared.
        Relaunch();
        std::vector<Vec3> positions;
        if (withParticles) {
            const Ref<ParticleSystem> system =
                SpawnSystem(R"("rate": 50, "speed": [1, 3], "shape": {"type": "Point"})");
            Advance(0.5f);
            positions = Positions(*system);
        }
        // The next bits of the game's stream show whether the particles drew from it: if they had,
        // this value would differ between runs with and without them.
        return std::pair{positions, Random().Bits()};
    };
    const auto first = run(true);
    const auto second = run(true);
    const auto without = run(false);

    EXPECT_EQ(first.first.size(), 25u);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, without.second);
}

TEST_F(ParticleSystemTest, RunningTakesNoMemory) {
    // At 200 a second and 0.2 s of life on average, about 40 particles would be alive, which is
    // the capacity. Births, deaths, the burst and both curves thus all happen while memory is
    // counted.
    const Ref<ParticleSystem> system = SpawnSystem(
        R"("rate": 200, "lifetime": [0.1, 0.3], "capacity": 40, "bursts": [{"time": 0.2, "count": 10}],
           "sizeOverLifetime": [[0, 1], [1, 0]], "colorOverLifetime": [[0, "#ffffff"], [1, "#ff000000"]])");
    // The count includes the very first step, so the storage has to be there before it.
    const size_t allocations = AllocationsIn([&] {
        for (int frame = 0; frame < 120; ++frame) system->Simulate(FrameTime);
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(system->AliveCount(), 20);
}

TEST_F(ParticleSystemTest, ShapesBoundWhereParticlesStartAndWhichWayTheyGo) {
    struct Row {
        std::string shape;
        std::function<bool(Vec3)> holds;
    };
    const Row rows[] = {
        {R"({"type": "Point"})", [](Vec3 p) { return std::abs(glm::length(p) - 1) < 2e-3f; }},
        {R"({"type": "Sphere", "radius": 2})", [](Vec3 p) { return glm::length(p) <= 3.001f; }},
        {R"({"type": "Cone", "angle": 30})", [](Vec3 p) { return p.z >= std::cos(glm::radians(30.f)) - 2e-3f; }},
        {R"({"type": "Cone", "angle": 0, "radius": 0.5})",
         [](Vec3 p) { return std::abs(p.z - 1) < 2e-3f && glm::length(Vec2(p)) <= 0.5f; }},
        {R"({"type": "Box", "size": [2, 4, 0]})",
         [](Vec3 p) { return std::abs(p.x) <= 1 && std::abs(p.y) <= 2 && std::abs(p.z - 1) < 2e-3f; }},
    };
    for (const Row& row : rows) {
        // A second at 1 m/s carries each particle one metre along its direction.
        const Ref<ParticleSystem> system =
            SpawnSystem(R"("rate": 0, "lifetime": 5, "bursts": [{"count": 100}], "shape": )" + row.shape);
        // The first, tiny step fires the burst and the second carries the particles on. Whether or
        // not they move during the first, the distance is 1 m to within a millimetre, inside the
        // tolerance of 2e-3. For a sphere of radius 2 this gives at most 2 + 1 = 3 m from the
        // centre.
        system->Simulate(0.001f);
        system->Simulate(0.999f);
        for (const Vec3& position : Positions(*system)) EXPECT_TRUE(row.holds(position)) << row.shape;
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheSystemAndWorldOnesStayBehind) {
    const std::string fields = R"("rate": 0, "speed": 0, "lifetime": 5, "bursts": [{"count": 3}], "space": )";
    const Ref<ParticleSystem> local = SpawnSystem(fields + R"("Local")", Vec3(1, 0, 0));
    const Ref<ParticleSystem> world = SpawnSystem(fields + R"("World")", Vec3(1, 0, 0));
    // With a speed of 0, a particle can only change place by following its system. This frame
    // emits the burst at x = 1, before the systems move to x = 5.
    RunFrames();
    EXPECT_THAT(Positions(*local), testing::Each(IsNear(Vec3(1, 0, 0))));

    local->GetTransform().SetPosition(Vec3(5, 0, 0));
    world->GetTransform().SetPosition(Vec3(5, 0, 0));
    RunFrames();

    EXPECT_THAT(Positions(*local), testing::Each(IsNear(Vec3(5, 0, 0))));
    EXPECT_THAT(Positions(*world), testing::Each(IsNear(Vec3(1, 0, 0))));
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverEachLifetime) {
    const Ref<ParticleSystem> system = SpawnSystem(
        R"("rate": 0, "lifetime": 1, "size": 2, "color": [[1, 0, 0, 1], [1, 0, 0, 1]], "gravity": 1, "speed": 0,
           "bursts": [{"count": 1}], "sizeOverLifetime": [[0, 1], [1, 0]],
           "colorOverLifetime": [[0, "#ffffffff"], [1, "#ffffff00"]])");
    system->Simulate(0.001f);
    system->Simulate(0.499f);

    // Halfway through its life the particle has size 2 * 0.5 = 1 and alpha 0.5. Green stays 0
    // although the curve is white there, so the curve multiplies the starting colour and does not
    // replace it.
    const Particle& particle = system->Particles()[0];
    EXPECT_NEAR(particle.size, 1, 3e-3);
    EXPECT_NEAR(particle.color.a, 0.5f, 2e-3);
    EXPECT_EQ(particle.color.r, 1);
    EXPECT_EQ(particle.color.g, 0);
    EXPECT_LT(particle.position.y, -0.5f);
}

TEST_F(ParticleSystemTest, StoppingEndsTheEmissionAndClearingOrSwitchingOffEndsTheParticles) {
    // The particles outlive the test, so after the stop a changed count could only come from new
    // ones.
    const Ref<ParticleSystem> system = SpawnSystem(R"("rate": 60, "lifetime": 10)");
    Advance(0.5f);
    system->Stop();
    const int alive = system->AliveCount();
    Advance(0.5f);
    EXPECT_EQ(system->AliveCount(), alive);

    system->Clear();
    EXPECT_EQ(system->AliveCount(), 0);

    system->Play();
    Advance(0.5f);
    // Switching off takes effect at once: no frame runs before the checks.
    system->GetObject().SetActive(false);
    EXPECT_EQ(system->AliveCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    // Playing on enable, it starts again each time it is switched on, as pooled effects need.
    system->GetObject().SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
}

}  // namespace
}  // namespace engine
