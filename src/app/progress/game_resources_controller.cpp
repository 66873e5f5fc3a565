/*
 * Changes the coin balance directly in the game record and raises an event, to which Initialize
 * ties the saving.
 */
#include "app/progress/game_resources_controller.h"

#include <stdexcept>

SaveLoadSystem::ResourcesData& GameResourcesController::Resources() const {
    if (!_saveLoadSystem->Data())
        throw std::logic_error("The coin balance is read before the save system is initialised");
    return _saveLoadSystem->Data()->Resources;
}

void GameResourcesController::SetCoins(int value) {
    // Written before the event, so that listeners reading Coins, and the save itself, get the new
    // balance.
    Resources().Coins = value;
    OnResourcesChanged.Raise();
}

void GameResourcesController::Initialize() {
    // On a first start Save is not yet subscribed, so this announcement writes no file.
    OnResourcesChanged.Raise();
    // Once saving, always once: a second start does not save each change twice.
    OnResourcesChanged.Unsubscribe(*this);
    OnResourcesChanged.Subscribe(this, &GameResourcesController::Save);
}

void GameResourcesController::Save() {
    _saveLoadSystem->SaveGame();
}
