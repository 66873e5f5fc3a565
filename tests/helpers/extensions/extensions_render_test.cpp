/*
 * Tests of the helpers that need a renderer or a camera: tweens of blend shape weights and thick
 * gizmo lines. The tweens are advanced by fixed times and their weights compared with the easing
 * worked out by hand. The lines are projected back to the screen to measure their spacing in
 * pixels.
 */
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "helpers/extensions/extensions.h"
#include "support/engine_test.h"

namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ExtensionsRenderTest : public EngineTest {
protected:
    /// A renderer of a mesh with two blend shapes.
    engine::MeshRenderer& Renderer() {
        engine::Content::AddFile("blob.json", R"({"type": "Mesh", "parts": [{"name": "A"}],
            "blendShapes": [{"name": "Wide", "parts": {"A": {"size": [2, 1, 1]}}},
                            {"name": "Tall", "parts": {"A": {"size": [1, 2, 1]}}}]})");
        return *Spawn(R"({"components": {"MeshRenderer": {"mesh": "blob.json"}}})")
                    ->GetComponent<engine::MeshRenderer>();
    }
};

TEST_F(ExtensionsRenderTest, ABlendShapeTweenStartsFromTheWeightWhenItBeginsAndFollowsItsCurve) {
    engine::MeshRenderer& renderer = Renderer();
    renderer.SetBlendShapeWeight(1, 20);
    // The call returns the renderer it was given, so calls can be chained; with no ease given the
    // tween runs linearly.
    EXPECT_EQ(&Extensions::DoBlendShape(renderer, 1, 100, 1, std::nullopt), &renderer);
    Extensions::DoBlendShape(renderer, 50, 1, engine::Curve::Constant(1));
    // Changed after the tween was made but before it first runs. Starting from 40, halfway to 100
    // is 70; had the tween kept the 20 from its creation, it would be at 60.
    renderer.SetBlendShapeWeight(1, 40);

    Advance(0.5f);
    EXPECT_NEAR(renderer.BlendShapeWeight(1), 70, 0.5f) << "a straight line from the weight at its beginning";
    EXPECT_FLOAT_EQ(renderer.BlendShapeWeight(0), 50) << "blend shape 0, eased by a curve that jumps to the end";
    Advance(0.6f);
    EXPECT_FLOAT_EQ(renderer.BlendShapeWeight(1), 100);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u) << "removed once complete";
}

TEST_F(ExtensionsRenderTest, KillingTheRenderersTweensStopsABlendShapeTween) {
    engine::MeshRenderer& renderer = Renderer();
    Extensions::DoBlendShape(renderer, 1, 100, 1, engine::Ease::InQuad);
    Extensions::DoBlendShape(renderer, 100, 1, engine::Ease::Linear);
    Advance(0.5f);
    // InQuad has covered 0.5 * 0.5 = 0.25 of the way at half time, while the linear tween on blend
    // shape 0 has covered half.
    EXPECT_NEAR(renderer.BlendShapeWeight(1), 25, 0.5f);
    EXPECT_NEAR(renderer.BlendShapeWeight(0), 50, 0.5f);

    engine::Tweens::Kill(renderer);
    Advance(1);
    // Left alone, the tween would have reached 100 by now.
    EXPECT_NEAR(renderer.BlendShapeWeight(1), 25, 0.5f);
}

TEST_F(ExtensionsRenderTest, AGizmoLineHasOneLineForEachPixelOfWidthBegun) {
    const Vec3 from(-1, 0, 10), to(1, 0, 10);
    // Without a width given, there is nothing to draw.
    EXPECT_THAT(Extensions::DrawLine(from, to), IsEmpty());
    EXPECT_THAT(Extensions::DrawLine(from, to, 0.5f), ElementsAre(std::pair(from, to)));
    // A single line is just the two ends and needs no camera, but several must be spaced in screen
    // pixels, so without a camera the result is empty and an error is logged.
    EXPECT_THAT(Extensions::DrawLine(from, to, 3), IsEmpty()) << "without a camera";
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), ElementsAre("Camera.current is null"));

    const auto camera = engine::Object::Create("Camera")->AddComponent<engine::Camera>();
    const auto lines = Extensions::DrawLine(from, to, 2.5f);
    // 2.5 pixels rounded up make three lines.
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_THAT(lines[1].first, IsNear(from)) << "the middle line runs through the ends";
    EXPECT_THAT(lines[1].second, IsNear(to));
    const Vec3 top = camera->WorldToScreenPoint(lines[0].first);
    const Vec3 bottom = camera->WorldToScreenPoint(lines[2].first);
    EXPECT_NEAR(top.x, bottom.x, 1e-3f);
    // The outer two lie 2.475 pixels apart, slightly less than the full width.
    EXPECT_NEAR(std::abs(top.y - bottom.y), 0.99f * 2.5f, 1e-3f) << "spread across the line on the screen";
    EXPECT_NEAR(top.z, 10, 1e-4f) << "at the depth of the ends";
}

}  // namespace
