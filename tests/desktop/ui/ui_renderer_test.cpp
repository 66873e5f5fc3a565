/*
 * Draws a scene of UI widgets into a hidden window, reads the pixels back and follows a button
 * through press and release. The fixture sets up the engine's screen, SDL, the window, the GL
 * context and then the scene. Posted pointer events are handled when frames run, so each step
 * posts, runs a frame and draws again. Rows run from the bottom, as GL delivers them, and the
 * rectangles of the widgets are used as pixel positions directly.
 */
#include "desktop/ui/ui_renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/input/pointer_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using engine::Vec2;

// The engine's screen, the window and the pixels read back share this size, which is what lets a
// screen rectangle index the pixels without scaling.
constexpr int Width = 540;
constexpr int Height = 960;

/// The kit's test scene in a hidden window with a GL ES 3 context.
class UiRendererTest : public EngineTest {
protected:
    UiRendererTest() {
        settings.screen = engine::Screen::OfWindow(Width, Height);
        Relaunch();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        // SDL applies these attributes when the window and context are created, so they have to be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("UI", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) throw std::runtime_error(SDL_GetError());
        context = SDL_GL_CreateContext(window);
        if (!context) throw std::runtime_error(SDL_GetError());
        engine::Scenes::Load("ui_test");
        RunFrames(2);
    }

    ~UiRendererTest() override {
        // Ends the engine's launch while the GL context is still there. Left to the base class, it
        // would end after this body, with the context already gone.
        launch.reset();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    /// The frame as RGBA bytes, rows from the bottom.
    std::vector<uint8_t> Draw() {
        // The test works out the panel's blended colour from these same numbers, so both places
        // must change together.
        glClearColor(0.30f, 0.42f, 0.55f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawUi(Width, Height);
        std::vector<uint8_t> pixels(Width * Height * 4);
        // Four bytes a pixel always meet GL's default row alignment of 4, so the rows arrive
        // without padding.
        glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static engine::Vec3 At(const std::vector<uint8_t>& pixels, Vec2 point) {
        // Fractions are cut off: (10.7, 2.3) reads pixel (10, 2) at byte (2 * 540 + 10) * 4 =
        // 4360. Nothing checks the range, so the point must lie inside the frame.
        const size_t index = (static_cast<size_t>(point.y) * Width + static_cast<size_t>(point.x)) * 4;
        return {pixels[index], pixels[index + 1], pixels[index + 2]};
    }

    static void SavePng(const std::vector<uint8_t>& pixels, const std::string& file) {
        std::vector<uint8_t> flipped(pixels.size());
        for (int row = 0; row < Height; ++row) {
            // PNG rows run from the top, so row 0 goes to row 959.
            std::copy_n(pixels.begin() + row * Width * 4, Width * 4, flipped.begin() + (Height - 1 - row) * Width * 4);
        }
        // The surface borrows the vector's memory instead of copying it, so the vector must
        // outlive it, and freeing the surface leaves the pixels alone.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), Width, Height, 32, Width * 4, SDL_PIXELFORMAT_ABGR8888);
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
    }

    /// Pixels within the rectangle that differ from its first one by more than a little.
    static int Marks(const std::vector<uint8_t>& pixels, engine::Rect area) {
        // The corner has to show bare background, or the count would measure the background
        // instead of the text.
        const engine::Vec3 ground = At(pixels, area.Min());
        int marks = 0;
        for (float y = area.y; y < area.y + area.height; ++y) {
            for (float x = area.x; x < area.x + area.width; ++x) {
                // The distance spans three channels: a shift of 30 in each is about 52 and does
                // not count, one of 40 is about 69 and does. Faint edges of letters are thus left
                // out.
                if (glm::distance(At(pixels, {x, y}), ground) > 60) ++marks;
            }
        }
        return marks;
    }

    static engine::Rect RectOf(const std::string& name) {
        return engine::FindObject(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

TEST_F(UiRendererTest, DrawsTheKitWithCrispTextAndAPressableButton) {
    const std::vector<uint8_t> before = Draw();
    SavePng(before, "ui_kit.png");
    const engine::Rect panel = RectOf("KitPanel");
    const engine::Vec3 panelColor = At(before, {panel.Center().x, panel.y + 20});
    // The panel's colour at its alpha of 240 over the clear colour.
    const engine::Vec3 blended =
        engine::Vec3(0x1d, 0x23, 0x33) * (240.f / 255) + engine::Vec3(0.30f, 0.42f, 0.55f) * 255.f * (15.f / 255);
    // For red this is 29 * 240 / 255 + 0.30 * 15, about 31.8. The margin of 3 leaves room for
    // rounding.
    EXPECT_LT(glm::distance(panelColor, blended), 3);
    EXPECT_GT(Marks(before, RectOf("Title")), 500);
    EXPECT_GT(Marks(before, RectOf("Greeting")), 500);

    const engine::Rect button = RectOf("Button");
    // The spot must show the button's face and not its label, since the press is recognised by the
    // face growing darker.
    const Vec2 spot(button.x + 40, button.Center().y);
    const engine::Vec3 normal = At(before, spot);
    EXPECT_GT(normal.r, 200);
    engine::PointerInput::Post(engine::PointerInput::Phase::Down, button.Center());
    RunFrames();
    const std::vector<uint8_t> pressed = Draw();
    SavePng(pressed, "ui_kit_pressed.png");
    EXPECT_LT(At(pressed, spot).r, normal.r - 20);

    engine::PointerInput::Post(engine::PointerInput::Phase::Up, button.Center());
    RunFrames();
    // The release comes at the same place as the press, which completes one click.
    EXPECT_EQ(engine::FindObject("Status")->GetComponent<engine::Text>()->GetText(), "Clicked 1");
    const std::vector<uint8_t> after = Draw();
    SavePng(after, "ui_kit_clicked.png");
    const engine::Rect status = RectOf("Status");
    int changed = 0;
    for (float y = status.y; y < status.y + status.height; ++y) {
        // Any difference counts here, unlike in Marks(), because both frames show the same place
        // and just the text should have changed.
        for (float x = status.x; x < status.x + status.width; ++x) changed += At(after, {x, y}) != At(before, {x, y});
    }
    EXPECT_GT(changed, 100);
}

}  // namespace
}  // namespace desktop

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The GL driver is unloaded before the leak checker runs, so its leaks cannot be told apart from ours here.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer calls this function by its fixed name while it starts up, before main.
    return "detect_leaks=0";
}
#endif
#endif
