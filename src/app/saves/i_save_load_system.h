#pragma once

#include <memory>

#include "app/saves/save_data.h"

namespace SaveLoadSystem {

/// The only owner of the game record and the settings record. `Initialize` replaces both with new objects, so a holder
/// asks for them each time it needs them.
class ISaveLoadSystem {
public:
    virtual ~ISaveLoadSystem() = default;

    /// The current game record; null before the first `Initialize`.
    virtual const std::shared_ptr<SaveData>& Data() const = 0;
    /// The current settings record; null before the first `Initialize`.
    virtual const std::shared_ptr<::SaveLoadSystem::SettingsData>& SettingsData() const = 0;

    /// Counts the start, clears the files of an earlier installation on a first start, and loads both records.
    virtual void Initialize() = 0;
    /// Writes the game record. A failure is logged, and the record stays in memory.
    virtual void SaveGame() = 0;
    virtual void SaveSettings() = 0;
    /// How many times the save system has been initialised since installation.
    virtual int GetSessionNumber() = 0;
};

}  // namespace SaveLoadSystem
