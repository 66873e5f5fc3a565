/*
 * Drives the move, scale and turn routines on one transform and checks where they leave it: which
 * axes they write, in which space, and from which start they count. A test starts a routine, lets
 * time pass in fixed steps with RunFrames and reads the transform back. Durations and frame counts
 * therefore belong together: 8 steps of 0.0625 s make up a move of 0.5 s.
 */
#include "helpers/routines/coroutine_template.h"
#include "support/engine_test.h"

namespace Varnel::Helpers {
namespace {

using engine::Vec3;
using Axis = CoroutineTemplate::Axis;
using Space = CoroutineTemplate::Space;

/// Frames of a sixteenth of a second add up without rounding, and are below the longest frame.
constexpr float Step = 0.0625f;

class CoroutineMovesTest : public EngineTest {
protected:
    // Must stay declared before transform, whose initializer reads it.
    engine::Object& object = *engine::Object::Create("Mover");
    engine::Transform& transform = object.GetTransform();
};

TEST_F(CoroutineMovesTest, AMoveWritesOnlyTheAxesItsMaskSelects) {
    // The last row casts 7, for which the move is expected to write no axis at all.
    const std::pair<Axis, Vec3> cases[] = {
        {Axis::X, {1, 0, 0}},  {Axis::Y, {0, 2, 0}},  {Axis::Z, {0, 0, 3}},   {Axis::XY, {1, 2, 0}},
        {Axis::XZ, {1, 0, 3}}, {Axis::YZ, {0, 2, 3}}, {Axis::ALL, {1, 2, 3}}, {static_cast<Axis>(7), {0, 0, 0}},
    };
    for (const auto& [axis, expected] : cases) {
        // Unselected axes keep what the row before left there, so without the reset the Y row
        // would end at (1, 2, 0).
        transform.SetPosition(Vec3(0));
        CoroutineTemplate::MoveTo(transform, Vec3(1, 2, 3), 0.5f, axis);
        RunFrames(8, Step);
        EXPECT_THAT(transform.Position(), IsNear(expected)) << "axis " << static_cast<int>(axis);
    }
}

TEST_F(CoroutineMovesTest, AMoveInLocalSpaceWorksBelowTheParentAndAnOffsetAddsToTheStart) {
    engine::Object::Create("Parent")->GetTransform().SetPosition(Vec3(10, 0, 0));
    transform.SetParent(engine::FindObject("Parent")->GetTransform());
    transform.SetLocalPosition(Vec3(1, 0, 0));

    CoroutineTemplate::MoveTo(transform, Vec3(0, 5, 0), 0.25f, Axis::ALL, Space::Local);
    RunFrames(4, Step);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(10, 5, 0)));

    // The offset counts from the present world position: (10, 5, 0) plus (1, 0, 2).
    CoroutineTemplate::MoveTo(transform, 0.25f, 1, 0, 2);
    RunFrames(4, Step);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(11, 5, 2)));
}

TEST_F(CoroutineMovesTest, ChainedLegsTakeTheirStartAtTheCallNotWhereTheLegBeforeEnded) {
    const auto head = CoroutineTemplate::MoveTo(transform, true, Vec3(4, 0, 0), 0.25f);
    // Called while the object is still at the origin, so this leg runs from y 0 to y 1 and holds x
    // at 0.
    const auto second = CoroutineTemplate::MoveTo(transform, 0.25f, 0, 1, 0);
    head->Then(second);
    RunFrames(4, Step);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(4, 0, 0)));

    // The second leg goes on from its first step, from where the object stood at the call.
    while (transform.Position().x == 4 && engine::Clock::Time() < 2) RunFrames(1, Step);
    // One step of 0.0625 s is a quarter of the 0.25 s leg, and x has jumped back from 4 to 0.
    EXPECT_THAT(transform.Position(), IsNear(Vec3(0, 0.25f, 0)));
    RunFrames(8, Step);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(CoroutineMovesTest, AScaleOnOneAxisLeavesTheOthersToWhoeverChangesThem) {
    CoroutineTemplate::ScaleTo(transform, Vec3(2), 1, Axis::Y);
    RunFrames(4, Step);
    transform.SetLocalScale(Vec3(5, transform.LocalScale().y, 1));
    RunFrames(16, Step);

    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(5, 2, 1)));
}

TEST_F(CoroutineMovesTest, ATurnOnOneAxisHoldsTheOthersAtTheirStartAngles) {
    CoroutineTemplate::RotateTo(transform, 1, Vec3(0, 90, 0), Axis::Y);
    for (int frame = 0; frame < 4; ++frame) {
        // Unlike a scale, a turn writes the unselected angles too: the 10 degrees added here are
        // gone two steps later.
        transform.SetEulerAngles(transform.EulerAngles() + Vec3(10, 0, 0));
        RunFrames(2, Step);
        EXPECT_NEAR(transform.EulerAngles().x, 0, 1e-3f);
    }
    RunFrames(8, Step);
    EXPECT_THAT(transform.EulerAngles(), IsNear(Vec3(0, 90, 0)));
}

TEST_F(CoroutineMovesTest, TurnsAreLinearInDegreesWithoutWrapping) {
    transform.SetLocalEulerAngles(Vec3(0, 350, 0));
    const auto first = CoroutineTemplate::RotateTo(transform, 1, Vec3(0, 10, 0), Axis::ALL, Space::Local);
    RunFrames(8, Step);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 180, 1e-3f) << "halfway from 350 down to 10";
    // Left running, it would go on writing the same angle as the turn below. That one starts at
    // 180, and its offset of -90 ends at 90.
    first->Stop();

    CoroutineTemplate::Rotate(transform, 0.25f, 0, -90, 0, Axis::Y, Space::Local);
    RunFrames(12, Step);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 90, 1e-3f) << "the offset counts from the angle at the call";
}

TEST_F(CoroutineMovesTest, TheBodiesWorkOnTheTransformTheyAreGiven) {
    engine::Transform& other = engine::Object::Create("Other")->GetTransform();
    // The move is hosted on transform but works on other. With a duration of 0 the end value is
    // written inside the call, so no frame has to run.
    CoroutineItem::Create(transform, CoroutineTemplate::MoveTo(engine::Ref(&other), Vec3(0, 0, 7), 0));
    CoroutineTemplate::ScaleTo(transform, other, Vec3(3), 0);

    EXPECT_THAT(other.Position(), IsNear(Vec3(0, 0, 7)));
    EXPECT_THAT(other.LocalScale(), IsNear(Vec3(3)));
    EXPECT_THAT(transform.Position(), IsNear(Vec3(0)));
}

}  // namespace
}  // namespace Varnel::Helpers
