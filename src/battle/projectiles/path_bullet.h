#pragma once

#include <span>

#include "battle/projectiles/projectile.h"
#include "engine/tween/tween.h"

/// A projectile that flies along a tweened path through way-points instead of by velocity. Its `speed` is the path's
/// length in seconds.
class PathBullet : public Projectile {
public:
    /// Starts the flight from where the object stands through the points, facing along the path.
    virtual void DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) = 0;

    /// Pieces each curved segment is measured in.
    static constexpr int PathResolution = 10;
    /// The share of the path ahead that the projectile faces.
    static constexpr float LookAhead = 0.01f;
};
