/*
 * Holds the launch's quality state and works out from it how many pixels a scene is drawn at. The
 * level is an index into a replaceable list, while the samples in force are stored apart from it,
 * so that a change of level can leave them alone. The setters bring their input into range before
 * storing it, and `RenderSize` combines the stored values with a given screen on each call.
 */
#include "engine/render/quality_settings.h"

#include "engine/core/launch_state.h"

namespace engine {
namespace {

std::vector<QualityLevel> DefaultLevels() {
    return {
        {.name = "Low",
         .shadows = ShadowQuality::Disable,
         .shadowResolution = 512,
         .antiAliasing = 0,
         .resolutionScale = 0.75f,
         .postProcessing = false},
        {.name = "Medium", .shadows = ShadowQuality::HardOnly, .shadowResolution = 1024, .antiAliasing = 2},
        {.name = "High", .shadows = ShadowQuality::All, .shadowResolution = 2048, .antiAliasing = 4},
    };
}

struct Quality {
    std::vector<QualityLevel> levels = DefaultLevels();
    int level = 2;
    // Reads `levels`, so it must stay declared after it: members are initialised in order of
    // declaration.
    int antiAliasing = levels[2].antiAliasing;
    Vec2i resolution{0};
    float fixedDpiFactor = 1;
    float targetDpi = 0;
};

Quality& GetQuality() {
    return LaunchState<Quality>();
}

// Rounds down to a supported count: 8 gives 4, 3 gives 2 and 1 gives 0.
int ValidSamples(int samples) {
    return samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

}  // namespace

std::span<const QualityLevel> QualitySettings::Levels() {
    return GetQuality().levels;
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    assert(!levels.empty());
    GetQuality().levels = std::move(levels);
    // The old index may lie past the end of a shorter list, so it is clamped again; this also
    // takes over the new level's samples. References from `Current` and spans from `Levels` do not
    // survive the replacement.
    SetLevel(GetQuality().level);
}

int QualitySettings::Level() {
    return GetQuality().level;
}

const QualityLevel& QualitySettings::Current() {
    const Quality& quality = GetQuality();
    return quality.levels[quality.level];
}

void QualitySettings::SetLevel(int level, bool applyExpensiveChanges) {
    Quality& quality = GetQuality();
    quality.level = std::clamp(level, 0, static_cast<int>(quality.levels.size()) - 1);
    if (applyExpensiveChanges) quality.antiAliasing = ValidSamples(Current().antiAliasing);
}

int QualitySettings::AntiAliasing() {
    return GetQuality().antiAliasing;
}

Vec2i QualitySettings::Resolution() {
    return GetQuality().resolution;
}

void QualitySettings::SetResolution(int width, int height) {
    GetQuality().resolution = {std::max(width, 1), std::max(height, 1)};
}

float QualitySettings::FixedDpiFactor() {
    return GetQuality().fixedDpiFactor;
}

void QualitySettings::SetFixedDpiFactor(float factor) {
    // NaN is caught first because `std::max` would return it unchanged.
    GetQuality().fixedDpiFactor = std::isnan(factor) ? 1 : std::max(factor, 0.01f);
}

float QualitySettings::TargetDpi() {
    return GetQuality().targetDpi;
}

void QualitySettings::SetTargetDpi(float dpi) {
    GetQuality().targetDpi = std::max(dpi, 0.f);
}

// For example, a 1920x1080 screen of 400 DPI at scale 0.75, with no resolution set, gives
// 1440x810; a target of 200 DPI with factor 1 then halves that to 720x405.
Vec2i QualitySettings::RenderSize(const Screen& screen) {
    const Quality& quality = GetQuality();
    const Vec2 full(std::max(screen.width, 1), std::max(screen.height, 1));
    Vec2 size = quality.resolution.x > 0 ? glm::min(Vec2(quality.resolution), full) : full;
    size *= std::clamp(Current().resolutionScale, 0.5f, 1.f);
    const float targetDpi = quality.targetDpi > 0 ? quality.targetDpi : screen.dpi;
    // A screen that reports no DPI skips this step, which also avoids dividing by zero. The cap of
    // 1 keeps a high target from enlarging the picture.
    if (screen.dpi > 0) size *= std::min(1.f, quality.fixedDpiFactor * targetDpi / screen.dpi);
    return {std::max(ToInt(size.x), 1), std::max(ToInt(size.y), 1)};
}

}  // namespace engine
