#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Red, green, blue and alpha bytes: sRGB with straight alpha.
using Rgba8 = glm::u8vec4;

/// A picture held as pixels in memory, which a renderer may upload later. Pixels count from the lower-left corner, x
/// to the right and y up, and are stored a row at a time from the bottom, as GL takes them.
class Texture {
public:
    /// How a renderer should sample it between pixels.
    enum class Filter { Point, Linear };

    /// An empty texture, of no pixels.
    Texture() = default;
    /// Transparent black. A size below 1 either way gives an empty texture.
    Texture(int width, int height, Filter filter = Filter::Linear);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2i Size() const { return {width, height}; }
    bool IsEmpty() const { return pixels.empty(); }

    Filter GetFilter() const { return filter; }
    void SetFilter(Filter newFilter) { filter = newFilter; }

    /// Within 0..width-1 and 0..height-1.
    Rgba8 Pixel(int x, int y) const { return pixels[Index(x, y)]; }
    void SetPixel(int x, int y, Rgba8 pixel) { pixels[Index(x, y)] = pixel; }
    /// Every pixel, rows from the bottom.
    std::span<const Rgba8> Pixels() const { return pixels; }
    std::span<Rgba8> Pixels() { return pixels; }

private:
    size_t Index(int x, int y) const;

    int width = 0;
    int height = 0;
    Filter filter = Filter::Linear;
    std::vector<Rgba8> pixels;
};

}  // namespace engine
