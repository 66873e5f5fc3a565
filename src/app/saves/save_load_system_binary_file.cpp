/*
 * Loads and stores the game and settings records, keeping each in memory as a shared pointer
 * beside a flag for changes that have not reached its file. `Initialize` must run first: it sets
 * the folder that every path is built from, counts the session, clears leftovers on a first
 * session, then loads both records. Loading goes through `Load`, which tells a missing file from
 * an unreadable one and a damaged one, and the callers choose the fallback. Saving goes through
 * `Save`, which stores the session counter before it writes the record.
 */
#include "app/saves/save_load_system_binary_file.h"

#include <algorithm>

#include "app/saves/save_record_classes.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/files.h"
#include "engine/storage/object_graph/record_reader.h"
#include "engine/storage/object_graph/record_writer.h"
#include "engine/storage/preferences.h"

namespace SaveLoadSystem {
namespace {

/// Reads a record from a file's bytes, and fails unless the graph holds every record that the struct nests.
template <class T>
engine::Result ReadSave(std::string_view bytes, T& record) {
    engine::ObjectGraph graph;
    if (engine::Result read = engine::ReadObjectGraph(bytes, graph); !read) return read;
    // Only `SaveData` nests other records, so only it needs this check. Both members must be
    // references to records in the graph, so a save that lacks one is refused here and does not
    // load with default values in its place.
    if constexpr (std::same_as<T, SaveData>) {
        const auto* root = graph.Find<engine::GraphClass>(graph.root);
        for (const std::string_view member : {"Resources", "Progress"}) {
            const engine::GraphValue* held = root ? root->Member(member) : nullptr;
            if (!held || !std::holds_alternative<engine::GraphReference>(*held)) {
                return engine::Result::Failure(fmt::format("the save has no {}", member));
            }
        }
    }
    // Filled apart from `record`, so a failure halfway through leaves the caller's record as it
    // was.
    T filled;
    if (engine::Result read = engine::ReadRecordGraph(graph, GameLibrary, engine::RecordAccess::Of(filled)); !read) {
        return read;
    }
    record = std::move(filled);
    return {};
}

}  // namespace

void SaveLoadSystemBinaryFIle::Initialize() {
    _saveFolderPath = engine::Files::InDataFolder(GameSaveFileName).parent_path().string() + "/";
    CountSession();
    // This must come after the count and before the loads. On a first start the counter goes from
    // 0 to 1, which is below 2, so files left from before are deleted and never loaded. On the
    // second start it goes from 1 to 2 and the saves stay.
    if (GetSessionNumber() < 2) DeleteOldSaves();
    LoadGame();
    LoadSettings();
}

int SaveLoadSystemBinaryFIle::GetSessionNumber() {
    return engine::Preferences::GetInt(SessionNumberKey, 0);
}

void SaveLoadSystemBinaryFIle::CountSession() {
    // The store writes the counter at once, and keeps trying at each later change if it fails.
    const int session = engine::SaturatingAdd(GetSessionNumber(), 1);
    // The sum saturates, so a counter at its limit stays there. If it wrapped to a negative
    // number, it would be below 2 and `Initialize` would delete the saves.
    engine::Preferences::SetInt(SessionNumberKey, session);
    engine::Log::Info("Session {} saved", session);
}

void SaveLoadSystemBinaryFIle::DeleteOldSaves() {
    // With an unreadable preference file a low session number does not prove a new installation,
    // so the saves are kept.
    if (engine::Preferences::Found() == engine::Preferences::FileState::Unreadable) return;
    for (const std::string_view name :
         {GameSaveFileName, SettingsSaveFileName, BackupSaveFileName, PreviousSaveFileName}) {
        // A failed deletion is only logged, and the loop goes on to the remaining files.
        if (engine::Result deleted = engine::Files::Delete(PathOf(name)); !deleted)
            engine::Log::Error("{}", deleted.error);
    }
}

void SaveLoadSystemBinaryFIle::LoadGame() {
    Loaded<SaveData> loaded = Load(GameSaveFileName, game);
    // The damaged file has to leave its place: the next `SaveGame` would otherwise keep it as the
    // previous save, over a copy that may still be good.
    if (loaded.damaged) {
        const engine::Result moved = engine::Files::Move(PathOf(GameSaveFileName), PathOf(BackupSaveFileName));
        if (!moved) engine::Log::Error("{}", moved.error);
    }
    // The copy before the last save: progress lost since then is better than all of it lost.
    if (!loaded.record) {
        // Reached when the main file is missing as well as when it is damaged. Only the record is
        // taken from the result, so a damaged previous save stays where it is.
        loaded.record = Load(PreviousSaveFileName, game).record;
        if (loaded.record) engine::Log::Error("The game goes on from the save before the last one");
    }
    if (!loaded.record) loaded.record = std::make_shared<SaveData>();
    // A file can hold any integer here. A count of -3 becomes 0, while 7 stays 7.
    loaded.record->Progress.CompleteLevels = std::max(loaded.record->Progress.CompleteLevels, 0);
    game.record = std::move(loaded.record);
}

void SaveLoadSystemBinaryFIle::LoadSettings() {
    // A damaged settings file stays until the next save overwrites it.
    Loaded<::SaveLoadSystem::SettingsData> loaded = Load(SettingsSaveFileName, settings);
    // A missing or damaged file gives default settings. When the file exists but cannot be read,
    // `Load` hands back the settings in memory, and defaults follow only if there are none yet.
    settings.record = loaded.record ? std::move(loaded.record) : std::make_shared<::SaveLoadSystem::SettingsData>();
}

template <class T>
SaveLoadSystemBinaryFIle::Loaded<T> SaveLoadSystemBinaryFIle::Load(std::string_view fileName, const Stored<T>& stored) {
    // Reading the file again would lose the changes that have not reached it.
    if (stored.unsaved && stored.record) return {stored.record};
    const std::string path = PathOf(fileName);
    const engine::FileContents contents = engine::Files::Read(path);
    // An absent file is normal on a first start, so nothing is logged.
    if (contents.status == engine::FileContents::Status::Absent) return {};
    if (!contents.IsRead()) {
        engine::Log::Error("{}", contents.error);
        // A failed read says nothing about the contents, so the file is not reported as damaged
        // and `LoadGame` does not move it. On the first load the stored record is null, and the
        // caller falls back as for a missing file.
        return {stored.record};
    }
    auto record = std::make_shared<T>();
    if (const engine::Result read = ReadSave(contents.bytes, *record); !read) {
        engine::Log::Error("Cannot deserialize {}", path);
        engine::Log::Warning("{}: {}", path, read.error);
        return {.damaged = true};
    }
    return {std::move(record)};
}

void SaveLoadSystemBinaryFIle::SaveGame() {
    Save(GameSaveFileName, game, PreviousSaveFileName);
}

void SaveLoadSystemBinaryFIle::SaveSettings() {
    Save(SettingsSaveFileName, settings, {});
}

template <class T>
void SaveLoadSystemBinaryFIle::Save(std::string_view fileName, Stored<T>& stored, std::string_view previousName) {
    const std::string path = PathOf(fileName);
    if (!stored.record) {
        engine::Log::Error("Cannot save {} before the save system is initialised", path);
        return;
    }
    // Without a stored session number the next start would pass for a new installation and delete the file.
    if (const engine::Result counted = engine::Preferences::Save(); !counted) {
        engine::Log::Error("Cannot save {} while the session number is not stored: {}", path, counted.error);
        // The flag makes a later `Load` return the record in memory, since the file is now behind
        // it.
        stored.unsaved = true;
        return;
    }
    const std::string bytes = engine::WriteRecord(*stored.record, GameLibrary);
    // An empty `previousName`, as `SaveSettings` passes, replaces the file without keeping the old
    // one.
    const engine::Result written = previousName.empty()
                                       ? engine::Files::Write(path, bytes)
                                       : engine::Files::WriteKeepingPrevious(path, PathOf(previousName), bytes);
    if (!written) engine::Log::Error("{}", written.error);
    // A successful write clears the flag left by an earlier failure, so the next load reads the
    // file again.
    stored.unsaved = !written;
}

}  // namespace SaveLoadSystem
