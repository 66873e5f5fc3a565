#include "engine/core/math.h"

namespace engine {
namespace {

float WrapAngle(float degrees) {
    // Rounding leaves an angle of zero a hair below it, which must not come back as 360.
    if (degrees < -1e-3f) return degrees + 360;
    return std::max(degrees, 0.f);
}

}  // namespace

Quat Lerp(Quat from, Quat to, float factor) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - factor) + to * factor);
}

float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2][0], m[2][2]);
    Vec3 radians{std::atan2(-m[2][1], level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = Normalized(std::abs(z.x) < 0.9f ? Right - z * z.x : glm::cross(Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
