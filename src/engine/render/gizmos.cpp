/*
 * Gathers coloured line segments in one list for a tool to draw. Boxes, circles and spheres are
 * all broken down into calls to Line(), which appends to it. Collect() empties the list before the
 * world's hooks refill it. The spans handed out view the list itself, so adding a line can
 * invalidate them.
 */
#include "engine/render/gizmos.h"

#include "engine/core/launch_state.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct GizmoList {
    std::vector<GizmoLine> lines;
};

std::vector<GizmoLine>& Drawn() {
    return LaunchState<GizmoList>().lines;
}

/// Two axes of length 1 at right angles to each other and to `normal`.
std::pair<Vec3, Vec3> AxesAcross(Vec3 normal) {
    const Vec3 axis = glm::length(normal) > 0 ? glm::normalize(normal) : Up;
    // A helper nearly parallel to the axis would give a cross product close to zero, so steep axes
    // use Forward instead.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Up : Forward;
    const Vec3 first = glm::normalize(glm::cross(helper, axis));
    return {first, glm::cross(axis, first)};
}

}  // namespace

void Gizmos::Line(Vec3 from, Vec3 to, Color color) {
    Drawn().push_back({from, to, color});
}

void Gizmos::WireBox(const Mat4& pose, Vec3 size, Color color) {
    Vec3 corners[8];
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 has the x and z bits set, which gives (0.5, -0.5, 0.5).
        const Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        corners[corner] = Vec3(pose * Vec4(size * sign, 1));
    }
    // Corners are numbered by their x, y and z bits, so an edge joins two that differ in one bit.
    for (int corner = 0; corner < 8; ++corner) {
        for (const int bit : {1, 2, 4}) {
            // Starting only from the corner whose bit is clear draws each edge once: 8 * 3 / 2 =
            // 12.
            if (!(corner & bit)) Line(corners[corner], corners[corner | bit], color);
        }
    }
}

void Gizmos::WireCircle(Vec3 center, Vec3 normal, float radius, Color color) {
    const auto [first, second] = AxesAcross(normal);
    const auto at = [&](int step) {
        const float angle = 2 * Pi * static_cast<float>(step) / CircleSegments;
        return center + (first * std::cos(angle) + second * std::sin(angle)) * radius;
    };
    // The last stroke ends at a full turn, which closes the circle.
    for (int step = 0; step < CircleSegments; ++step) Line(at(step), at(step + 1), color);
}

void Gizmos::WireSphere(Vec3 center, float radius, Color color) {
    for (const Vec3 axis : {Vec3(1, 0, 0), Up, Forward}) WireCircle(center, axis, radius, color);
}

std::span<const GizmoLine> Gizmos::Collect() {
    Drawn().clear();
    GetWorld().DrawGizmos();
    return Drawn();
}

std::span<const GizmoLine> Gizmos::Lines() {
    return Drawn();
}

}  // namespace engine
