#pragma once

#include <memory>

#include "engine/core/math.h"

namespace desktop {
class GraphicsContext;
class Renderer;
class RenderTarget;
}  // namespace desktop

namespace bench {

/// The desktop renderer on a hidden context, drawing the running launch into a frame buffer of its own and waiting
/// for the rasteriser to finish each frame, so that a frame's time includes its pixels. Open it once the launch runs,
/// and let it go before the launch does.
class OffscreenDrawing {
public:
    /// Pixels of the frame, as a phone of 540×960.
    static constexpr engine::Vec2i FrameSize{540, 960};

    OffscreenDrawing();
    ~OffscreenDrawing();

    /// Draws the frame and returns once it is done.
    void Draw();
    /// Of the last frame.
    int Triangles() const;
    int DrawCalls() const;

private:
    std::unique_ptr<desktop::GraphicsContext> context;
    std::unique_ptr<desktop::Renderer> renderer;
    std::unique_ptr<desktop::RenderTarget> target;
};

/// Asks SDL for its offscreen video and Mesa for its software rasteriser, unless the caller chose others.
void PreferSoftwareDrawing();

}  // namespace bench
