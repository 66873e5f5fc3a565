#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

enum class Projection { Perspective, Orthographic };

/// What a camera draws behind the scene. `Depth` keeps what earlier cameras drew, for a view on top of theirs.
enum class CameraClear { Skybox, Color, Depth };

/// A ray from a point, in world space.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = Forward;  ///< Of length 1.
};

/// Draws the scene as seen along its object's +z, into the screen or into a render texture. Cameras draw in the order
/// of their `depth`, the lowest first; those with a target texture draw before those that draw to the screen.
class Camera final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The first enabled camera, in order of drawing, that draws to the screen; none when there is none.
    static Ref<Camera> Main();

    Projection GetProjection() const { return projection; }
    void SetProjection(Projection value) { projection = value; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = std::clamp(degrees, 1.f, 179.f); }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    void SetClipPlanes(float nearDistance, float farDistance);
    CameraClear Clear() const { return clear; }
    void SetClear(CameraClear value) { clear = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    Ref<RenderTexture> TargetTexture() const { return targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { targetTexture = texture; }

    /// Width over height of what it draws into: its target texture, or else the screen.
    float Aspect() const;
    /// From world space to the camera's, shake included: +z ahead, +y up.
    Mat4 ViewMatrix() const;
    /// From the camera's space to clip space, with depth from -1 at the near plane to 1 at the far one.
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }

    /// In screen pixels from the lower-left corner, with z the distance ahead of the camera in metres.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Through a point of the screen, in pixels from the lower-left corner.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Shakes the camera: it swings by up to `amplitude` metres, in its own axes, and settles within `duration`
    /// seconds of game time. Impulses add up.
    void AddImpulse(Vec3 amplitude, float duration = 0.5f, float frequency = 15);
    /// Where the shake has moved the camera now, in world space.
    Vec3 ShakeOffset() const;

private:
    struct Impulse {
        Vec3 amplitude;
        float duration;
        float frequency;  ///< Swings a second.
        double start;
    };

    void OnEnable() override;
    void OnDisable() override;
    Vec2 TargetSize() const;

    Projection projection = Projection::Perspective;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half the height of the view, in metres.
    float nearClip = 0.3f;       ///< Metres.
    float farClip = 1000;        ///< Metres.
    CameraClear clear = CameraClear::Skybox;
    Color backgroundColor = Color::FromBytes(49, 77, 121);  ///< Also drawn behind the scene when there is no skybox.
    float depth = 0;
    Ref<RenderTexture> targetTexture;
    mutable std::vector<Impulse> impulses;
};

}  // namespace engine
