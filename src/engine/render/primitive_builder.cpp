#include "engine/render/primitive_builder.h"

#include <array>

namespace engine {
namespace {

constexpr int FewestSegments = 3;
constexpr int MostSegments = 64;

/// A convex face of a unit shape, whose corners are put in clockwise order as seen from outside.
using Face = std::vector<Vec3>;

Vec3 OnCircle(int segment, int count, float radius, float y) {
    const float angle = 2 * Pi * static_cast<float>(segment) / static_cast<float>(count);
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

std::vector<Face> BoxFaces() {
    std::vector<Face> faces;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float side : {-0.5f, 0.5f}) {
            Face face(4, Vec3(0));
            const std::array<Vec2, 4> corners{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
            for (size_t i = 0; i < corners.size(); ++i) {
                face[i][axis] = side;
                face[i][u] = corners[i].x / 2;
                face[i][v] = corners[i].y / 2;
            }
            faces.push_back(face);
        }
    }
    return faces;
}

std::vector<Face> SphereFaces(int segments) {
    const int rings = std::max(2, segments / 2);
    const auto point = [&](int ring, int segment) {
        const float latitude = Pi * static_cast<float>(ring) / static_cast<float>(rings);
        return OnCircle(segment, segments, 0.5f * std::sin(latitude), 0.5f * std::cos(latitude));
    };
    std::vector<Face> faces;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const Vec3 a = point(ring, segment), b = point(ring, segment + 1);
            const Vec3 c = point(ring + 1, segment + 1), d = point(ring + 1, segment);
            if (ring == 0) {
                faces.push_back({a, c, d});
            } else if (ring == rings - 1) {
                faces.push_back({a, b, c});
            } else {
                faces.push_back({a, b, c, d});
            }
        }
    }
    return faces;
}

/// A cylinder, or a cone when the top has no radius.
std::vector<Face> RoundFaces(int segments, float topRadius) {
    std::vector<Face> faces;
    Face top, bottom;
    for (int segment = 0; segment < segments; ++segment) {
        const Vec3 a = OnCircle(segment, segments, 0.5f, -0.5f), b = OnCircle(segment + 1, segments, 0.5f, -0.5f);
        const Vec3 c = OnCircle(segment + 1, segments, topRadius, 0.5f),
                   d = OnCircle(segment, segments, topRadius, 0.5f);
        faces.push_back(topRadius > 0 ? Face{a, b, c, d} : Face{a, b, c});
        bottom.push_back(a);
        top.push_back(d);
    }
    faces.push_back(bottom);
    if (topRadius > 0) faces.push_back(top);
    return faces;
}

std::vector<Face> UnitFaces(const MeshPart& part) {
    const int segments = std::clamp(part.segments, FewestSegments, MostSegments);
    switch (part.shape) {
        case PrimitiveShape::Box: return BoxFaces();
        case PrimitiveShape::Sphere: return SphereFaces(segments);
        case PrimitiveShape::Cylinder: return RoundFaces(segments, 0.5f);
        case PrimitiveShape::Cone: return RoundFaces(segments, 0);
        case PrimitiveShape::Plane:
            return {{Vec3(-0.5f, 0, -0.5f), Vec3(-0.5f, 0, 0.5f), Vec3(0.5f, 0, 0.5f), Vec3(0.5f, 0, -0.5f)}};
    }
    return {};
}

/// Puts the corners in clockwise order as seen from the side that the face points to. The unit shapes are centred on
/// the origin, so a solid's face points away from it; a plane faces +y.
void OrderOutward(Face& face, PrimitiveShape shape) {
    Vec3 centre(0);
    for (const Vec3& corner : face) centre += corner;
    const Vec3 outward = shape == PrimitiveShape::Plane ? Up : centre;
    // In left-handed space the cross product of two edges points to the side from which they turn clockwise.
    if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), outward) < 0) std::ranges::reverse(face);
}

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    return length > 0 ? normal / length : Vec3(0);
}

}  // namespace

void PrimitiveTriangles::Add(const MeshPart& part) {
    // A mirrored part would turn its faces inside out.
    const bool mirrored = part.size.x * part.size.y * part.size.z < 0;
    const auto place = [&](Vec3 unit) { return part.offset + part.rotation * (unit * part.size); };
    for (Face& face : UnitFaces(part)) {
        OrderOutward(face, part.shape);
        if (mirrored) std::ranges::reverse(face);
        for (size_t i = 1; i + 1 < face.size(); ++i) {
            const Vec3 a = place(face[0]), b = place(face[i]), c = place(face[i + 1]);
            const Vec3 normal = FaceNormal(a, b, c);
            for (const Vec3& corner : {a, b, c}) {
                positions.push_back(corner);
                normals.push_back(normal);
                colors.push_back(part.color);
            }
        }
    }
}

}  // namespace engine
