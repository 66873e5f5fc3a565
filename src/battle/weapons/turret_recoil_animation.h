#pragma once

#include "battle/weapons/recoil_animation.h"

/// A turret's kick: the gun model slides back along its local z and returns.
class TurretRecoilAnimation final : public RecoilAnimation {
public:
    void Fields(engine::FieldList& fields) override;
    void StartRecoilAnimation(int gunModelIndex) override;

private:
    float recoilForce = -0.5f;  ///< The gun model's local z at the back of the kick, in its parent's units.
};
