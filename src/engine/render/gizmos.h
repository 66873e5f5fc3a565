#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One straight stroke of a gizmo, in world space.
struct GizmoLine {
    Vec3 from{0};
    Vec3 to{0};
    Color color;
};

/// Lines that components add from their `OnDrawGizmos` hook to show what the game does not draw, such as colliders
/// and where agents are heading. It only gathers them: a drawing tool that shows gizmos calls `Collect` once a frame
/// and draws the lines over the scene. The shipped game never asks, so the hooks never run there.
class Gizmos {
public:
    static void Line(Vec3 from, Vec3 to, Color color);
    /// The twelve edges of a box of `size` metres centred on the origin of `pose`, which turns, scales and moves it.
    static void WireBox(const Mat4& pose, Vec3 size, Color color);
    /// A circle of `radius` metres about `center`, across the axis `normal` (which need not be of length 1).
    static void WireCircle(Vec3 center, Vec3 normal, float radius, Color color);
    /// Three circles of `radius` metres about `center`, one across each world axis.
    static void WireSphere(Vec3 center, float radius, Color color);

    /// Forgets the last frame's lines, asks every live component for its gizmos and returns what they drew.
    static std::span<const GizmoLine> Collect();
    /// What has been drawn since the last `Collect`.
    static std::span<const GizmoLine> Lines();

    /// Straight strokes that make up one circle.
    static constexpr int CircleSegments = 32;
};

}  // namespace engine
