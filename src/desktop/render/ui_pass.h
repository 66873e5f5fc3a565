#pragma once

namespace desktop {

/// Draws the user interface over the finished 3D picture, into the frame buffer that is bound, of that size in
/// pixels. Depth and stencil are free to use; blending and culling are off when it is called.
void DrawUserInterface(int width, int height);

}  // namespace desktop
