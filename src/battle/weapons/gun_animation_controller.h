#pragma once

#include "engine/scene/component.h"

class GunController;

namespace engine {
class Animator;
}

/// Plays the weapon model's firing animation on every volley. The model's animator has a "Shoot" state and a float
/// parameter "ShootRate", which is set once, before the first frame, from the weapon's `ShootRate`.
class GunAnimationController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    void PlayShootAnimation();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<GunController> gunController;
    engine::Ref<engine::Animator> animator;
};
