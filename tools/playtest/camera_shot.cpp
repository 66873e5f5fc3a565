/*
 * Draws game frames into picture files through a hidden graphics context when
 * `PARAPET_PLAYTEST_DRAWS` is defined. Without it, `Open` returns null, which `Playtest::Shot`
 * turns into a failed command.
 */
#include "playtest/camera_shot.h"

#ifdef PARAPET_PLAYTEST_DRAWS

#include <cstdlib>

#include "desktop/render/graphics_context.h"
#include "desktop/render/renderer.h"
#include "desktop/render/svg_rasteriser.h"

namespace playtest {
namespace {

class OffscreenShot final : public CameraShot {
public:
    explicit OffscreenShot(bool gizmos)
        : context(desktop::GraphicsContext::OpenHidden()), renderer(std::make_unique<desktop::Renderer>()) {
        renderer->SetDrawsGizmos(gizmos);
        engine::SpriteRasteriser::Install(std::make_unique<desktop::SvgRasteriser>());
    }

    void Save(const std::filesystem::path& file, engine::Vec2i size) override { renderer->SaveScreenshot(file, size); }

private:
    // Declared before the renderer, so the context is built first and destroyed last.
    std::unique_ptr<desktop::GraphicsContext> context;
    std::unique_ptr<desktop::Renderer> renderer;
};

}  // namespace

std::unique_ptr<CameraShot> CameraShot::Open(bool gizmos) {
    // The tool plays without a display, even where there is one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return std::make_unique<OffscreenShot>(gizmos);
}

}  // namespace playtest

#else

namespace playtest {

std::unique_ptr<CameraShot> CameraShot::Open(bool) {
    return nullptr;
}

}  // namespace playtest

#endif
