/*
 * Draws random points by splitting direction from distance: a point inside the unit circle or
 * sphere is reduced to its direction, then scaled by a radius drawn separately. The variants with
 * a centre or a height build on these.
 */
#include "helpers/extensions/vector_helper.h"

#include "engine/core/random.h"

engine::Vec2 VectorHelper::RandomPositionInCircle2D(float maxRadius, float minRadius) {
    const engine::Vec2 direction = engine::Normalized(engine::Random().InsideUnitCircle());
    // Even in distance, not in area: between 0 and 10, half of the points fall within 5, a quarter
    // of the disc.
    const float radius = engine::Random().Range(minRadius, maxRadius);
    return direction * radius;
}

engine::Vec3 VectorHelper::RandomPositionInCircle(float maxRadius, float minRadius, int y) {
    return RandomPositionInCircle(engine::Vec3(0), maxRadius, minRadius, y);
}

engine::Vec3 VectorHelper::RandomPositionInCircle(engine::Vec3 center, float maxRadius, float minRadius, int y) {
    const engine::Vec2 point = RandomPositionInCircle2D(maxRadius, minRadius);
    // The circle's second axis becomes z: centre (10, 2, 5), point (3, 4) and `y` 1 give (13, 3,
    // 9).
    return center + engine::Vec3(point.x, static_cast<float>(y), point.y);
}

engine::Vec3 VectorHelper::RandomPositionInSphere(float maxRadius, float minRadius) {
    const engine::Vec3 direction = engine::Normalized(engine::Random().InsideUnitSphere());
    const float radius = engine::Random().Range(minRadius, maxRadius);
    return direction * radius;
}

engine::Vec3 VectorHelper::RandomPositionInSphere(engine::Vec3 center, float maxRadius, float minRadius) {
    return center + RandomPositionInSphere(maxRadius, minRadius);
}
