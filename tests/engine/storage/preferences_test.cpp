/*
 * Tests the preferences across launches: a test changes values or plants a file, starts the engine
 * again, and checks the values and the state that Found reports. The two helpers that alter the
 * data folder end the launch before they write, so that its shutdown cannot replace what they put
 * there, and only then relaunch. The later tests follow a file that cannot be parsed: it is logged
 * at launch, moved aside by the next save, and left in place when it cannot be moved.
 */
#include "engine/storage/preferences.h"

#include <fstream>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PreferencesTest : public EngineTest {
protected:
    std::filesystem::path File() { return settings.dataFolder / Preferences::FileName; }

    /// Ends the launch as a crash would, with the files as they are now, and starts the next one.
    void CrashAndRelaunch() {
        // The files are copied while the launch still runs and put back after it has ended, so
        // whatever an orderly shutdown writes is thrown away and only what was already on disk
        // counts.
        std::vector<std::pair<std::filesystem::path, std::string>> files;
        // The listing does not descend into subfolders, so only files directly in the data folder
        // are carried over.
        for (const auto& entry : std::filesystem::directory_iterator(settings.dataFolder)) {
            files.emplace_back(entry.path(), Files::Read(entry.path()).bytes);
        }
        launch.reset();
        std::filesystem::remove_all(settings.dataFolder);
        std::filesystem::create_directory(settings.dataFolder);
        // Each temporary stream closes at the end of its statement, so the bytes are in the file
        // before Relaunch reads it.
        for (const auto& [path, bytes] : files) std::ofstream(path, std::ios::binary) << bytes;
        Relaunch();
    }

    void WriteFile(const std::string& bytes) {
        launch.reset();
        std::ofstream(File(), std::ios::binary) << bytes;
        Relaunch();
    }
};

TEST_F(PreferencesTest, EachChangeIsDurableAtOnce) {
    EXPECT_EQ(Preferences::Found(), Preferences::FileState::Fresh);
    // Starting without a file does not create one; the first change does.
    EXPECT_FALSE(Files::Exists(File()));
    // The missing key reads as 0, so 1 is stored.
    Preferences::SetInt("SessionNumber", Preferences::GetInt("SessionNumber") + 1);
    Preferences::SetFloat("volume", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own to survive the file.
    Preferences::SetFloat("odd", std::numeric_limits<float>::infinity());
    Preferences::SetString("name", "Ünïcode \"quoted\"\n");
    Preferences::SetInt("gone", 5);
    // The deletion has to reach the disk as well, or the 5 would come back after the crash.
    Preferences::DeleteKey("gone");

    CrashAndRelaunch();

    EXPECT_EQ(Preferences::Found(), Preferences::FileState::Loaded);
    EXPECT_EQ(Preferences::GetInt("SessionNumber"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("odd"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString("name"), "Ünïcode \"quoted\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // The float is written as the short 0.1, not with the extra digits that 0.1f shows when
    // widened to a double.
    EXPECT_THAT(Files::Read(File()).bytes, testing::HasSubstr("\"volume\": {\n    \"float\": 0.1\n"));
}

TEST_F(PreferencesTest, AMissingKeyOrAnotherTypeGivesTheFallback) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("text", "x");

    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    // Types are not converted: the stored integer 3 does not read as 3.0. HasKey, in contrast,
    // ignores the type.
    EXPECT_EQ(Preferences::GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    EXPECT_EQ(Preferences::GetString("count", "fallback"), "fallback");
    EXPECT_TRUE(Preferences::HasKey("count"));

    // A key holds one value of one type, so the float replaces the integer, and GetInt falls back
    // to 0.
    Preferences::SetFloat("count", 1.5f);
    EXPECT_EQ(Preferences::GetFloat("count"), 1.5f);
    EXPECT_EQ(Preferences::GetInt("count"), 0);
}

TEST_F(PreferencesTest, DeletingAllEmptiesTheFileToo) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);

    Preferences::DeleteAll();
    CrashAndRelaunch();

    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));
    // Loaded and not Fresh: after DeleteAll a file remains, with no keys in it.
    EXPECT_EQ(Preferences::Found(), Preferences::FileState::Loaded);
}

TEST_F(PreferencesTest, TheLargestFloatsReadBack) {
    // The largest float is written as 3.4028235e+38, a little above it as a double.
    Preferences::SetFloat("largest", std::numeric_limits<float>::max());
    // This is the negative float of the largest magnitude, not the smallest positive one.
    Preferences::SetFloat("lowest", std::numeric_limits<float>::lowest());
    CrashAndRelaunch();
    EXPECT_EQ(Preferences::Found(), Preferences::FileState::Loaded);
    EXPECT_EQ(Preferences::GetFloat("largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(Preferences::GetFloat("lowest"), std::numeric_limits<float>::lowest());
}

TEST_F(PreferencesTest, AnUnreadableFileIsNotAFreshInstallationAndIsKept) {
    // In order: a missing closing brace, a root that is not an object, an entry without a type, a
    // fraction as an integer, and an integer beyond 32 bits. In the last text SessionNumber is
    // well formed, yet one bad entry rejects the whole file, so that key must be absent too.
    const char* unreadable[] = {
        "{\"SessionNumber\": {\"int\": 4}",
        "[1, 2]",
        "{\"SessionNumber\": 4}",
        "{\"SessionNumber\": {\"int\": 4.5}}",
        "{\"SessionNumber\": {\"int\": 9999999999}}",
        // More than half a step beyond the largest float, which would round to infinity.
        "{\"SessionNumber\": {\"int\": 4}, \"volume\": {\"float\": 3.4028236e38}}",
    };
    for (const char* text : unreadable) {
        // Removes the copy kept by the previous pass, so that the comparison below sees the file
        // of this one.
        std::filesystem::remove(File().string() + ".unreadable");
        WriteFile(text);

        EXPECT_EQ(Preferences::Found(), Preferences::FileState::Unreadable) << text;
        EXPECT_THAT(Preferences::LoadError(), testing::HasSubstr(Preferences::FileName)) << text;
        EXPECT_FALSE(Preferences::HasKey("SessionNumber")) << text;
        EXPECT_THAT(TakeLog(LogLevel::Error), testing::SizeIs(1));

        // The first change moves the old file aside and then writes a new one, so both the old
        // text and the new value can be found afterwards.
        Preferences::SetInt("SessionNumber", 1);
        EXPECT_EQ(Files::Read(File().string() + ".unreadable").bytes, text);
        Relaunch();
        EXPECT_EQ(Preferences::Found(), Preferences::FileState::Loaded);
        EXPECT_EQ(Preferences::GetInt("SessionNumber"), 1);
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadAtAllIsUnreadableToo) {
    // A folder under the file's name exists but cannot be read as a file.
    std::filesystem::create_directory(File());
    Relaunch();

    EXPECT_EQ(Preferences::Found(), Preferences::FileState::Unreadable);
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::SizeIs(1));
}

TEST_F(PreferencesTest, AnUnreadableFileIsNotOverwrittenWhenItCannotBeKept) {
    WriteFile("not json");
    ASSERT_EQ(Preferences::Found(), Preferences::FileState::Unreadable);
    // Takes the error logged at launch, so that the check below sees only those of saving.
    TakeLog(LogLevel::Error);
    // Something that a file cannot be renamed over stands where the old file would go.
    std::filesystem::create_directories(File().string() + ".unreadable/child");

    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);

    EXPECT_EQ(Files::Read(File()).bytes, "not json");
    // Two changes fail to save but leave a single message, so the failure is not logged again for
    // the second.
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Cannot save the preferences")));
    EXPECT_FALSE(Preferences::Save().Ok());

    std::filesystem::remove_all(File().string() + ".unreadable");
    // Both values stayed in memory while saving failed, so one save writes them together once the
    // obstacle is gone.
    EXPECT_TRUE(Preferences::Save().Ok());
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetInt("b"), 2);
}

}  // namespace
}  // namespace engine
