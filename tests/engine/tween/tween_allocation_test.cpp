/*
 * Requires that frames of running tweens make no heap allocation. Tweens of several kinds are
 * started together, a few frames pass to let them set up, and only the frames after that are
 * counted.
 */
#include "engine/tween/tween_fixture.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

using TweenAllocationTest = TweenTest;

TEST_F(TweenAllocationTest, RunningTweensSequencesAndPathsAllocateNothing) {
    Transform& second = Object::Create("Second")->GetTransform();
    Transform& third = Object::Create("Third")->GetTransform();
    int updates = 0;
    Tween::Move(transform, {1, 2, 3}, 2).SetLoops(EndlessLoops, LoopType::Yoyo).OnUpdate([&] { ++updates; });
    Tween::Sequence(*object)
        .Append(Tween::Scale(transform, 2, 0.5f))
        .Join(Tween::Rotate(transform, Vec3(0, 90, 0), 0.5f))
        .Append(Tween::Scale(transform, 1, 0.5f))
        .AppendCallback([&] { ++updates; })
        .SetLoops(EndlessLoops);
    const std::vector<Vec3> points{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    Tween::Path(second, points, 3, PathType::CatmullRom).SetLookAhead(0.01f);
    Tween::PunchScale(third, Vec3(0.2f), 3);
    Tween::ShakePosition(third, 3, Vec3(0.5f));
    Tween::BlendableLocalRotateBy(third, {0, 360, 0}, 3);
    Tween::Value(
        0.f, 1.f, 3, [&](float) { ++updates; }, *object);
    RunFrames(3);  // each has begun, and every module of the frame has set itself up

    // Ninety frames are about 1.5 s, so the tweens of 3 s are still running when the count ends.
    const size_t running = AllocationsIn([this] { RunFrames(90); });

    EXPECT_EQ(running, 0u);
    EXPECT_EQ(AllocationsIn([] { ::operator delete(::operator new(1)); }), 1u);  // the count works
    // Guards against an empty pass: the callbacks must really have run during the counted frames.
    EXPECT_GT(updates, 90);
    // The four tweens and callbacks inside the sequence are not counted, only the sequence itself.
    EXPECT_EQ(Tweens::ActiveCount(), 7u);
}

}  // namespace
}  // namespace engine
