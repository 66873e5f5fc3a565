#pragma once

#include "app/saves/i_save_load_system.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

/// The coin balance shown by the coin counters. It has no copy of its own: it reads and writes the game record's, so
/// that the screens that change the record directly and this controller always agree.
class GameResourcesController final : public engine::Tracked {
public:
    explicit GameResourcesController(engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem)
        : _saveLoadSystem(saveLoadSystem) {}

    int Coins() const { return Resources().Coins; }
    /// Raises `OnResourcesChanged`, also when the balance is the same.
    void SetCoins(int value);

    /// Tells the present subscribers, and from then on saves every change. The save system must have been
    /// initialised.
    void Initialize();
    void Save();

    /// Raised after every change of the balance made through this controller.
    engine::Event<> OnResourcesChanged;

private:
    /// Throws before the save system has been initialised.
    SaveLoadSystem::ResourcesData& Resources() const;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
};
