/*
 * Drives the game from one loop: a pass empties SDL's event queue into the engine, runs one engine
 * frame, updates the sound, then draws, presents and waits until the next frame is due. Pointer
 * positions reach the engine in drawable pixels counted from the bottom left, whether they come
 * from the mouse or a touch. The finger being followed and the vsync state last obtained carry
 * over from pass to pass. In the background, drawing and pacing give way to a short fixed sleep.
 */
#include "desktop/game_window.h"

#include <thread>

#include <SDL.h>

#include "desktop/audio/audio_output.h"
#include "desktop/render/svg_rasteriser.h"
#include "engine/engine.h"
#include "engine/input/pointer_input.h"
#include "engine/input/text_input.h"

namespace desktop {
namespace {

using Phase = engine::PointerInput::Phase;

/// While the game is in the background it looks for events this often, in seconds.
constexpr double BackgroundPause = 0.05;
/// How much sooner than its due time a frame may start, since a sleep tends to overrun; seconds.
constexpr double SleepMargin = 0.0015;

// Seconds from an arbitrary start, so only the difference between two readings means anything.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Backspace and Enter do not arrive as SDL's typed text, so they are posted as keys, and dropped
// when no input field wants them.
void PostEditingKey(SDL_Keycode key) {
    if (!engine::TextInput::IsWanted()) return;
    if (key == SDLK_BACKSPACE) engine::TextInput::PostKey(engine::TextInput::Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) engine::TextInput::PostKey(engine::TextInput::Key::Enter);
}

}  // namespace

// The context is declared before the renderer, so it is current when the renderer is built and
// outlives it on the way down.
GameWindow::GameWindow(const WindowOptions& options)
    : context(GraphicsContext::OpenWindow(options)), renderer(std::make_unique<Renderer>()) {}

engine::Screen GameWindow::Screen() const {
    const engine::Vec2i size = context->DrawableSize();
    engine::Screen screen = engine::Screen::OfWindow(size.x, size.y);
    screen.refreshRate = context->RefreshRate();
    return screen;
}

engine::Vec2 GameWindow::MouseToPixels(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(context->Window(), &width, &height);
    const engine::Vec2 pixels = context->DrawableSize();
    // The window's size may be in points, so positions are scaled up, with half a point added to
    // hit its middle. In a 400x800 window with 800x1600 pixels the scale is 2, and (10, 0) becomes
    // (21, 1599). The floor of 1 avoids a division by zero.
    const engine::Vec2 scale = pixels / engine::Vec2(std::max(width, 1), std::max(height, 1));
    // SDL counts from the top; the engine from the bottom.
    return {(static_cast<float>(x) + 0.5f) * scale.x, pixels.y - (static_cast<float>(y) + 0.5f) * scale.y};
}

void GameWindow::HandleWindowEvent(engine::Engine& engine, int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: engine::App().screen = Screen(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine.SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: engine.SetInBackground(false); break;
        default: break;
    }
}

bool GameWindow::HandleEvents(engine::Engine& engine) {
    const engine::Vec2 drawable = context->DrawableSize();
    // Typed text flows only while an input field wants it, as a phone's keyboard shows only then.
    if (engine::TextInput::IsWanted() != static_cast<bool>(SDL_IsTextInputActive())) {
        engine::TextInput::IsWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // Returns at once with later events unread, and Run then ends without another frame.
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: HandleWindowEvent(engine, event.window.event); break;
            case SDL_APP_WILLENTERBACKGROUND: engine.SetInBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SetInBackground(false); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A touch also comes as a mouse event, which would make it count twice.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                engine::PointerInput::Post(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                                           MouseToPixels(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                engine::PointerInput::Post(Phase::Move, MouseToPixels(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only the first finger down is the pointer, as on a phone.
                if (event.type == SDL_FINGERDOWN && finger < 0) finger = event.tfinger.fingerId;
                // Other fingers stop here. Once the followed finger lifts, the next one to go down
                // takes over; one that was already held stays ignored.
                if (event.tfinger.fingerId != finger) break;
                // SDL gives touches as fractions of the window from the top, so y = 0.25 on 1600
                // pixels becomes 1200 from the bottom.
                const engine::Vec2 pixels(event.tfinger.x * drawable.x, (1 - event.tfinger.y) * drawable.y);
                const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                                    : event.type == SDL_FINGERUP ? Phase::Up
                                                                 : Phase::Move;
                if (phase == Phase::Up) finger = -1;
                engine::PointerInput::Post(phase, pixels);
                break;
            }
            case SDL_TEXTINPUT: engine::TextInput::PostText(event.text.text); break;
            case SDL_KEYDOWN: PostEditingKey(event.key.keysym.sym); break;
            default: break;
        }
    }
    return true;
}

void GameWindow::Pace(double frameStart) {
    const engine::Application& app = engine::App();
    const int refreshRate = app.screen.refreshRate;
    // With a 60 Hz display, a target of 0, 60 or 144 uses vsync, while 30 turns it off and relies
    // on the sleep below.
    const bool wantVsync = app.targetFrameRate <= 0 || app.targetFrameRate >= refreshRate;
    // SetVsync also returns true when it succeeds in turning vsync off, hence the second
    // condition.
    if (wantVsync != vsync) vsync = context->SetVsync(wantVsync) && wantVsync;
    // Vsync may not hold the frame back, as with no display; then sleeping keeps to the rate.
    const int rate = app.targetFrameRate > 0 ? app.targetFrameRate : refreshRate;
    // At 60 frames a second the due time is 16.7 - 1.5 = 15.2 ms after the start, so a frame that
    // took 10 ms sleeps for about 5.2. A late frame does not sleep, and its delay is not made up
    // later.
    const double due = frameStart + 1.0 / rate - SleepMargin;
    const double left = due - Now();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

void GameWindow::Run(engine::Engine& engine) {
    engine::SpriteRasteriser::Install(std::make_unique<SvgRasteriser>());
    AudioOutput sound;
    double last = Now();
    while (HandleEvents(engine)) {
        const double start = Now();
        // Measured from start to start, so the time includes the last pass's drawing and sleeping.
        // The first frame gets almost zero.
        engine.RunFrame(static_cast<float>(start - last));
        sound.Update();
        last = start;
        // Frames and sound go on in the background, at no more than about 20 passes a second, but
        // nothing is drawn.
        if (engine::App().inBackground) {
            std::this_thread::sleep_for(std::chrono::duration<double>(BackgroundPause));
            continue;
        }
        renderer->DrawFrame(context->DrawableSize());
        context->Present();
        Pace(start);
    }
}

}  // namespace desktop
