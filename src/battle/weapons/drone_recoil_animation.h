#pragma once

#include "battle/weapons/recoil_animation.h"

/// A drone's kick: the gun model tips up by 30° and comes back.
class DroneRecoilAnimation final : public RecoilAnimation {
public:
    void StartRecoilAnimation(int gunModelIndex) override;
};
