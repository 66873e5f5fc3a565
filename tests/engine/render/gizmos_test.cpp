/*
 * Spawns colliders and agents, collects the lines that the gizmos draw for them, and checks the
 * count, placement and colour of those lines. Collecting walks what exists in the current launch,
 * so a test relaunches to start with an empty world.
 */
#include "engine/render/gizmos.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class GizmosTest : public EngineTest {
protected:
    /// The ends of every line, each once.
    static std::vector<Vec3> Ends(std::span<const GizmoLine> lines) {
        std::vector<Vec3> ends;
        for (const GizmoLine& line : lines) {
            for (const Vec3 end : {line.from, line.to}) {
                // Edges that share a corner may differ by rounding, so ends within a millimetre
                // count as one.
                const auto near = [&](Vec3 seen) { return glm::distance(seen, end) < 1e-3f; };
                if (std::ranges::none_of(ends, near)) ends.push_back(end);
            }
        }
        return ends;
    }
};

TEST_F(GizmosTest, ATurnedScaledBoxColliderDrawsItsTwelveEdgesWhereItStands) {
    Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
              "components": {"BoxCollider": {"center": [0, 0.5, 0], "size": [1, 1, 3]}}})");

    const std::span<const GizmoLine> lines = Gizmos::Collect();

    ASSERT_EQ(lines.size(), 12u);
    const std::vector<Vec3> corners = Ends(lines);
    ASSERT_EQ(corners.size(), 8u);
    // Turned a quarter about y, its 3 m of depth lie along x, doubled by the scale, and it is lifted by its centre.
    for (const Vec3 corner : corners) {
        // Half of 3 m times 2 is 3 along x, and the centre's height is 2 + 0.5 * 2 = 3.
        EXPECT_NEAR(std::abs(corner.x - 1), 3, 1e-3f);
        EXPECT_NEAR(std::abs(corner.y - 3), 1, 1e-3f);
        EXPECT_NEAR(std::abs(corner.z - 3), 1, 1e-3f);
    }
    for (const GizmoLine& line : lines) EXPECT_EQ(line.color, lines[0].color);
}

TEST_F(GizmosTest, ASphereTriggerAndAnAgentDrawRingsInColoursOfTheirOwn) {
    Spawn(R"({"position": [0, 1, 0], "scale": [1, 3, 1],
              "components": {"SphereCollider": {"radius": 0.5, "isTrigger": true}}})");
    Spawn(R"({"components": {"SphereCollider": {"radius": 0.5}}})");
    const std::span<const GizmoLine> lines = Gizmos::Collect();

    // Two spheres of three rings each, one line per segment.
    ASSERT_EQ(lines.size(), 6u * Gizmos::CircleSegments);
    // The radius takes the largest scale.
    for (size_t i = 0; i < 3u * Gizmos::CircleSegments; ++i) EXPECT_NEAR(glm::distance(lines[i].from, Up), 1.5f, 1e-3f);
    EXPECT_NE(lines.front().color, lines.back().color);

    // Clears away the spheres, so that the lines that follow are the agent's alone.
    Relaunch();
    Spawn(R"({"position": [2, 0, 0], "components": {"NavMeshAgent": {"radius": 0.4, "height": 1.5}}})");
    const std::span<const GizmoLine> agent = Gizmos::Collect();
    ASSERT_EQ(agent.size(), 2u * Gizmos::CircleSegments);
    // The first ring lies at the agent's feet and the last at its height of 1.5.
    EXPECT_NEAR(glm::distance(agent.front().from, Vec3(2, 0, 0)), 0.4f, 1e-3f);
    EXPECT_NEAR(glm::distance(agent.back().from, Vec3(2, 1.5f, 0)), 0.4f, 1e-3f);
}

TEST_F(GizmosTest, CollectingStartsEachFrameAfresh) {
    // No object draws a gizmo here, so anything left after collecting would be this line from
    // before.
    Gizmos::Line(Vec3(0), Up, Color::White());
    EXPECT_EQ(Gizmos::Lines().size(), 1u);

    EXPECT_TRUE(Gizmos::Collect().empty());
}

}  // namespace
}  // namespace engine
