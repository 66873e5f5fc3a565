#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class Effect;
class EnemyController;
class EnemyTargetPointGenerator;
class PauseController;

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

/// Walks the enemy to a free slot of the wall, or into the queue behind one when all are taken, and picks again at a
/// fixed interval. It holds the enemy still while the battle is paused and follows its speed as effects change it.
class EnemyMovementController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Picks a destination and sends the agent there.
    void SetTargetPosition();
    /// Picks again every `updateDestinationRate` seconds, but not while the battle is paused.
    engine::Routine UpdateTargetPosition();
    /// Starts picking again; for animation events.
    void MoveToWall();
    /// Free when no body of `enemyLayer` but the enemy's own overlaps the enemy's footprint at `position`.
    bool IsPositionAvalible(engine::Vec3 position, std::vector<engine::Ref<engine::Collider>>& found);
    engine::Vec3 GetRandomPoint(const std::vector<engine::Vec3>& points) const;
    void OnPauseStart();
    void OnPauseEnd();
    /// Gives the agent the enemy's current speed.
    void UpdateSpeed(engine::Ref<Effect> effect);

    engine::Vec3 TargetPosition() const { return targetPosition; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The enemy's footprint: its agent's radius at its scale.
    float BodyRadius() const;

    engine::LayerMask enemyLayer;  ///< The layers whose bodies take a slot.
    float updateDestinationRate = 1;
    engine::Ref<EnemyController> enemyController;
    engine::Ref<engine::SphereCollider> enemyCollider;
    engine::Vec3 targetPosition{0};
    std::vector<engine::Ref<engine::Collider>> colliders;  ///< What the last slot test found.
    engine::Ref<EnemyTargetPointGenerator> enemyTargetPointGenerator;
    engine::Ref<PauseController> pauseController;
};
