#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class GameResourcesController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::UI {

/// Makes objects beside a coin counter pulse each time the balance rises through the coin controller.
class CoinsPulseUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Pulses when the balance is above the one seen last; a falling balance never pulses.
    void OnCoinsChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    std::vector<engine::Ref<engine::Transform>> pulseObjects;
    /// x: the uniform scale at which a pulse starts; y: the one at which it ends.
    engine::Vec2 pulseMinMax{1, 1.25f};
    float pulseDuration = 0.5f;  ///< Seconds.
    engine::Ref<GameResourcesController> _resourcesController;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    int previousCoinsCount = 0;
    engine::Tween sequence;
};

}  // namespace Varnel::UI
