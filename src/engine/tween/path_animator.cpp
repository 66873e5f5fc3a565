/*
 * Moves a transform along way-points at a speed that follows the ease, not the spacing of the
 * points. Begin puts the current position in front and measures the path into a table of
 * distances; Apply then looks up a share of the total length in that table, so Begin has to run
 * first. Facing uses the same lookup, a little further along.
 */
#include "engine/tween/path_animator.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace engine {
namespace {

// Passes through from at t = 0 and through to at t = 1; before and after only shape the bend
// between them.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return ((from * 2.f) + (to - before) * t + (before * 2.f - from * 5.f + to * 4.f - after) * t2 +
            (from * 3.f - before - to * 3.f + after) * t3) *
           0.5f;
}

}  // namespace

PathAnimator::PathAnimator(Transform& transform, std::span<const Vec3> wayPoints, PathType type, int resolution)
    : transform(transform), type(type), resolution(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
    // Room for the start too, so that beginning allocates nothing.
    points.reserve(wayPoints.size() + 1);
    // Holds the place of the start, which Begin overwrites with the transform's position.
    points.emplace_back(0);
    points.insert(points.end(), wayPoints.begin(), wayPoints.end());
    samples.reserve(wayPoints.size() * static_cast<size_t>(this->resolution) + 1);
}

void PathAnimator::Begin() {
    points.front() = transform.Position();
    samples.clear();
    samples.push_back({0, 0});
    const int pieces = static_cast<int>(points.size() - 1) * resolution;
    Vec3 previous = points.front();
    for (int piece = 1; piece <= pieces; ++piece) {
        // With a resolution of 10, piece 13 ends at 1.3: three tenths into the second segment.
        const float parameter = static_cast<float>(piece) / static_cast<float>(resolution);
        const Vec3 point = PointOnSegments(parameter);
        samples.push_back({samples.back().distance + glm::distance(previous, point), parameter});
        previous = point;
    }
}

void PathAnimator::Apply(float eased, int) {
    // An ease that overshoots, such as back, stops at the ends of the path instead of leaving it.
    const float share = Clamp01(eased);
    transform.SetPosition(PointAt(share));
    if (lookAhead >= 0) Face(share);
}

Vec3 PathAnimator::PointAt(float share) const {
    const float distance = share * samples.back().distance;
    // Finds the first sample strictly farther along. The first sample lies at 0 and the share is
    // not negative, so there is one before it, and the two distances differ even where repeated
    // points add no length.
    const auto after = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (after == samples.end()) return points.back();
    const Sample& before = *(after - 1);
    const float within = InverseLerp(before.distance, after->distance, distance);
    return PointOnSegments(Lerp(before.parameter, after->parameter, within));
}

Vec3 PathAnimator::PointOnSegments(float parameter) const {
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0) return points.front();
    // At the path's end the parameter equals last, so the clamp keeps the last segment and t
    // becomes 1.
    const int segment = std::clamp(static_cast<int>(parameter), 0, last - 1);
    const float t = parameter - static_cast<float>(segment);
    if (type == PathType::Linear) return Lerp(points[segment], points[segment + 1], t);
    // The first and last segments lack an outer neighbour and use their own end point twice.
    const Vec3& before = points[std::max(segment - 1, 0)];
    const Vec3& after = points[std::min(segment + 2, last)];
    return CatmullRom(before, points[segment], points[segment + 1], after, t);
}

void PathAnimator::Face(float share) {
    const Vec3 here = PointAt(share);
    Vec3 direction = PointAt(std::min(share + lookAhead, 1.f)) - here;
    // At the very end there is nothing ahead: keep the heading of the last stretch.
    if (glm::length(direction) <= TinyLength) direction = here - PointAt(std::max(share - lookAhead, 0.f));
    if (glm::length(direction) > TinyLength) transform.SetRotation(LookRotation(direction));
}

Tween Tween::Path(Transform& transform, std::span<const Vec3> wayPoints, float duration, PathType type,
                  int resolution) {
    return Create(transform, duration, std::make_unique<PathAnimator>(transform, wayPoints, type, resolution));
}

Tween& Tween::SetLookAhead(float share) {
    if (auto* path = dynamic_cast<PathAnimator*>(Animator())) path->SetLookAhead(share);
    return *this;
}

}  // namespace engine
