#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
}

/// The wall's slots: a line along the wall cut into equal pieces, whose centres the enemies walk to. One per battle
/// scene; the wall runs along x and enemies come from +z.
class EnemyTargetPointGenerator final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Rebuilds the slot centres in world space from the object's present position.
    void GeneratePoints();

    engine::Ref<engine::BoxCollider> WallCollider() const { return wallCollider; }
    const std::vector<engine::Vec3>& TargetPoints() const { return targetPoints; }

private:
    void OnCreate() override;

    engine::Vec3 firstPoint{0};   ///< One end of the line, from the object's position.
    engine::Vec3 secondPoint{0};  ///< The other end.
    int targetPointsAmount = 4;   ///< Slots, 1 to 100.
    engine::Ref<engine::BoxCollider> wallCollider;
    std::vector<engine::Vec3> targetPoints;
};
