#pragma once

#include <span>

#include "battle/projectiles/projectile.h"
#include "engine/tween/tween.h"

/// A projectile that flies along a tweened path through way-points instead of by velocity. Its `speed` is the path's
/// length in seconds.
class PathBullet : public Projectile {
public:
    virtual void DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) = 0;
};
