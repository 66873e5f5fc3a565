#pragma once

#include "battle/weapons/gun_controller.h"

class SpreadController;

namespace Pooling {
class IPoolService;
}

/// A weapon whose projectiles fly by themselves: each volley spawns one projectile for every direction of every
/// firing barrel, aimed and armed with the current `Damage`.
class MultiModeShootingController final : public GunController {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    void Shoot() override;

private:
    void OnStart() override;

    engine::Ref<SpreadController> spreadController;
    engine::Ref<Pooling::IPoolService> poolService;
};
