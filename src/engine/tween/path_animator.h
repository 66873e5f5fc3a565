#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_animator.h"

namespace engine {

/// Moves a transform at an even speed along a path that begins where the transform is when the tween begins, and
/// may turn it to face along the path.
class PathAnimator final : public TweenAnimator {
public:
    PathAnimator(Transform& transform, std::span<const Vec3> wayPoints, PathType type, int resolution);

    void Begin() override;
    void Apply(float eased, int loop) override;
    /// A share of the path (0..1); below 0 the rotation is left alone.
    void SetLookAhead(float share) { lookAhead = share; }

private:
    struct Sample {
        float distance;   ///< From the start, along the path.
        float parameter;  ///< Segment number plus the share of that segment.
    };

    /// The point at a share (0..1) of the path's length.
    Vec3 PointAt(float share) const;
    Vec3 PointOnSegments(float parameter) const;
    void Face(float share);

    Transform& transform;
    std::vector<Vec3> points;  ///< The start, then the way-points.
    std::vector<Sample> samples;
    PathType type;
    int resolution;
    float lookAhead = -1;
};

}  // namespace engine
