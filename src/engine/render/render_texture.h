#pragma once

#include <cstdint>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

/// A picture that a camera can draw into, and that an image can show afterwards.
class RenderTexture final : public Asset {
public:
    void Fields(FieldList& fields) override;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2i Size() const { return {width, height}; }
    /// At least one pixel each way.
    void SetSize(int newWidth, int newHeight);

    /// Changes with the size, so that whoever holds the pixels knows to make them again.
    uint32_t Version() const { return version; }

private:
    int width = 256;
    int height = 256;
    uint32_t version = 0;
};

}  // namespace engine
