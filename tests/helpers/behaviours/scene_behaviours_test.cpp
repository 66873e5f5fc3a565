/*
 * Tests of small scene components, each spawned from JSON, driven by simulated time or whole
 * frames, and judged by what it did to its object, its camera or the gizmo lines. Expected angles
 * are worked out from speed and elapsed time, and compared through DeltaAngle where a turn may
 * pass 180 degrees. Tests that spawn in a loop destroy their object at the end of each pass.
 */
#include "engine/render/gizmos.h"
#include "helpers/behaviours/auto_destroy.h"
#include "helpers/behaviours/billboard.h"
#include "helpers/behaviours/camera_constant_width.h"
#include "helpers/behaviours/collider_bounds_gizmo.h"
#include "helpers/behaviours/object_rotate_control.h"
#include "helpers/behaviours/ui_roation.h"
#include "support/engine_test.h"

namespace {

using engine::Vec3;

class SceneBehavioursTest : public EngineTest {
protected:
    /// The local turn about z, in -180..180.
    static float TurnAboutZ(const engine::Object& object) {
        // The shortest way from 0 to the angle brings it into the signed range: 270 becomes -90,
        // so turns in the negative direction compare directly with negative speeds.
        return engine::DeltaAngle(0, object.GetTransform().LocalEulerAngles().z);
    }
};

TEST_F(SceneBehavioursTest, AutoDestroyTakesTheObjectAfterItsDelayEvenWhenSwitchedOff) {
    const engine::Ref<engine::Object> object = Spawn(R"({"components": {"AutoDestroy": {"delayInSeconds": 0.5}}})");
    Advance(0.25f);
    object->SetActive(false);
    // 0.45 seconds have passed, just short of the delay, and the last 0.1 takes it to 0.55. The
    // object was inactive from 0.25 on, so the countdown must not depend on it being active.
    Advance(0.2f);
    EXPECT_TRUE(object);
    Advance(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(SceneBehavioursTest, AutoDestroyCountsFromTheFirstEnable) {
    const engine::Ref<engine::Object> object = Spawn(R"({"components": {"AutoDestroy": {}}})");
    Advance(0.5f);
    object->SetActive(false);
    object->SetActive(true);
    // 1.05 seconds after the spawn. A delay restarted by the second enable would fall due only at
    // 1.5, and the object would still be there.
    Advance(0.55f);
    EXPECT_FALSE(object) << "the first of the two destructions falls due after a second";
}

TEST_F(SceneBehavioursTest, UIRoationTurnsAtItsSpeedAndStopsWhenDisabled) {
    for (const float speed : {90.f, -90.f}) {
        const engine::Ref<engine::Object> object =
            Spawn(fmt::format(R"({{"components": {{"UIRoation": {{"rotationSpeed": {}}}}}}})", speed));
        Advance(0.5f);
        EXPECT_NEAR(TurnAboutZ(*object), speed / 2, 1) << "speed " << speed;
        Advance(1.25f);
        // After 1.75 seconds the turn is 157.5 degrees one way or the other. The difference is
        // taken as an angle, so it stays near 0 even if the two sides differ by a full turn.
        EXPECT_NEAR(engine::DeltaAngle(speed * 1.75f, TurnAboutZ(*object)), 0, 1) << "it goes on past a second";

        object->GetComponent<UIRoation>()->SetEnabled(false);
        const float stopped = TurnAboutZ(*object);
        Advance(0.5f);
        EXPECT_FLOAT_EQ(TurnAboutZ(*object), stopped);

        object->GetComponent<UIRoation>()->SetEnabled(true);
        Advance(1);
        // From 157.5 a further 90 gives 247.5, which TurnAboutZ reports as -112.5. DeltaAngle from
        // 157.5 to -112.5 is 90 again, where a plain subtraction would give -270.
        EXPECT_NEAR(engine::DeltaAngle(stopped, TurnAboutZ(*object)), speed, 1) << "from where it stood";
        object->Destroy();
    }
}

TEST_F(SceneBehavioursTest, ObjectRotateControlTurnsOnceOrOverAndOver) {
    const engine::Ref<engine::Object> once =
        Spawn(R"({"components": {"ObjectRotateControl": {"_rotateValue": [0, 0, 90], "_rotateSpeed": 1}}})");
    const engine::Ref<engine::Object> looping = Spawn(
        R"({"components": {"ObjectRotateControl": {"_isLoop": true, "_rotateValue": [0, 0, 90], "_rotateSpeed": 1,
            "_rotateEaseType": "InOutSine"}}})");
    Advance(0.5f);
    EXPECT_NEAR(TurnAboutZ(*once), 45, 1) << "linear by default";
    // InOutSine passes through one half at half time, so here the eased turn agrees with the
    // linear one; the two only part in the next step.
    EXPECT_NEAR(TurnAboutZ(*looping), 45, 1);

    Advance(0.75f);
    EXPECT_NEAR(TurnAboutZ(*once), 90, 1e-3f);
    // At 1.25 seconds the loop is a quarter into its second turn. InOutSine gives (1 - cos(45°)) /
    // 2 = 0.146 there, so about 13.2 degrees of the 90.
    EXPECT_NEAR(TurnAboutZ(*looping), 90 * (1 - std::cos(engine::Pi / 4)) / 2, 0.1f)
        << "the loop has begun the turn again, eased in";
}

TEST_F(SceneBehavioursTest, ColliderBoundsGizmoTakesTheColliderWhenItsContentIsChecked) {
    const engine::Ref<engine::Object> object =
        Spawn(R"({"components": {"BoxCollider": {}, "ColliderBoundsGizmo": {}}})");
    const auto gizmo = object->GetComponent<ColliderBoundsGizmo>();
    EXPECT_EQ(gizmo->ObjCollider(), object->GetComponent<engine::Collider>()) << "the copy's own collider";

    const engine::Ref<engine::Object> taken = Spawn(R"({"components": {"ColliderBoundsGizmo": {"isGet": true}}})");
    // There is no collider on this object, so asking for one leaves the reference null.
    EXPECT_FALSE(taken->GetComponent<ColliderBoundsGizmo>()->ObjCollider());
}

TEST_F(SceneBehavioursTest, ColliderBoundsGizmoOutlinesTheCollidersWorldBoundsInCyan) {
    Spawn(R"({"position": [1, 0, 0], "scale": 2, "components": {"BoxCollider": {"size": [1, 2, 3]},
              "ColliderBoundsGizmo": {}}})");
    RunFrames();

    const std::span<const engine::GizmoLine> lines = engine::Gizmos::Collect();
    // The box of size 1, 2, 3 at scale 2 reaches 1 from its centre in x and 3 in z, and the centre
    // is at x = 1. Only the start point of each line is tested, with a little room for rounding.
    const auto outline = std::ranges::count_if(lines, [](const engine::GizmoLine& line) {
        return line.color == engine::Color{0, 1, 1, 1} && std::abs(line.from.x - 1) <= 1 + 1e-4f &&
               std::abs(line.from.z) <= 3 + 1e-4f;
    });
    // A box has twelve edges, one line for each.
    EXPECT_EQ(outline, 12);
}

TEST_F(SceneBehavioursTest, CameraConstantWidthKeepsTheReferenceWidthOrItsOwnHeight) {
    struct Case {
        engine::Projection projection;
        float widthOrHeight;
        bool expand;
        int width, height;
        float expected;
    };
    // The reference shape is 1080 by 1920, 0.5625 wide for each unit of height. At 720 by 960 the
    // ratio is 0.75, so keeping the width scales the orthographic size to 5 * 0.5625 / 0.75 =
    // 3.75. In perspective the tangent of the half angle is scaled instead: tan(30°) * 0.75 gives
    // 46.83 degrees. A widthOrHeight of 0.5 lies halfway between the two results, (46.83 + 60) / 2
    // = 53.42.
    const Case cases[] = {
        {engine::Projection::Perspective, 0, false, 1080, 1920, 60},
        {engine::Projection::Perspective, 0, false, 720, 960, 46.83f},
        {engine::Projection::Perspective, 1, false, 720, 960, 60},
        {engine::Projection::Perspective, 0.5f, false, 720, 960, 53.42f},
        {engine::Projection::Orthographic, 0, false, 720, 960, 3.75f},
        {engine::Projection::Orthographic, 1, false, 720, 960, 5},
        {engine::Projection::Orthographic, 0, false, 540, 960, 5},
        // Expanding widens the view on a taller screen and keeps the camera's own on a wider one.
        {engine::Projection::Perspective, 0, true, 540, 1200, 71.64f},
        {engine::Projection::Perspective, 0, true, 720, 960, 60},
        {engine::Projection::Orthographic, 0, true, 540, 1200, 6.25f},
        {engine::Projection::Orthographic, 0, true, 720, 960, 5},
    };
    for (const Case& c : cases) {
        // The screen takes its shape before the camera is spawned, so the component sees the right
        // proportions from its first frame.
        engine::App().screen.width = c.width;
        engine::App().screen.height = c.height;
        const engine::Ref<engine::Object> object = Spawn(fmt::format(
            R"({{"components": {{"Camera": {{"projection": "{}", "fieldOfView": 60, "orthographicSize": 5}},
                "CameraConstantWidth": {{"widthOrHeight": {}, "expand": {}}}}}}})",
            engine::EnumName(c.projection), c.widthOrHeight, c.expand));
        RunFrames(2);
        const auto camera = object->GetComponent<engine::Camera>();
        const float value =
            c.projection == engine::Projection::Perspective ? camera->FieldOfView() : camera->OrthographicSize();
        EXPECT_NEAR(value, c.expected, 0.01f)
            << c.width << "x" << c.height << ", " << c.widthOrHeight << ", " << c.expand;
        // Removed so that the next case has the only camera in the scene.
        object->Destroy();
    }
}

TEST_F(SceneBehavioursTest, BillboardTakesTheMainCamerasTurnAfterTheUpdates) {
    const engine::Ref<engine::Object> camera = Spawn(R"({"rotation": [20, 30, 0], "components": {"Camera": {}}})");
    const engine::Ref<engine::Object> sign = Spawn(R"({"rotation": [0, 0, 45], "components": {"Billboard": {}}})");
    RunFrames();
    // The angle of the rotation that leads from the camera to the sign; near zero means the same
    // turn in all three axes, so the sign's own 45 degrees about z are gone.
    EXPECT_LT(glm::angle(sign->GetTransform().Rotation() * glm::inverse(camera->GetTransform().Rotation())), 1e-3f);

    camera->GetTransform().SetEulerAngles(Vec3(0, -60, 0));
    RunFrames();
    // Euler angles are read back as positive values, so -60 comes out as 300. One frame is enough
    // for the sign to follow.
    EXPECT_THAT(sign->GetTransform().EulerAngles(), IsNear(Vec3(0, 300, 0)));
}

}  // namespace
