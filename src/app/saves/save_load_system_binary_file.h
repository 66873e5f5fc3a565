#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/saves/i_save_load_system.h"

namespace SaveLoadSystem {

/// Keeps each record in a file of its own in the data folder, as a serialised object graph.
///
/// A failure to read or write never stops the caller: it is logged, and the record in memory keeps its values. Each
/// game save keeps the file it replaces as the previous save. A game save that cannot be understood is moved aside as
/// the backup, replacing an older one, and the game goes on from the previous save, or with a new record when that
/// cannot be read either.
class SaveLoadSystemBinaryFIle final : public ISaveLoadSystem {
public:
    static constexpr std::string_view GameSaveFileName = "GameSave.dat";
    static constexpr std::string_view SettingsSaveFileName = "SettingsSave.dat";
    static constexpr std::string_view BackupSaveFileName = "BackupSave.dat";
    static constexpr std::string_view PreviousSaveFileName = "PreviousSave.dat";
    static constexpr std::string_view SessionNumberKey = "SessionNumber";

    const std::shared_ptr<SaveData>& Data() const override { return game.record; }
    const std::shared_ptr<::SaveLoadSystem::SettingsData>& SettingsData() const override { return settings.record; }

    void Initialize() override;
    void SaveGame() override;
    void SaveSettings() override;
    int GetSessionNumber() override;

private:
    /// A record and whether its last change has failed to reach the file.
    template <class T>
    struct Stored {
        std::shared_ptr<T> record;
        bool unsaved = false;
    };

    void CountSession();
    /// Only when the preference store was empty, not when its file could not be read.
    void DeleteOldSaves();
    void LoadGame();
    void LoadSettings();
    /// What loading a file gave: no record when it is missing or damaged, the one in memory when the file could not
    /// be read at all or the record has changes that the file lacks.
    template <class T>
    struct Loaded {
        std::shared_ptr<T> record;
        bool damaged = false;  ///< The file was read, but it is not a save of the record.
    };

    template <class T>
    Loaded<T> Load(std::string_view fileName, const Stored<T>& stored);
    /// Keeps the file that it replaces as `previousName`, unless that is empty.
    template <class T>
    void Save(std::string_view fileName, Stored<T>& stored, std::string_view previousName);

    std::string PathOf(std::string_view fileName) const { return _saveFolderPath + std::string(fileName); }

    std::string _saveFolderPath;  ///< The data folder and a "/".
    Stored<SaveData> game;
    Stored<::SaveLoadSystem::SettingsData> settings;
};

}  // namespace SaveLoadSystem
