/*
 * Checks the binary save system by running whole starts against real files in the data folder:
 * bytes are put in place, the system is initialized, and its records, the files and the log are
 * compared with what is expected. A start on a fresh installation deletes the files, so an earlier
 * Initialize or a copied preference file has to come before the start that is to read them. A
 * second Initialize on one object is a later start, while Relaunch with a new object takes a new
 * launch.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/saves/save_load_system_binary_file.h"
#include "app/saves/save_record_classes.h"
#include "engine/storage/files.h"
#include "engine/storage/object_graph/record_writer.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/project_folder.h"

namespace SaveLoadSystem {
namespace {

using engine::Files;
using engine::LogLevel;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A sample that cannot be opened comes back as an empty string, not as a failure here, so the
// comparison that uses it has to catch that.
std::string Sample(std::string_view name) {
    std::ifstream file(ProjectFolder() / "tests/data/saves" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// What the sample with five weapons holds, by its description.
SaveData FiveWeapons() {
    SaveData save;
    save.Resources.Coins = 1234;
    save.Progress.CompleteLevels = 3;
    // The numbers climb by 2 and by 7 and the flag alternates, from 1, 0, true to 9, 28, true, so
    // a swapped entry or field shows up in a comparison.
    save.Progress.WeaponData = {{Weapon::Pistol, 1, 0, true},
                                {Weapon::Shotgun, 3, 7, false},
                                {Weapon::Minigun, 5, 14, true},
                                {Weapon::Flamethrower, 7, 21, false},
                                {Weapon::Mortar, 9, 28, true}};
    return save;
}

class SaveLoadSystemTest : public EngineTest {
protected:
    static std::string PathOf(std::string_view name) { return Files::InDataFolder(name).string(); }

    // The assertion leaves only this function when the write fails, so the calling test still runs
    // on after the failure is marked.
    static void Put(std::string_view name, std::string_view bytes) { ASSERT_TRUE(Files::Write(PathOf(name), bytes)); }

    static std::string Contents(std::string_view name) { return Files::Read(PathOf(name)).bytes; }

    /// A start after the first, so that the files are kept.
    void InitializeAgain() {
        saves.Initialize();
        // Only the info lines are taken; error lines of this start stay in the log for the test to
        // compare.
        TakeLog(LogLevel::Info);
    }

    SaveLoadSystemBinaryFIle saves;
};

TEST_F(SaveLoadSystemTest, AFreshInstallationDeletesTheFilesOfAnEarlierOneAndWritesNothing) {
    // All four files hold a valid save, so a start that read one of them instead of deleting it
    // would show 1234 coins below.
    for (const auto name : {"GameSave.dat", "SettingsSave.dat", "BackupSave.dat", "PreviousSave.dat"})
        Put(name, Sample("game-five-weapons.dat"));

    saves.Initialize();

    EXPECT_EQ(saves.GetSessionNumber(), 1);
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("Session 1 saved"));
    for (const auto name : {"GameSave.dat", "SettingsSave.dat", "BackupSave.dat", "PreviousSave.dat"})
        EXPECT_FALSE(Files::Exists(PathOf(name)));
    EXPECT_EQ(*saves.Data(), SaveData());
    EXPECT_EQ(*saves.SettingsData(), SettingsData());
}

TEST_F(SaveLoadSystemTest, ALaterStartKeepsTheFilesAndReadsThemIntoNewRecords) {
    saves.Initialize();
    saves.Data()->Resources.Coins = 40;
    saves.SaveGame();
    // Holding the first record keeps its memory in use, so the new record cannot land at the same
    // address and pass for the old one.
    const std::shared_ptr<SaveData> earlier = saves.Data();

    saves.Initialize();

    EXPECT_EQ(saves.GetSessionNumber(), 2);
    EXPECT_NE(saves.Data(), earlier);
    EXPECT_EQ(saves.Data()->Resources.Coins, 40);
}

TEST_F(SaveLoadSystemTest, ThePreferenceFileThatCannotBeReadIsNoFreshInstallation) {
    saves.Initialize();
    Put("GameSave.dat", Sample("game-five-weapons.dat"));
    Put(engine::Preferences::FileName, "{ not json");
    Relaunch();
    SaveLoadSystemBinaryFIle relaunched;

    relaunched.Initialize();

    // The count begins again at 1, yet the save is kept, so a session number of 1 alone does not
    // mark a fresh installation.
    EXPECT_EQ(relaunched.GetSessionNumber(), 1);
    EXPECT_EQ(*relaunched.Data(), FiveWeapons());
}

TEST_F(SaveLoadSystemTest, TheSamplesLoadWithTheValuesTheyDescribe) {
    saves.Initialize();
    Put("GameSave.dat", Sample("game-five-weapons.dat"));
    Put("SettingsSave.dat", Sample("settings-muted.dat"));
    InitializeAgain();

    EXPECT_EQ(*saves.Data(), FiveWeapons());
    EXPECT_EQ(*saves.SettingsData(), (SettingsData{.SoundEnabled = false, .QualitySettings = 1}));

    Put("GameSave.dat", Sample("game-fresh.dat"));
    InitializeAgain();
    EXPECT_EQ(*saves.Data(), SaveData());
    EXPECT_THAT(TakeLog(LogLevel::Error), IsEmpty());
}

TEST_F(SaveLoadSystemTest, OurOwnFilesLoadBackEqualInANewLaunchAndMatchTheSamples) {
    saves.Initialize();
    *saves.Data() = FiveWeapons();
    saves.Data()->Progress.Level = 4;
    *saves.SettingsData() = {.VibrationEnabled = false, .AutoQualitySettings = false, .QualitySettings = 0};
    saves.SaveGame();
    saves.SaveSettings();
    const SaveData game = *saves.Data();
    const SettingsData settings = *saves.SettingsData();

    Relaunch();
    SaveLoadSystemBinaryFIle relaunched;
    relaunched.Initialize();

    EXPECT_EQ(*relaunched.Data(), game);
    EXPECT_EQ(*relaunched.SettingsData(), settings);
    EXPECT_EQ(engine::WriteRecord(FiveWeapons(), GameLibrary), Sample("game-five-weapons.dat"));
}

TEST_F(SaveLoadSystemTest, AGameSaveThatCannotBeUnderstoodBecomesTheBackupAndTheGameGoesOnWithANewRecord) {
    const std::string sample = Sample("game-five-weapons.dat");
    SaveData fresh;
    engine::ObjectGraph withoutResources = engine::MakeRecordGraph(engine::RecordAccess::Of(fresh), GameLibrary);
    // Replacing the first value of the root with a null keeps the graph well formed and takes away
    // only one part of the record.
    std::get<engine::GraphClass>(withoutResources.objects.at(withoutResources.root)).values[0] = engine::GraphNull{};
    SaveData weapons = FiveWeapons();
    engine::ObjectGraph longerList = engine::MakeRecordGraph(engine::RecordAccess::Of(weapons), GameLibrary);
    for (auto& [id, object] : longerList.objects) {
        auto* list = std::get_if<engine::GraphClass>(&object);
        if (list && list->Member("_size")) list->values[1] = std::int32_t{1'000'000};
    }
    // The cases run from bytes that are no save at all to well-formed files: a settings record in
    // place of the game, a missing part, a count of a million for five weapons, and the right
    // weapons under another library name. All must end the same way.
    const std::string damaged[] = {
        "not a save",
        sample.substr(0, sample.size() / 2),
        engine::WriteRecord(SettingsData(), GameLibrary),
        engine::WriteObjectGraph(withoutResources),
        engine::WriteObjectGraph(longerList),
        engine::WriteRecord(FiveWeapons(), "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
    };
    saves.Initialize();
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Each round needs both files again, since the last one moved the save over the backup.
        // The older backup shows that an existing one is replaced.
        Put("BackupSave.dat", "an older backup");
        Put("GameSave.dat", bytes);

        InitializeAgain();

        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Cannot deserialize " + PathOf("GameSave.dat")));
        EXPECT_FALSE(Files::Exists(PathOf("GameSave.dat")));
        EXPECT_EQ(Contents("BackupSave.dat"), bytes);
        EXPECT_EQ(*saves.Data(), SaveData());
    }
}

TEST_F(SaveLoadSystemTest, AGameSaveThatCannotBeReadOrUnderstoodGivesWayToTheSaveBeforeIt) {
    const std::function<void()> spoil[] = {
        [] { Put("GameSave.dat", "not a save"); },
        [] {
            // The file has to go first, because a folder cannot be created over it. The folder
            // then exists under the right name but cannot be read as a file.
            std::filesystem::remove(PathOf("GameSave.dat"));
            std::filesystem::create_directory(PathOf("GameSave.dat"));
        },
        [] { std::filesystem::remove(PathOf("GameSave.dat")); },
    };
    for (const std::function<void()>& damage : spoil) {
        saves.Initialize();
        // The second save pushes the first aside: 10 becomes the save before the last and 20 the
        // current one, so after the damage 10 has to come back.
        for (const int coins : {10, 20}) {
            saves.Data()->Resources.Coins = coins;
            saves.SaveGame();
        }
        damage();
        Relaunch();
        SaveLoadSystemBinaryFIle relaunched;

        relaunched.Initialize();

        EXPECT_THAT(TakeLog(LogLevel::Error), Contains("The game goes on from the save before the last one"));
        EXPECT_EQ(relaunched.Data()->Resources.Coins, 10);
        // Whatever the round left here, file, folder or nothing, is removed; a folder would make
        // the saves of the next round fail.
        std::filesystem::remove_all(PathOf("GameSave.dat"));
    }
}

TEST_F(SaveLoadSystemTest, SettingsThatCannotBeUnderstoodGiveTheDefaultsAndStayUntilTheNextSave) {
    saves.Initialize();
    Put("SettingsSave.dat", "not a save");

    InitializeAgain();

    EXPECT_EQ(*saves.SettingsData(), SettingsData());
    EXPECT_EQ(Contents("SettingsSave.dat"), "not a save");
    EXPECT_FALSE(Files::Exists(PathOf("BackupSave.dat")));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Cannot deserialize " + PathOf("SettingsSave.dat")));
}

TEST_F(SaveLoadSystemTest, ANegativeCountOfCompleteLevelsReadsAsNone) {
    saves.Initialize();
    SaveData save;
    save.Progress.CompleteLevels = -5;
    Put("GameSave.dat", engine::WriteRecord(save, GameLibrary));

    InitializeAgain();

    EXPECT_EQ(saves.Data()->Progress.CompleteLevels, 0);
}

TEST_F(SaveLoadSystemTest, AFailedWriteIsLoggedAndTheRecordStaysInMemoryWithoutTouchingTheFile) {
    saves.Initialize();
    // A folder in the place of the file fails both the write and the read.
    std::filesystem::create_directory(PathOf("GameSave.dat"));
    saves.Data()->Resources.Coins = 70;

    saves.SaveGame();
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(PathOf("GameSave.dat"))));
    InitializeAgain();
    // A failed read keeps the record this object already holds, so the unsaved 70 coins survive
    // the second start.
    EXPECT_EQ(saves.Data()->Resources.Coins, 70);

    SaveLoadSystemBinaryFIle another;
    another.Initialize();
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(PathOf("GameSave.dat"))));
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("GameSave.dat")));
    EXPECT_FALSE(Files::Exists(PathOf("BackupSave.dat")));
}

TEST_F(SaveLoadSystemTest, TheFolderThatTheX86BuildWroteLoadsFieldByFieldAndWritesBackTheSameBytes) {
    // Played on x86-64 as tests/data/saves/x86-64.txt tells; on Arm the same files must give the same records.
    const std::filesystem::path written = ProjectFolder() / "tests/data/saves/x86-64";
    // The preferences come along with the saves, so this start counts as a later one and keeps the
    // files without an Initialize before it.
    for (const std::string_view name : {"GameSave.dat", "SettingsSave.dat", "preferences.json"})
        std::filesystem::copy_file(written / name, PathOf(name));
    Relaunch();
    SaveLoadSystemBinaryFIle relaunched;

    relaunched.Initialize();

    EXPECT_EQ(relaunched.GetSessionNumber(), 13);
    EXPECT_EQ(engine::Preferences::GetInt("Playtime"), 174);
    EXPECT_EQ(relaunched.Data()->Resources.Coins, 150);
    EXPECT_EQ(relaunched.Data()->Progress.Level, 1);
    EXPECT_EQ(relaunched.Data()->Progress.CompleteLevels, 2);
    EXPECT_THAT(relaunched.Data()->Progress.WeaponData,
                ElementsAre(WeaponData(Weapon::Pistol, 2, 0, true), WeaponData(Weapon::Shotgun, 1, 6, true),
                            WeaponData(Weapon::Minigun, 1, 0, true), WeaponData(Weapon::Flamethrower, 1, 0, false),
                            WeaponData(Weapon::Mortar, 1, 0, false)));
    EXPECT_EQ(*relaunched.SettingsData(), (SettingsData{.SoundEnabled = false, .VibrationEnabled = false}));
    EXPECT_THAT(TakeLog(LogLevel::Error), IsEmpty());
    // The checks above would miss something in the file that reading ignores; writing the records
    // back to equal bytes shows that nothing was lost or reordered.
    EXPECT_EQ(engine::WriteRecord(*relaunched.Data(), GameLibrary), Files::Read(written / "GameSave.dat").bytes);
    EXPECT_EQ(engine::WriteRecord(*relaunched.SettingsData(), GameLibrary),
              Files::Read(written / "SettingsSave.dat").bytes);
}

TEST_F(SaveLoadSystemTest, NoSaveIsWrittenWhileTheSessionNumberIsNotStored) {
    // An unreadable preference file that cannot be moved aside keeps every preference from the disk.
    std::filesystem::create_directory(PathOf(engine::Preferences::FileName));
    // The child keeps the target folder from being empty, and a folder cannot be renamed onto one
    // that is not empty, so moving the preferences aside fails.
    std::filesystem::create_directories(PathOf(engine::Preferences::FileName) + ".unreadable/child");
    Relaunch();
    SaveLoadSystemBinaryFIle unstored;
    unstored.Initialize();
    TakeLog(LogLevel::Error);

    unstored.SaveGame();

    EXPECT_THAT(TakeLog(LogLevel::Error), Contains(HasSubstr("session number")));
    EXPECT_FALSE(Files::Exists(PathOf("GameSave.dat")));
}

}  // namespace
}  // namespace SaveLoadSystem
