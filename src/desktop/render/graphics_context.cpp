/*
 * Opens SDL's video, a window and its GL context in that order, and closes them in reverse. Both
 * public ways of opening go through one routine, which either returns a complete object or undoes
 * its steps and throws. The remaining methods pass questions and commands on to SDL for that
 * window.
 */
#include "desktop/render/graphics_context.h"

#include <SDL.h>
#include <SDL_image.h>

#include "desktop/render/graphics_error.h"

namespace desktop {
namespace {

constexpr int FallbackRefreshRate = 60;

[[noreturn]] void Fail(const std::string& what) {
    // Read before the video is shut down, as later SDL calls may replace the message.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw GraphicsError(what + (reason.empty() ? "" : ": " + reason));
}

void InitializeVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no usable display");
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

/// Portrait, 9:16, as tall as the display's usable area once the window's frame is taken off.
engine::Vec2i PortraitSize(SDL_Window* window) {
    SDL_Rect usable{0, 0, 0, 0};
    // The display index is negative on an error, and the first display is used instead.
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0 || usable.h <= 0) {
        return {540, 960};
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    // With 1040 usable and a title bar of 32, the height is 1008 and the width 567. On a display
    // with room for only 450 across, the width becomes 450 and the height follows it down to 800.
    const int height = std::max(usable.h - top - bottom, 160);
    const int width = std::min(height * 9 / 16, usable.w - left - right);
    return {width, width * 16 / 9};
}

}  // namespace

std::unique_ptr<GraphicsContext> GraphicsContext::Open(const std::string& title, engine::Vec2i size, unsigned flags) {
    InitializeVideo();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x > 0 ? size.x : 540,
                         size.y > 0 ? size.y : 960, flags | SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("no usable display");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        Fail("no OpenGL ES 3 context");
    }
    // The frame and the display can be asked about only once the window exists, so it starts at a
    // provisional size and is fitted here. One missing dimension is enough to replace both.
    if (size.x <= 0 || size.y <= 0) {
        const engine::Vec2i portrait = PortraitSize(window);
        SDL_SetWindowSize(window, portrait.x, portrait.y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return std::unique_ptr<GraphicsContext>(new GraphicsContext(window, context));
}

std::unique_ptr<GraphicsContext> GraphicsContext::OpenWindow(const WindowOptions& options) {
    // Kept hidden until its final size and place are set, so the change is not seen.
    auto opened = Open(options.title, options.size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    SDL_ShowWindow(opened->window);
    return opened;
}

std::unique_ptr<GraphicsContext> GraphicsContext::OpenHidden() {
    return Open("Parapet", {16, 16}, SDL_WINDOW_HIDDEN);
}

GraphicsContext::~GraphicsContext() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Vec2i GraphicsContext::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

int GraphicsContext::RefreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode) != 0) {
        return FallbackRefreshRate;
    }
    // SDL reports zero when the rate is unknown.
    return mode.refresh_rate > 0 ? mode.refresh_rate : FallbackRefreshRate;
}

bool GraphicsContext::SetVsync(bool on) {
    // The interval belongs to the current context. The result says whether the request was
    // accepted, for off as well as on.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void GraphicsContext::Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace desktop
