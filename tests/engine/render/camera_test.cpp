/*
 * Spawns cameras from JSON and checks three things: projecting a point to the screen and back,
 * which camera counts as main, and how an impulse offsets a camera. Each test reads results from
 * the camera itself, running frames where the engine needs time to act.
 */
#include "engine/render/camera.h"

#include "engine/render/camera_shake_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {};

TEST_F(CameraTest, AScreenPointAndItsRayMeetTheSameWorldPoint) {
    for (const Projection projection : {Projection::Perspective, Projection::Orthographic}) {
        const Ref<Camera> camera =
            Spawn(R"({"position": [1, 8, -10], "rotation": [30, 15, 0], "components": {"Camera": {}}})")
                ->GetComponent<Camera>();
        camera->SetProjection(projection);
        const Vec3 world(2, 0, 4);

        // The screen point keeps a depth in z, which must be positive for a point in front of the
        // camera.
        const Vec3 screen = camera->WorldToScreenPoint(world);
        const Ray ray = camera->ScreenPointToRay(Vec2(screen));

        EXPECT_GT(screen.z, 0);
        // Drops the world point onto the ray at its nearest place, so the two agree when the ray
        // passes through the point.
        EXPECT_THAT(ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction), IsNear(world));
        camera->GetObject().Destroy();
        // Destruction waits for the end of a frame, so one must pass before the next projection
        // spawns its camera.
        RunFrames();
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstToDrawToTheScreen) {
    Spawn(R"({"name": "Late", "components": {"Camera": {"depth": 2}}})");
    // Its depth is the lowest of all, but it draws to a texture and so cannot be the main camera.
    Spawn(R"({"name": "Mirror", "components": {"Camera": {"depth": -5, "targetTexture": {"type": "RenderTexture"}}}})");
    EXPECT_EQ(Camera::Main()->GetObject().Name(), "Late");

    const Ref<Object> early = Spawn(R"({"name": "Early", "components": {"Camera": {"depth": 1}}})");
    EXPECT_EQ(Camera::Main()->GetObject().Name(), "Early");

    early->SetActive(false);
    EXPECT_EQ(Camera::Main()->GetObject().Name(), "Late");
}

TEST_F(CameraTest, AnImpulseShakesTheMainCameraAndDiesAway) {
    const Ref<Camera> camera =
        Spawn(R"({"rotation": [0, 90, 0], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const Ref<CameraShakeSource> source =
        Spawn(R"({"components": {"CameraShakeSource": {"amplitude": [0.5, 0, 0], "duration": 0.4}}})")
            ->GetComponent<CameraShakeSource>();
    EXPECT_EQ(camera->ShakeOffset(), Vec3(0));

    source->GenerateImpulse();
    float largest = 0;
    // Twelve frames are about 0.2 s, half of the impulse's 0.4 s.
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        const Vec3 offset = camera->ShakeOffset();
        // The camera's own x axis points along the world's -z once it has turned a quarter about y.
        EXPECT_NEAR(offset.x, 0, 1e-5f);
        largest = std::max(largest, std::abs(offset.z));
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 0.5f);

    // Brings the total to about 0.5 s, past the duration, when the offset must be exactly zero.
    Advance(0.3f);
    EXPECT_EQ(camera->ShakeOffset(), Vec3(0));
}

}  // namespace
}  // namespace engine
