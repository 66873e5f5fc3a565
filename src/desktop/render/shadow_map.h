#pragma once

#include "engine/core/math.h"

namespace desktop {

/// The depth of the scene as the sun sees it, for the lit shaders to compare against.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Soft shadows filter four texels in each tap; hard ones take the nearest.
    void Prepare(int resolution, bool soft);
    /// Binds it for drawing depth, and clears it.
    void Begin() const;

    unsigned Texture() const { return texture; }
    int Resolution() const { return resolution; }

private:
    int resolution = 0;
    bool soft = false;
    unsigned framebuffer = 0;
    unsigned texture = 0;
};

/// From world space to the sun's clip space, over the part of the camera's view that lies within `distance` metres.
/// It moves in whole texels, so that shadows do not crawl as the camera moves.
engine::Mat4 SunViewProjection(const engine::Mat4& cameraInverseViewProjection, engine::Vec3 sunDirection,
                               int resolution);

}  // namespace desktop
