#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

class FieldList;

enum class PrimitiveShape { Box, Sphere, Cylinder, Cone, Plane };

/// One primitive of a mesh. Each shape fills a box of `size` centred on the origin: cylinders and cones stand along
/// y with their tip up, and a plane lies flat, facing +y. The part is scaled, then turned, then moved by `offset`.
struct MeshPart {
    std::string name;  ///< For blend shapes to refer to; may be empty.
    PrimitiveShape shape = PrimitiveShape::Box;
    Vec3 size{1};  ///< Metres along each axis.
    Vec3 offset{0};
    Quat rotation = NoRotation;
    Color color;
    int segments = 10;  ///< Around the axis of round shapes, 3..64; a sphere has half as many rings.

    void Fields(FieldList& fields);
};

/// A part's pose at full weight of a blend shape. What it leaves out stays as the part has it.
struct PartTarget {
    std::optional<Vec3> size;
    std::optional<Vec3> offset;
    std::optional<Quat> rotation;

    void Fields(FieldList& fields);
};

/// A blend shape as content writes it: new poses for some parts, by name.
struct BlendShapeSource {
    std::string name;
    std::map<std::string, PartTarget> parts;

    void Fields(FieldList& fields);
};

/// A blend shape as a renderer applies it: what each vertex gains at a weight of 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionDeltas;
    std::vector<Vec3> normalDeltas;
};

/// Triangles with a normal and a colour at each vertex, flat-shaded, built from primitives. Each triangle has its own
/// three vertices, so a low-poly model shows its facets. Front faces turn clockwise as seen from outside.
class Mesh final : public Asset {
public:
    static constexpr float FullWeight = 100;

    void Fields(FieldList& fields) override;
    void OnValidate() override;

    /// Rebuilds the mesh from code. Throws `std::invalid_argument` for a blend shape that names no part.
    void Build(std::vector<MeshPart> newParts, std::vector<BlendShapeSource> newBlendShapes = {});

    std::span<const MeshPart> Parts() const { return parts; }
    std::span<const Vec3> Positions() const { return positions; }
    std::span<const Vec3> Normals() const { return normals; }
    std::span<const Color> Colors() const { return colors; }
    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return VertexCount() / 3; }
    const Bounds& GetBounds() const { return bounds; }

    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    const BlendShape& GetBlendShape(int index) const { return blendShapes.at(index); }
    /// -1 when there is none of that name.
    int BlendShapeIndex(std::string_view name) const;

    /// The vertices at those weights (0 to 100 each, by shape index; missing ones are 0).
    void Blend(std::span<const float> weights, std::vector<Vec3>& blendedPositions,
               std::vector<Vec3>& blendedNormals) const;

    /// Changes whenever the mesh is rebuilt, so that a renderer knows to upload it again.
    uint32_t Version() const { return version; }

private:
    std::vector<MeshPart> parts;
    std::vector<BlendShapeSource> blendShapeSources;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
    uint32_t version = 0;
};

}  // namespace engine
