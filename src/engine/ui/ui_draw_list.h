#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A texture of `UiTextures`; 0 is plain white.
using UiTextureId = uint32_t;

/// A corner of a UI triangle. On an overlay canvas the position is in screen pixels from the lower-left corner (z is
/// 0); on a world canvas it is in world space. The texture's v grows downward, from its top row.
struct UiVertex {
    Vec3 position{0};
    Vec2 uv{0};
    uint32_t color = 0xffffffff;  ///< Straight-alpha sRGB bytes, red in the lowest byte.
};

/// Triangles that share one texture and one clip rectangle, drawn in one call.
struct UiBatch {
    UiTextureId texture = 0;
    bool clipped = false;
    Rect clip;  ///< In screen pixels, when `clipped`.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// A frame's UI triangles in drawing order, independent of any graphics API.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;

    void Clear();
};

uint32_t PackColor(Color color);

/// Appends triangles to a draw list, opening a new batch only when the texture or the clip changes.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : list(list) {}

    /// The texture and clip for what follows.
    void Use(UiTextureId texture);
    void SetClip(bool clipped, Rect clip);

    /// Corners counter-clockwise from the lower left; `uv` is the texture's rectangle (x, y from its top-left).
    void AddQuad(const std::array<Vec3, 4>& corners, Rect uv, Color color);
    void AddQuad(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);
    /// A convex polygon, fanned out from its first corner.
    void AddFan(std::span<const Vec3> corners, std::span<const Vec2> uvs, Color color);

private:
    void OpenBatch();

    UiDrawList& list;
    UiTextureId texture = 0;
    bool clipped = false;
    Rect clip;
};

}  // namespace engine
