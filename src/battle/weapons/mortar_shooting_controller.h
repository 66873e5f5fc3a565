#pragma once

#include <vector>

#include "battle/weapons/gun_controller.h"

class SpreadController;

namespace Pooling {
class IPoolService;
}

/// A weapon whose projectiles follow a curved path from the muzzle through two way-points, such as a mortar's raised
/// mid-point and its aim point. Its projectile template must be a path projectile.
class MortarShootingController final : public GunController {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;
    void OnValidate() override;

    void Shoot() override;

private:
    void OnStart() override;

    engine::Ref<SpreadController> spreadController;
    std::vector<engine::Ref<engine::Transform>> points;  ///< The path's way-points; the first two are used, in order.
    engine::Ref<Pooling::IPoolService> poolService;
};
