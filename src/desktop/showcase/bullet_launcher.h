#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace showcase {

/// Fires a copy of a bullet template at a target at intervals, from its own position. It leads a target that walks
/// on the navigation mesh, so that a fast bullet meets it where it will be.
class BulletLauncher final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Fires one bullet now; false when there is no target.
    bool Fire();
    int Fired() const { return fired; }

private:
    void OnEnable() override;
    engine::Routine FireAtIntervals();
    engine::Vec3 AimPoint() const;

    engine::Ref<engine::Object> bullet;  ///< A template with a dynamic body.
    engine::Ref<engine::Transform> target;
    engine::Vec3 aimOffset{0};  ///< Metres above the target's position to aim at, in world space.
    float speed = 120;          ///< Metres a second.
    float interval = 1.5f;      ///< Seconds between shots.
    float firstDelay = 1;       ///< Seconds from enabling to the first shot.
    float lifetime = 1;         ///< Seconds before a bullet that hit nothing is taken away.
    int fired = 0;
};

}  // namespace showcase
