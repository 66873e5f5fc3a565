#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed with y up and +z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Vectors this short have no direction.
inline constexpr float TinyLength = 1e-5f;

/// An sRGB colour with straight alpha; 1 is full intensity.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

/// A rectangle given by its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
};

/// Clamps to 0..1 and takes NaN to 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0.f;
}

/// Not clamped: a factor outside 0..1 carries the value past its ends.
template <class T>
T Lerp(T from, T to, float factor) {
    return from + (to - from) * factor;
}

/// Normalised interpolation the short way round, not clamped.
Quat Lerp(Quat from, Quat to, float factor);

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Truncates toward zero, saturates, and takes NaN to 0. A plain cast of such values differs between processors.
template <std::signed_integral Integer = int>
Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Rounds to the nearest integer, halves to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

inline int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

/// The vector at length 1, or the zero vector when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > TinyLength ? vector / length : glm::vec<N, float>(0);
}

inline bool NearlyEqual(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < TinyLength * TinyLength;
}

/// The signed turn, within -180..180, that takes one angle to the other.
float DeltaAngle(float from, float to);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, with every angle within 0..360.
Vec3 ToEuler(Quat rotation);

/// The rotation that takes +z to `forward`; no rotation for a vector without direction.
Quat LookRotation(Vec3 forward, Vec3 up = Up);

}  // namespace engine
