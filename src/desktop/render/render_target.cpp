/*
 * Owns the OpenGL objects of an off-screen picture and rebuilds them when its size or sample count
 * changes. Prepare comes first, then Bind and drawing, then ResolvedTexture to read the colour.
 * Without multisampling the drawing goes straight into the texture; with it, the drawing goes into
 * renderbuffers and ResolvedTexture copies it across through a second frame buffer.
 */
#include "desktop/render/render_target.h"

#include "desktop/render/gl.h"
#include "desktop/render/graphics_error.h"

namespace desktop {
namespace {

GLuint MakeColorTexture(engine::Vec2i size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and with none here the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint MakeRenderbuffer(engine::Vec2i size, int samples, GLenum format) {
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return renderbuffer;
}

// Looks at whichever frame buffer is bound, so it has to follow the last attachment.
void CheckComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("a frame buffer cannot be made");
    }
}

}  // namespace

RenderTarget::~RenderTarget() {
    Release();
}

// OpenGL ignores the name 0 when deleting, so this also works before the first Prepare and on a
// target without multisampling.
void RenderTarget::Release() {
    glDeleteFramebuffers(1, &drawBuffer);
    glDeleteFramebuffers(1, &resolveBuffer);
    glDeleteRenderbuffers(1, &colorRenderbuffer);
    glDeleteRenderbuffers(1, &depthRenderbuffer);
    glDeleteTextures(1, &texture);
    drawBuffer = resolveBuffer = colorRenderbuffer = depthRenderbuffer = texture = 0;
}

void RenderTarget::Prepare(engine::Vec2i newSize, int newSamples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    newSamples = std::min(newSamples, static_cast<int>(most));
    // The sample count starts at -1, so a first request for 0 or more samples builds the buffers
    // whatever the size.
    if (newSize == size && newSamples == samples) return;
    Release();
    size = newSize;
    samples = newSamples;
    texture = MakeColorTexture(size);
    depthRenderbuffer = MakeRenderbuffer(size, samples, GL_DEPTH24_STENCIL8);
    glGenFramebuffers(1, &drawBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawBuffer);
    if (samples > 0) {
        colorRenderbuffer = MakeRenderbuffer(size, samples, GL_RGBA8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRenderbuffer);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // Depth has the same sample count as the colour, without which the frame buffer would be
    // incomplete.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRenderbuffer);
    CheckComplete();
    if (samples > 0) {
        glGenFramebuffers(1, &resolveBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        CheckComplete();
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawBuffer);
    glViewport(0, 0, size.x, size.y);
}

unsigned RenderTarget::ResolvedTexture() const {
    if (samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawBuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveBuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Drawing must call Bind again after this, as the target is no longer bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return texture;
}

}  // namespace desktop
