#pragma once

#include <memory>

#include "desktop/render/graphics_context.h"
#include "desktop/render/renderer.h"
#include "engine/core/application.h"

namespace engine {
class Engine;
}

namespace desktop {

/// The game's window: it turns the window's events into the engine's, runs a frame for each picture and draws it.
class GameWindow {
public:
    /// Throws `GraphicsError` when there is no usable display or GL ES 3.
    explicit GameWindow(const WindowOptions& options = {});

    /// The window as the engine should see it, as a phone's screen.
    engine::Screen Screen() const;

    /// Runs frames until the window is closed. Each frame gets the real time since the one before.
    void Run(engine::Engine& engine);

    Renderer& GetRenderer() { return *renderer; }

private:
    /// False once the window has been closed.
    bool HandleEvents(engine::Engine& engine);
    void HandleWindowEvent(engine::Engine& engine, int event);
    engine::Vec2 MouseToPixels(int x, int y) const;
    void Pace(double frameStart);

    std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<Renderer> renderer;
    long long finger = -1;  ///< The touch that stands for the pointer; -1 when no finger is down.
    bool vsync = false;
};

}  // namespace desktop
