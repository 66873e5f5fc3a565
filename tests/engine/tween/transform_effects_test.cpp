/*
 * Tests tweens whose way matters as much as their end: punches, shakes and paths. Most tests step
 * frame by frame until the tween is no longer active, note an extreme or check each frame, and
 * then look at where the transform came to rest. A linear ease keeps progress proportional to
 * time, so that the expected sizes and places follow from the arguments alone.
 */
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

class TransformEffectsTest : public TweenTest {
protected:
    /// The largest distance from `centre` that a value took on each frame until its tween ended.
    template <class Read>
    float FarthestUntilDone(const Tween& tween, Vec3 centre, Read read) {
        // The loop ends only with the tween, so an endless one would hang here. The value is read
        // after each frame, the last one included.
        float farthest = 0;
        while (tween.IsActive()) {
            RunFrames();
            farthest = std::max(farthest, glm::distance(read(), centre));
        }
        return farthest;
    }
};

TEST_F(TransformEffectsTest, APunchKicksByItsSizeAndSpringsBackToWhereItBegan) {
    transform.SetLocalScale(2);
    const Tween punch = Tween::PunchScale(transform, Vec3(-0.5f), 0.5f, 10, 0).SetEase(Ease::Linear);
    float lowest = 2, highest = 2;
    while (punch.IsActive()) {
        RunFrames();
        lowest = std::min(lowest, transform.LocalScale().x);
        highest = std::max(highest, transform.LocalScale().x);
    }
    // The kick of -0.5 takes the scale from 2 to about 1.5. The tolerance is there because frames
    // sample the motion and may miss its exact peak.
    EXPECT_NEAR(lowest, 1.5f, 0.05f);
    EXPECT_EQ(highest, 2);  // no elasticity: it never swings past the start
    EXPECT_EQ(transform.LocalScale(), Vec3(2));
}

TEST_F(TransformEffectsTest, AnElasticPunchSwingsPastTheStart) {
    const Tween punch = Tween::PunchPosition(transform, {0, 1, 0}, 1, 4, 1).SetEase(Ease::Linear);
    float lowest = 0;
    while (punch.IsActive()) {
        RunFrames();
        lowest = std::min(lowest, transform.LocalPosition().y);
    }
    // The kick goes up by 1, so a negative y is the swing to the other side. It is smaller than
    // the kick because the motion dies down.
    EXPECT_NEAR(lowest, -0.75f, 0.05f);
    EXPECT_EQ(transform.LocalPosition(), Vec3(0));
}

TEST_F(TransformEffectsTest, AShakeStaysWithinItsStrengthAndSettlesWhereItBegan) {
    transform.SetLocalPosition({1, 1, 1});
    const Tween shake = Tween::ShakePosition(transform, 0.5f, Vec3(0.5f), 10, 0).SetEase(Ease::Linear);

    const float farthest = FarthestUntilDone(shake, {1, 1, 1}, [&] { return transform.LocalPosition(); });

    EXPECT_GT(farthest, 0.3f);
    // The strength applies to each axis, so an offset along the diagonal may reach 0.5 * sqrt(3),
    // about 0.87. The lower bound above shows that the shake moves at all.
    EXPECT_LE(farthest, 0.5f * std::sqrt(3.f) + 1e-4f);
    EXPECT_EQ(transform.LocalPosition(), Vec3(1));
}

TEST_F(TransformEffectsTest, AShakeWithoutRandomnessGoesBackAndForthOnOneLine) {
    const Tween shake = Tween::ShakeScale(transform, 0.5f, Vec3(1), 10, 0, false).SetEase(Ease::Linear);
    // The offset needs a length before it can be normalized, so the shake first gets a few frames
    // to leave its start.
    RunFrames(3);
    const Vec3 line = Normalized(transform.LocalScale() - Vec3(1));
    while (shake.IsActive()) {
        RunFrames();
        const Vec3 offset = transform.LocalScale() - Vec3(1);
        // The cross product vanishes for parallel vectors whichever way they point, so moves forth
        // and back both pass.
        EXPECT_LT(glm::length(glm::cross(offset, line)), 1e-4f);
    }
}

TEST_F(TransformEffectsTest, APathBeginsAtTheCurrentPositionAndPassesItsWayPointsAtAnEvenSpeed) {
    transform.SetPosition({0, 0, -1});
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 3}, {4, 0, 3}};
    // The way from the current position is 1 + 3 + 4 = 8 units long and takes one second, so each
    // quarter covers 2 units. The first ends at z = 1, past the first way point, and the third
    // halfway along the last leg.
    Tween::Path(transform, points, 1).SetEase(Ease::Linear);

    for (const auto& [seconds, expected] :
         {std::pair{0.25f, Vec3(0, 0, 1)}, {0.25f, Vec3(0, 0, 3)}, {0.25f, Vec3(2, 0, 3)}, {0.25f, Vec3(4, 0, 3)}}) {
        Advance(seconds);
        EXPECT_THAT(transform.Position(), IsNear(expected)) << "in frame " << Clock::FrameNumber();
    }
}

TEST_F(TransformEffectsTest, ACurvedPathRunsThroughItsWayPointsAndFacesAlongItself) {
    const std::vector<Vec3> points{{2, 2, 0}, {4, 0, 0}};
    const Tween path =
        Tween::Path(transform, points, 1, PathType::CatmullRom, 10).SetEase(Ease::Linear).SetLookAhead(0.01f);
    float closest = 10;
    Vec3 previous = transform.Position();
    while (path.IsActive()) {
        RunFrames();
        // Keeps the smallest distance, since no frame need fall exactly on the way point.
        closest = std::min(closest, glm::distance(transform.Position(), points[0]));
        const Vec3 heading = Normalized(transform.Position() - previous);
        // The frame that ends the path is left out here; the final facing is checked after the
        // loop.
        if (path.IsActive()) {
            EXPECT_GT(glm::dot(transform.Forward(), heading), 0.95f);
        }
        previous = transform.Position();
    }
    EXPECT_LT(closest, 0.05f);
    EXPECT_THAT(transform.Position(), IsNear(points[1]));
    // The curve comes down from (2, 2) to (4, 0), so at its end the transform faces right and
    // downward.
    EXPECT_GT(transform.Forward().x, 0.5f);
    EXPECT_LT(transform.Forward().y, 0);
}

}  // namespace
}  // namespace engine
