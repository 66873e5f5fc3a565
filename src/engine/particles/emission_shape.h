#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {

class FieldList;

enum class EmissionShapeType {
    Point,   ///< From the centre, in every direction.
    Sphere,  ///< From within a ball, outward from its centre.
    Cone,    ///< From a disc across +z, within `angle` of +z.
    Box,     ///< From within a box, along +z.
};

/// Where particles are born and which way they set off, in the system's own space.
struct EmissionShape {
    EmissionShapeType type = EmissionShapeType::Cone;
    float radius = 0;  ///< Metres: the ball's or the disc's.
    float angle = 25;  ///< Degrees from +z to the edge of the cone, 0..180.
    Vec3 size{1};      ///< Metres: the box's.

    void Fields(FieldList& fields);

    struct Start {
        Vec3 position;
        Vec3 direction;  ///< Length 1.
    };
    Start Draw(RandomStream& random) const;
};

}  // namespace engine
