// Heap allocations of the front ends' steps.

#include "engine/ui/image.h"
#include "helpers/routines/coroutine_template.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace Varnel::Helpers {
namespace {

class FrontEndAllocationTest : public EngineTest {};

TEST_F(FrontEndAllocationTest, MovesFadesAndRepeatsAllocateNothingPerFrame) {
    engine::Image& image =
        *Spawn(R"({"components": {"RectTransform": {}, "Image": {}}})")->GetComponent<engine::Image>();
    engine::Transform& transform = image.GetTransform();
    int repeats = 0;
    // The routines with a duration get 10 s, so that they are still in progress while the frames
    // below are counted.
    CoroutineTemplate::MoveTo(image, engine::Vec3(0, 10, 0), 10, CoroutineTemplate::Axis::Y);
    CoroutineTemplate::ScaleTo(image, engine::Vec3(3), 10);
    CoroutineTemplate::RotateTo(image, 10, engine::Vec3(0, 0, 90), CoroutineTemplate::Axis::Z,
                                CoroutineTemplate::Space::Local);
    CoroutineTemplate::ChangeAlpha(image, 10, image, 0);
    CoroutineTemplate::RepeatCoroutine(image, 0.25f, [&repeats](int) { ++repeats; });
    // Starting the routines and taking their first steps may allocate, so two frames pass before
    // the counting begins.
    RunFrames(2);

    const size_t counted = AllocationsIn([&] { RunFrames(120); });

    EXPECT_EQ(counted, 0u);
    // A count of zero would prove nothing if the routines stood still, so their results must have
    // moved on as well.
    EXPECT_GT(transform.Position().y, 1) << "the routines ran";
    EXPECT_LT(image.GetColor().a, 0.9f);
    EXPECT_GT(repeats, 5);
}

}  // namespace
}  // namespace Varnel::Helpers
