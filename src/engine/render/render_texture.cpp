/*
 * Keeps a render texture's sides between 1 and 4096 pixels, whether they come from content or from
 * code.
 */
#include "engine/render/render_texture.h"

#include "engine/content/fields.h"

namespace engine {

constexpr float LargestSide = 4096;

CONTENT_TYPE(RenderTexture);

void RenderTexture::Fields(FieldList& fields) {
    fields.Optional("width", width, Between(1, LargestSide));
    fields.Optional("height", height, Between(1, LargestSide));
}

void RenderTexture::SetSize(int newWidth, int newHeight) {
    width = std::clamp(newWidth, 1, static_cast<int>(LargestSide));
    height = std::clamp(newHeight, 1, static_cast<int>(LargestSide));
    // Goes up even when the size stays the same.
    ++version;
}

}  // namespace engine
