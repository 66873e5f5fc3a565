/*
 * Checks the distance helpers against hand-worked numbers and the random position helpers against
 * their bounds and their spread.
 */
#include "helpers/extensions/vector_helper.h"

#include "support/engine_test.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class VectorHelperTest : public EngineTest {};

TEST_F(VectorHelperTest, RangesCompareSquaredDistancesStrictly) {
    // The limit itself is out of range: 1.9 squared is 3.61, below 4, while 2 squared equals 4 and
    // fails. In the flat case the squared distance 2 is below 1.5 squared, 2.25.
    EXPECT_TRUE(VectorHelper::InRange(Vec3(0), Vec3(0, 0, 1.9f), 2));
    EXPECT_FALSE(VectorHelper::InRange(Vec3(0), Vec3(0, 0, 2), 2));
    EXPECT_TRUE(VectorHelper::InRange(Vec2(1, 1), Vec2(2, 2), 1.5f));
    EXPECT_FLOAT_EQ(VectorHelper::SqrDistance(Vec3(1, 2, 3), Vec3(2, 4, 6)), 14);
    EXPECT_FLOAT_EQ(VectorHelper::SqrDistance(Vec2(0), Vec2(3, 4)), 25);
    // The direction is target minus start and keeps its length; it is not normalised.
    EXPECT_EQ(VectorHelper::Direction(Vec3(1, 1, 1), Vec3(3, 1, 0)), Vec3(2, 0, -1));
    EXPECT_EQ(VectorHelper::Direction(Vec2(1, 1), Vec2(0, 3)), Vec2(-1, 2));
}

TEST_F(VectorHelperTest, RandomPositionsLieBetweenTheRadiiWithAnEvenRadius) {
    int inner = 0;
    for (int i = 0; i < 2000; ++i) {
        // The arguments after the centre are outer radius, inner radius and height. The height is
        // added to the centre, so y is 1 + 3 = 4.
        const Vec3 point = VectorHelper::RandomPositionInCircle(Vec3(10, 1, 0), 4, 2, 3);
        const float radius = glm::distance(Vec2(point.x, point.z), Vec2(10, 0));
        EXPECT_FLOAT_EQ(point.y, 4);
        EXPECT_GE(radius, 2 - 1e-4f);
        EXPECT_LE(radius, 4 + 1e-4f);
        if (radius < 3) ++inner;

        const float sphere = glm::length(VectorHelper::RandomPositionInSphere(2, 1));
        EXPECT_GE(sphere, 1 - 1e-4f);
        EXPECT_LE(sphere, 2 + 1e-4f);
    }
    // An even area would put only 5/12 of the points within the middle radius.
    EXPECT_NEAR(inner, 1000, 100);

    const Vec2 flat = VectorHelper::RandomPositionInCircle2D(1);
    EXPECT_LE(glm::length(flat), 1 + 1e-4f);
    EXPECT_THAT(VectorHelper::RandomPositionInSphere(Vec3(5), 0), IsNear(Vec3(5)));
    EXPECT_EQ(VectorHelper::RandomPositionInCircle(0, 0, 2), Vec3(0, 2, 0));
}

}  // namespace
