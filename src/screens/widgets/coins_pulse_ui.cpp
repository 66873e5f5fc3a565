#include "screens/widgets/coins_pulse_ui.h"

#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"

namespace Varnel::UI {

void CoinsPulseUI::Fields(engine::FieldList& fields) {
    fields.Required("pulseObjects", pulseObjects);
    fields.Optional("pulseMinMax", pulseMinMax);
    fields.Optional("pulseDuration", pulseDuration, engine::AtLeast(0));
}

void CoinsPulseUI::Inject(engine::Container& container) {
    _resourcesController = container.Resolve<GameResourcesController>();
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void CoinsPulseUI::OnEnable() {
    _resourcesController->OnResourcesChanged.Subscribe(this, &CoinsPulseUI::OnCoinsChanged);
}

void CoinsPulseUI::OnDisable() {
    // The controller may have gone first when everything is torn down.
    if (_resourcesController) _resourcesController->OnResourcesChanged.Unsubscribe(this);
}

void CoinsPulseUI::OnStart() {
    // A scene opened without the boot may start before the save has been read; its balance then counts as a rise.
    if (saveLoadSystem->Data()) previousCoinsCount = _resourcesController->Coins();
}

void CoinsPulseUI::OnCoinsChanged() {
    const int coins = _resourcesController->Coins();
    if (previousCoinsCount < coins) {
        // A pulse that is still running gives way to the new one, which starts again from the small scale.
        sequence.Kill();
        sequence = engine::Tween::Sequence(*this);
        for (const engine::Ref<engine::Transform>& object : pulseObjects) {
            sequence.Join(engine::Tween::Scale(*object, pulseMinMax.y, pulseDuration)
                              .From(pulseMinMax.x)
                              .SetEase(engine::Ease::OutElastic));
        }
    }
    previousCoinsCount = coins;
}

CONTENT_TYPE(CoinsPulseUI);

}  // namespace Varnel::UI
