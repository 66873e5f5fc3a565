/*
 * Checks how a child's world and local poses relate as its parent turns, scales and lets go of it,
 * including a scale that cannot be undone.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, AChildFollowsItsParentAndKeepsItsPoseWhenItLeaves) {
    Transform& parent = Spawn(R"({"scale": 2, "children": [{"name": "C", "position": [0, 0, 1]}]})")->GetTransform();
    Transform& child = *parent.Find("C");
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 2)));

    parent.SetEulerAngles({0, 90, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0)));

    // Without a parent, local and world pose are the same, so the inherited turn and scale must
    // move into the child's own values.
    child.SetParent({});
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(Right));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
}

TEST_F(TransformTest, AParentScaledToZeroLeavesItsChildFinite) {
    Transform& child = *Spawn(R"({"scale": 0, "children": [{"name": "C"}]})")->GetTransform().Find("C");
    child.SetPosition({1, 2, 3});
    // Dividing by the parent's zero scale would give infinities, so the local position is zero
    // instead.
    EXPECT_EQ(child.LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace engine
