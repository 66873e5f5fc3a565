#pragma once

#include <cstdint>

#include "engine/core/math.h"

enum class SwipeDirection : int32_t { None, Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft };

/// One press and release, classed as a swipe. Positions are in screen pixels.
struct SwipeData {
    engine::Vec2 StartPosition{0};
    engine::Vec2 EndPosition{0};
    SwipeDirection Direction = SwipeDirection::None;
};
