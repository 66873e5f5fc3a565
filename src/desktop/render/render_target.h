#pragma once

#include "engine/core/math.h"

namespace desktop {

/// A picture to draw into, with depth, and with several samples per pixel when asked; its colour can then be read as
/// a texture.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes the buffers again only when the size or the samples differ.
    void Prepare(engine::Vec2i size, int samples);
    /// Binds it for drawing, with the viewport over all of it.
    void Bind() const;
    /// The colour as a texture, first averaging the samples when there are several.
    unsigned ResolvedTexture() const;

    engine::Vec2i Size() const { return size; }
    int Samples() const { return samples; }

private:
    void Release();

    engine::Vec2i size{0};
    int samples = -1;
    unsigned drawBuffer = 0;     ///< The one drawn into.
    unsigned resolveBuffer = 0;  ///< Holds the texture when the samples are averaged into it.
    unsigned colorRenderbuffer = 0;
    unsigned depthRenderbuffer = 0;
    unsigned texture = 0;
};

}  // namespace desktop
