/*
 * Converts engine values to plain floats and back. The explicit constructors copy a value in
 * component by component, `Fields` describes the record to the field list, and the `To...` methods
 * build the engine value again.
 */
#pragma once

#include "engine/content/fields.h"
#include "engine/core/math.h"

// Vectors, colours and rotations as records of plain numbers, for files and records that keep them.

struct Vector2Serializable {
    Vector2Serializable() = default;
    explicit Vector2Serializable(engine::Vec2 value) : x(value.x), y(value.y) {}

    void Fields(engine::FieldList& fields);
    /// The 2D vector (x, y).
    engine::Vec2 ToVector3() const { return {x, y}; }

    float x = 0;
    float y = 0;
};

struct Vector3Serializable {
    Vector3Serializable() = default;
    explicit Vector3Serializable(engine::Vec3 value) : x(value.x), y(value.y), z(value.z) {}

    void Fields(engine::FieldList& fields);
    engine::Vec3 ToVector3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
};

struct ColorSerializable {
    ColorSerializable() = default;
    explicit ColorSerializable(engine::Color value) : r(value.r), g(value.g), b(value.b), a(value.a) {}

    void Fields(engine::FieldList& fields);
    engine::Color ToColor() const { return {r, g, b, a}; }

    float r = 0;
    float g = 0;
    float b = 0;
    // Starts at 0 like the rest, so a default colour is fully transparent.
    float a = 0;
};

struct QuaternionSerializable {
    QuaternionSerializable() = default;
    explicit QuaternionSerializable(engine::Quat value) : x(value.x), y(value.y), z(value.z), w(value.w) {}

    void Fields(engine::FieldList& fields);
    // The real part goes first here although it is the last member: the default record gives {1,
    // 0, 0, 0}, which is no rotation.
    engine::Quat ToQuaternion() const { return {w, x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};
