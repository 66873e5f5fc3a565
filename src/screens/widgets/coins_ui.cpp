/*
 * Writes the coin balance into a text by two routes that end in one method: the controller's
 * change event and a comparison made once a frame. Both rely on the number last written, which
 * that method records.
 */
#include "screens/widgets/coins_ui.h"

#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/container.h"

namespace Varnel::UI {

void CoinsUI::Fields(engine::FieldList& fields) {
    BaseUIBehaviour::Fields(fields);
    fields.Required("coinsText", coinsText);
}

void CoinsUI::Inject(engine::Container& container) {
    _resourcesController = container.Resolve<GameResourcesController>();
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void CoinsUI::Init() {
    BaseUIBehaviour::Init();
    initialised = true;
    // Without save data nothing is written yet; the late update does it once the data is there.
    if (saveLoadSystem->Data()) SetCoinsText();
    // The counter lives as long as the persistent UI, and the subscription with it.
    _resourcesController->OnResourcesChanged.Subscribe(this, &CoinsUI::SetCoinsText);
}

void CoinsUI::SetCoinsText() {
    const int coins = _resourcesController->Coins();
    coinsText->SetText(engine::ToText(coins));
    shownCoins = coins;
}

void CoinsUI::OnLateUpdate() {
    if (!initialised || !saveLoadSystem->Data()) return;
    // An empty `shownCoins` forces the first write even for a balance of 0. After that the text is
    // rebuilt only when the number differs.
    if (!shownCoins || *shownCoins != _resourcesController->Coins()) SetCoinsText();
}

CONTENT_TYPE(CoinsUI);

}  // namespace Varnel::UI
