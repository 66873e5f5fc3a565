#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class SpreadBulletController;

namespace engine {
class ParticleSystem;
}

/// A weapon's barrels and the geometry of its volleys: which barrels fire, from where, and in which directions.
/// Barrels fire all together, or one a volley in turn.
class SpreadController final : public engine::Component {
public:
    /// What one firing barrel contributes to a volley.
    struct DirectionsInfo {
        DirectionsInfo(engine::Vec3 shootPoint, engine::Ref<engine::ParticleSystem> shootVFX,
                       std::vector<engine::Vec3> shootDirections)
            : ShootPoint(shootPoint), ShootVFX(shootVFX), ShootDirections(std::move(shootDirections)) {}

        engine::Vec3 ShootPoint;                       ///< The barrel's world position; projectiles start here.
        engine::Ref<engine::ParticleSystem> ShootVFX;  ///< The muzzle effect, if the barrel has one.
        std::vector<engine::Vec3> ShootDirections;     ///< Unit vectors in world space, one for each projectile.
    };

    void Fields(engine::FieldList& fields) override;
    void OnValidate() override;

    /// One volley's geometry, one entry for each firing barrel; raises `OnGetDirection` for each and moves the turn
    /// on to the next barrel.
    std::vector<DirectionsInfo> GetAllDirections();
    /// Works barrel `index`'s fan out afresh and returns it.
    const std::vector<engine::Vec3>& GetDirectionsAt(int index);
    void UpdateAllDirections();
    void UpdateDirectionsAt(int index);

    /// Raised with a barrel's index each time it fires, while the volley is being set up.
    engine::Event<int> OnGetDirection;

private:
    DirectionsInfo InfoOf(int index);

    bool fireSequentually = false;  ///< One barrel a volley in turn, rather than all together.
    std::vector<engine::Ref<SpreadBulletController>> spreadBulletControllers;  ///< In firing order.
    int spreadBulletControllerIndex = 0;  ///< The barrel whose turn is next; it wraps round and never resets.
};
