/*
 * Draws a random birth position and a direction of length 1 for a particle, in the emitter's own
 * space. Each shape draws its own numbers from the stream passed in.
 */
#include "engine/particles/emission_shape.h"

#include "engine/content/fields.h"

namespace engine {
namespace {

Vec3 AnyDirection(RandomStream& random) {
    const Vec3 direction = Normalized(random.InsideUnitSphere());
    // The exact centre of the ball has no direction, so it falls back to a fixed one.
    return direction == Vec3(0) ? Forward : direction;
}

/// Spread evenly over the cap of the unit sphere within `degrees` of +z.
Vec3 WithinCone(RandomStream& random, float degrees) {
    // Equal steps in height cut equal areas from a sphere, so the cosine is drawn evenly, not the
    // angle, which would crowd the axis. For 60 degrees it runs from 1 to 0.5.
    const float cosine = Lerp(1.f, std::cos(glm::radians(degrees)), random.Value());
    const float turn = random.Range(0.f, 2 * Pi);
    const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
    return {sine * std::cos(turn), sine * std::sin(turn), cosine};
}

}  // namespace

void EmissionShape::Fields(FieldList& fields) {
    fields.Optional("type", type);
    fields.Optional("radius", radius, AtLeast(0));
    fields.Optional("angle", angle, Between(0, 180));
    fields.Optional("size", size);
}

EmissionShape::Start EmissionShape::Draw(RandomStream& random) const {
    switch (type) {
        case EmissionShapeType::Point: return {Vec3(0), AnyDirection(random)};
        case EmissionShapeType::Sphere: {
            const Vec3 position = random.InsideUnitSphere() * radius;
            const Vec3 outward = Normalized(position);
            // With a radius of 0 each position is the centre, so the sphere then acts like a
            // point.
            return {position, outward == Vec3(0) ? AnyDirection(random) : outward};
        }
        case EmissionShapeType::Cone: {
            const Vec2 disc = random.InsideUnitCircle() * radius;
            return {Vec3(disc, 0), WithinCone(random, angle)};
        }
        case EmissionShapeType::Box: {
            const Vec3 unit{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
            return {unit * size, Forward};
        }
    }
    return {Vec3(0), Forward};
}

}  // namespace engine
