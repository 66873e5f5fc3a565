#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A rectangle of the ground where enemies may appear, centred on the object.
class EnemySpawnArea final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// A uniform point of the rectangle at ground height: x is drawn first, then z.
    engine::Vec3 GetRandomSpawnPosition() const;

private:
    engine::Vec3 areaSize{0};    ///< Metres; x and z are the rectangle's sides, y is not used.
    engine::Vec3 areaOffset{0};  ///< Kept for designers; nothing reads it.
};
