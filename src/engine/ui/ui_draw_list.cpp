/*
 * Gathers coloured, textured polygons into shared vertex and index arrays, cut into runs of one
 * texture and clip. Both quad forms end in the fan, which opens a batch or extends the last one
 * before it appends. Texture and clip stay set on the builder for later polygons until they are
 * set again.
 */
#include "engine/ui/ui_draw_list.h"

namespace engine {

void UiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

uint32_t PackColor(Color color) {
    // Clamping first keeps an out-of-range channel from spilling into its neighbour's byte; opaque
    // red packs to 0xff0000ff.
    const auto byte = [](float channel) { return static_cast<uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

void UiMeshBuilder::Use(UiTextureId value) {
    texture = value;
}

void UiMeshBuilder::SetClip(bool isClipped, Rect value) {
    clipped = isClipped;
    clip = value;
}

void UiMeshBuilder::OpenBatch() {
    const auto first = static_cast<uint32_t>(list.indices.size());
    if (!list.batches.empty()) {
        const UiBatch& last = list.batches.back();
        // Two unclipped states match even if their leftover rectangles differ. Only the last batch
        // is compared, since joining an earlier one would change the drawing order.
        const bool sameClip = last.clipped == clipped && (!clipped || last.clip == clip);
        if (last.texture == texture && sameClip) return;
    }
    list.batches.push_back({texture, clipped, clip, first, 0});
}

void UiMeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, Rect uv, Color color) {
    // The corners start at the lower left while v grows downward, so the first two take the
    // rectangle's bottom edge, y + height.
    const std::array<Vec2, 4> uvs{Vec2(uv.x, uv.y + uv.height), Vec2(uv.x + uv.width, uv.y + uv.height),
                                  Vec2(uv.x + uv.width, uv.y), Vec2(uv.x, uv.y)};
    AddQuad(corners, uvs, color);
}

void UiMeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs, Color color) {
    AddFan(corners, uvs, color);
}

void UiMeshBuilder::AddFan(std::span<const Vec3> corners, std::span<const Vec2> uvs, Color color) {
    // Returning before a batch is opened keeps empty ones out of the list. Otherwise `uvs` must
    // have an entry for each corner.
    if (corners.size() < 3 || color.a <= 0) return;
    OpenBatch();
    const auto base = static_cast<uint32_t>(list.vertices.size());
    const uint32_t packed = PackColor(color);
    for (size_t i = 0; i < corners.size(); ++i) list.vertices.push_back({corners[i], uvs[i], packed});
    // Five corners give (0,1,2), (0,2,3) and (0,3,4), shifted by `base`: 9 indices, or (5 - 2) *
    // 3.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i)
        list.indices.insert(list.indices.end(), {base, base + i, base + i + 1});
    list.batches.back().indexCount += static_cast<uint32_t>(corners.size() - 2) * 3;
}

}  // namespace engine
