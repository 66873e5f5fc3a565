/*
 * Draws the running launch into a render target on a hidden context and reports the last frame's
 * counts.
 */
#include "bench/offscreen_drawing.h"

#include <cstdlib>

#include "desktop/render/gl.h"
#include "desktop/render/graphics_context.h"
#include "desktop/render/render_target.h"
#include "desktop/render/renderer.h"
#include "desktop/render/svg_rasteriser.h"

namespace bench {

OffscreenDrawing::OffscreenDrawing()
    : context(desktop::GraphicsContext::OpenHidden()),
      renderer(std::make_unique<desktop::Renderer>()),
      target(std::make_unique<desktop::RenderTarget>()) {
    engine::SpriteRasteriser::Install(std::make_unique<desktop::SvgRasteriser>());
    target->Prepare(FrameSize, 0);
}

OffscreenDrawing::~OffscreenDrawing() {
    // Both go before the context, which as the first member is destroyed last.
    target.reset();
    renderer.reset();
}

void OffscreenDrawing::Draw() {
    target->Bind();
    // DrawFrame takes the framebuffer by number, so the one just bound is asked of GL.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    renderer->DrawFrame(FrameSize, static_cast<unsigned>(framebuffer));
    glFinish();
}

int OffscreenDrawing::Triangles() const {
    return renderer->LastFrame().triangles;
}

int OffscreenDrawing::DrawCalls() const {
    return renderer->LastFrame().drawCalls;
}

void PreferSoftwareDrawing() {
    // The 0 keeps a value already set; both must be in place before a context opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
}

}  // namespace bench
