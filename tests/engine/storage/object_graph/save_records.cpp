/*
 * Loads the sample files and builds in code the records they are compared with.
 */
#include "engine/storage/object_graph/save_records.h"

#include <fstream>
#include <sstream>

#include "support/project_folder.h"

std::string SampleSave(std::string_view name) {
    // Binary mode keeps line-ending bytes untranslated. A file that does not open gives an empty
    // string, not an error.
    std::ifstream file(ProjectFolder() / "tests/data/saves" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

SaveLoadSystem::SaveData FiveWeaponsSave() {
    SaveLoadSystem::SaveData save;
    save.Resources.Coins = 1234;
    save.Progress.CompleteLevels = 3;
    save.Progress.WeaponData = {
        {0, 1, 0, true}, {1, 3, 7, false}, {2, 5, 14, true}, {3, 7, 21, false}, {4, 9, 28, true}};
    return save;
}

SaveLoadSystem::SettingsData MutedSettings() {
    // The fields left out keep their defaults, which are true.
    return {.SoundEnabled = false, .QualitySettings = 1};
}
