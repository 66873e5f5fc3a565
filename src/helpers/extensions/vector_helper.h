#pragma once

#include "engine/core/math.h"

/// Distances and random positions. Random draws come from the game's stream.
class VectorHelper {
public:
    VectorHelper() = delete;

    /// Nearer than `distance`.
    static bool InRange(engine::Vec3 first, engine::Vec3 second, float distance) {
        return SqrDistance(first, second) < distance * distance;
    }
    static bool InRange(engine::Vec2 first, engine::Vec2 second, float distance) {
        return SqrDistance(first, second) < distance * distance;
    }
    static float SqrDistance(engine::Vec3 first, engine::Vec3 second) { return Square(second - first); }
    static float SqrDistance(engine::Vec2 first, engine::Vec2 second) { return Square(second - first); }
    /// Not normalised.
    static engine::Vec3 Direction(engine::Vec3 from, engine::Vec3 to) { return to - from; }
    static engine::Vec2 Direction(engine::Vec2 from, engine::Vec2 to) { return to - from; }

    /// A point at a distance from the origin drawn evenly between the two radii, both included, in a random
    /// direction; so points gather toward the middle. The origin itself when the direction drawn is too short.
    static engine::Vec2 RandomPositionInCircle2D(float maxRadius, float minRadius = 0);
    /// The same on the ground, at height `y`.
    static engine::Vec3 RandomPositionInCircle(float maxRadius, float minRadius = 0, int y = 0);
    static engine::Vec3 RandomPositionInCircle(engine::Vec3 center, float maxRadius, float minRadius = 0, int y = 0);
    static engine::Vec3 RandomPositionInSphere(float maxRadius, float minRadius = 0);
    static engine::Vec3 RandomPositionInSphere(engine::Vec3 center, float maxRadius, float minRadius = 0);

private:
    template <class Vector>
    static float Square(Vector vector) {
        return glm::dot(vector, vector);
    }
};
