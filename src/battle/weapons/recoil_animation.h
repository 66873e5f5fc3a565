#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class SpreadController;

/// Kicks the gun model of each barrel that fires. A new kick of any barrel cuts the running one off where it stands.
class RecoilAnimation : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Kicks the gun model at the barrel's index.
    virtual void StartRecoilAnimation(int gunModelIndex) = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// Kills the running kick, if any, and gives a new sequence to fill.
    engine::Tween& NewRecoil();

    engine::Ref<SpreadController> spreadController;
    std::vector<engine::Ref<engine::Transform>> gunModels;  ///< One for each barrel, at the barrel's index.
    engine::Tween recoil;
};
