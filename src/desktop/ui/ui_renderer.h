#pragma once

#include "engine/core/math.h"

namespace desktop {

/// Draws the overlay canvases over whatever the frame holds, in the current GL ES 3 context, into a framebuffer of
/// that many pixels. The window calls it after the 3D pass. It enables blending and turns depth testing off.
void DrawUi(int width, int height);

/// Draws the world canvases into the 3D scene with the camera's view and projection, tested against the depth buffer
/// but not writing to it.
void DrawWorldCanvases(const engine::Mat4& viewProjection);

}  // namespace desktop
