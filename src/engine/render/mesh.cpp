/*
 * Builds flat-shaded triangles from a list of primitive parts, and blend shapes as per-vertex
 * differences from that base. Build() triangulates the parts once as they are and once more for
 * each blend shape with its poses applied, then subtracts. Blend() later adds those differences,
 * scaled by weight, to the base vertices. This works only while base and posed lists keep the same
 * vertex order and count.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/render/primitive_builder.h"

namespace engine {
namespace {

PrimitiveTriangles Triangulate(std::span<const MeshPart> parts) {
    PrimitiveTriangles triangles;
    // Vertices follow the order of the parts, so the base and the posed lists must be made from
    // parts in the same order.
    for (const MeshPart& part : parts) triangles.Add(part);
    return triangles;
}

Bounds BoundsOf(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starting from a real point rather than zero keeps the origin out of the box: x from 2 to 6
    // gives centre 4 and extent 2.
    Vec3 low = points.front(), high = points.front();
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {.center = (low + high) / 2.f, .extents = (high - low) / 2.f};
}

// Works on its own copy of the parts, so each blend shape starts from the base pose and not from
// the one before it. When several parts share a name, the first is posed.
std::vector<MeshPart> Posed(std::vector<MeshPart> parts, const BlendShapeSource& source) {
    for (const auto& [name, target] : source.parts) {
        const auto part = std::ranges::find(parts, name, &MeshPart::name);
        if (part == parts.end()) {
            throw std::invalid_argument("blend shape \"" + source.name + "\" names no part \"" + name + "\"");
        }
        part->size = target.size.value_or(part->size);
        part->offset = target.offset.value_or(part->offset);
        part->rotation = target.rotation.value_or(part->rotation);
    }
    return parts;
}

std::vector<Vec3> Difference(std::span<const Vec3> to, std::span<const Vec3> from) {
    std::vector<Vec3> deltas(from.size());
    // The length comes from the base list; the other must be at least as long.
    for (size_t i = 0; i < from.size(); ++i) deltas[i] = to[i] - from[i];
    return deltas;
}

}  // namespace

void MeshPart::Fields(FieldList& fields) {
    fields.Optional("name", name);
    fields.Optional("shape", shape);
    fields.Optional("size", size);
    fields.Optional("offset", offset);
    fields.Optional("rotation", rotation);
    fields.Optional("color", color);
    fields.Optional("segments", segments, Between(3, 64));
}

void PartTarget::Fields(FieldList& fields) {
    fields.Optional("size", size);
    fields.Optional("offset", offset);
    fields.Optional("rotation", rotation);
}

void BlendShapeSource::Fields(FieldList& fields) {
    fields.Required("name", name);
    fields.Optional("parts", parts);
}

CONTENT_TYPE(Mesh);

void Mesh::Fields(FieldList& fields) {
    fields.Required("parts", parts);
    fields.Optional("blendShapes", blendShapeSources);
}

void Mesh::OnValidate() {
    // Build() takes both lists over and stores them back once it has succeeded.
    Build(std::move(parts), std::move(blendShapeSources));
}

void Mesh::Build(std::vector<MeshPart> newParts, std::vector<BlendShapeSource> newBlendShapes) {
    // Everything that can reject the input runs on locals, before the members are replaced. A
    // blend shape with an unknown part thus leaves the old vertices, bounds and version in place.
    PrimitiveTriangles base = Triangulate(newParts);
    std::vector<BlendShape> shapes;
    for (const BlendShapeSource& source : newBlendShapes) {
        // Posing a part changes where its vertices are, never how many it has, so the lists line up.
        const PrimitiveTriangles posed = Triangulate(Posed(newParts, source));
        shapes.push_back({.name = source.name,
                          .positionDeltas = Difference(posed.positions, base.positions),
                          .normalDeltas = Difference(posed.normals, base.normals)});
    }
    parts = std::move(newParts);
    blendShapeSources = std::move(newBlendShapes);
    positions = std::move(base.positions);
    normals = std::move(base.normals);
    colors = std::move(base.colors);
    blendShapes = std::move(shapes);
    // Reads the member, since the local list has been moved from by now.
    bounds = BoundsOf(positions);
    ++version;
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(blendShapes, name, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void Mesh::Blend(std::span<const float> weights, std::vector<Vec3>& blendedPositions,
                 std::vector<Vec3>& blendedNormals) const {
    blendedPositions.assign(positions.begin(), positions.end());
    blendedNormals.assign(normals.begin(), normals.end());
    // Surplus weights are ignored, and shapes without a weight add nothing.
    const size_t count = std::min(weights.size(), blendShapes.size());
    for (size_t shape = 0; shape < count; ++shape) {
        // A weight of 50 gives 0.5, so a delta of 0.4 moves the vertex by 0.2. Weights are not
        // clamped here: 150 overshoots the target pose.
        const float factor = weights[shape] / FullWeight;
        if (factor == 0) continue;
        const BlendShape& blend = blendShapes[shape];
        for (size_t i = 0; i < blendedPositions.size(); ++i) {
            blendedPositions[i] += blend.positionDeltas[i] * factor;
            blendedNormals[i] += blend.normalDeltas[i] * factor;
        }
    }
    // Summed differences don't keep a length of 1, so normals are rescaled after all shapes are
    // in.
    for (Vec3& normal : blendedNormals) normal = Normalized(normal);
}

}  // namespace engine
