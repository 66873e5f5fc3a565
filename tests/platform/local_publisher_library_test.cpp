#include "platform/local/local_publisher_library.h"

#include <fstream>

#include "platform/local/local_device.h"
#include "support/engine_test.h"

using platform::LocalDevice;
using platform::LocalPublisherLibrary;

class LocalPublisherLibraryTest : public EngineTest {
protected:
    std::filesystem::path LogFile(const char* name = "analytics.jsonl") const { return settings.dataFolder / name; }
};

TEST_F(LocalPublisherLibraryTest, AnswersTheConsentDialogAFrameLater) {
    LocalPublisherLibrary library;
    std::vector<std::string> answers;
    library.OnConsentStatus.Subscribe(engine::Lifetime::Forever(), [&](const std::string& s) { answers.push_back(s); });
    library.ShowConsentDialog();
    // The answer must not come from within the call itself.
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_EQ(answers, std::vector<std::string>{"Done"});

    library.StartAdvertisingIdLookup();
    EXPECT_TRUE(library.IsAdvertisingIdLookupRunning());
    RunFrames();
    EXPECT_FALSE(library.IsAdvertisingIdLookupRunning());
}

TEST_F(LocalPublisherLibraryTest, AppendsEventsToALogThatMovesAsideAtItsCap) {
    LocalPublisherLibrary library;
    library.SendEvent("first", R"({"level":1})", "");
    // Read while the library is still alive, so an event has to be in the file when SendEvent
    // returns.
    std::ifstream log(LogFile());
    std::string line;
    std::getline(log, line);
    // The envelope is put in as it stands, without quotes, whereas the fps text becomes a JSON
    // string even when empty.
    EXPECT_EQ(line, R"({"event":"first","envelope":{"level":1},"fps":""})");

    // Four of these already pass the cap once their wrapping is counted, so within five the log
    // has to move aside and a new one begin.
    const std::string big(LocalPublisherLibrary::LogCap / 4, 'x');
    for (int i = 0; i < 5; ++i) library.SendEvent("big", big, "");
    EXPECT_TRUE(std::filesystem::exists(LogFile("analytics.1.jsonl")));
    EXPECT_LE(std::filesystem::file_size(LogFile()), LocalPublisherLibrary::LogCap);
}

TEST(LocalDeviceTest, ReadsTheLanguageOfALocale) {
    // The encoding after the dot and the modifier after the @ are dropped. For Chinese the region
    // picks the script, and locales that name no language give an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt"},      {"en", "en"},          {"C", ""}, {"POSIX", ""}, {"zh_TW", "zh-Hant"},
        {"zh_CN.UTF-8", "zh-Hans"}, {"sr_RS@latin", "sr"}, {"", ""}};
    for (const auto& [locale, expected] : cases) EXPECT_EQ(LocalDevice::LanguageOfLocale(locale), expected) << locale;
}

TEST_F(LocalPublisherLibraryTest, TheDeviceKeepsItsIdentifierAcrossLaunches) {
    const std::string first = LocalDevice().UniqueId();
    Relaunch();
    EXPECT_EQ(LocalDevice().UniqueId(), first);
    EXPECT_EQ(first.size(), 32u);
}
