#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/math.h"

namespace engine {

/// Which shadows a quality level allows.
enum class ShadowQuality { Disable, HardOnly, All };

/// What one level of quality costs and gives.
struct QualityLevel {
    std::string name;
    ShadowQuality shadows = ShadowQuality::All;
    int shadowResolution = 2048;  ///< Pixels along each side of the shadow map.
    float shadowDistance = 40;    ///< Metres from the camera within which shadows are drawn.
    int antiAliasing = 4;         ///< Samples per pixel: 0, 2 or 4.
    float resolutionScale = 1;    ///< 0.5 to 1: the share of the screen's size that the scene is drawn at.
    bool postProcessing = true;   ///< Whether the volumes' bloom and vignette are drawn.
};

/// The quality that the scene is drawn with. It lasts the launch; the levels are Low, Medium and High (0, 1, 2) unless
/// they are replaced, and High is in force at first. Whatever draws at less than the screen's size scales up to it.
class QualitySettings {
public:
    static std::span<const QualityLevel> Levels();
    static void SetLevels(std::vector<QualityLevel> levels);

    static int Level();
    static const QualityLevel& Current();
    /// Clamps to the levels there are. A change of anti-aliasing needs new buffers, so it waits for a call that applies
    /// expensive changes.
    static void SetLevel(int level, bool applyExpensiveChanges = true);

    /// The samples per pixel in force, which may lag the level's (see `SetLevel`).
    static int AntiAliasing();

    /// The size the frame is asked to be drawn at, at most the screen's; none at first, which means the screen's.
    static Vec2i Resolution();
    static void SetResolution(int width, int height);

    /// Fixed-DPI scaling: the scene is drawn as if the screen had this factor times the target DPI, never above its
    /// own. The target DPI is the screen's own unless it is set.
    static float FixedDpiFactor();
    static void SetFixedDpiFactor(float factor);
    static float TargetDpi();
    static void SetTargetDpi(float dpi);

    /// The pixels that a screen's scene is drawn at, after the resolution, the level's scale and fixed-DPI scaling.
    static Vec2i RenderSize(const Screen& screen);
};

}  // namespace engine
