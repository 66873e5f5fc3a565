#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace desktop {

/// Where the window goes and how big it is.
struct WindowOptions {
    std::string title = "Parapet";
    /// Pixels; zero makes a portrait window of 9:16, as tall as the display's usable height allows.
    engine::Vec2i size{0};
};

/// SDL's video and a window with an OpenGL ES 3 context, current on this thread. Under `SDL_VIDEODRIVER=offscreen` it
/// needs no display.
class GraphicsContext {
public:
    /// A window to play in. Throws `GraphicsError`, in one line, when there is no usable display or GL ES 3.
    static std::unique_ptr<GraphicsContext> OpenWindow(const WindowOptions& options);
    /// A context with a hidden window, for drawing frames into files.
    static std::unique_ptr<GraphicsContext> OpenHidden();

    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    SDL_Window* Window() const { return window; }
    /// The window's size in pixels, which can differ from its size in points.
    engine::Vec2i DrawableSize() const;
    /// The display's refresh rate, in frames a second; 60 when it does not say.
    int RefreshRate() const;
    /// Waits for the display's refresh before each `Present`, or does not. False when vsync is not available.
    bool SetVsync(bool on);
    void Present();

private:
    GraphicsContext(SDL_Window* window, void* context) : window(window), context(context) {}
    static std::unique_ptr<GraphicsContext> Open(const std::string& title, engine::Vec2i size, unsigned flags);

    SDL_Window* window;
    void* context;
};

}  // namespace desktop
