#include "publisher_sdk/core/corvask_manager.h"

#include <fstream>

#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::string SettingsFile(const std::filesystem::path& folder) {
    std::ifstream file(folder / "CorvaskSettings.json");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

class CorvaskManagerTest : public SdkTest {};

TEST_F(CorvaskManagerTest, StartsOnceCountsLaunchesAndKeepsTheDeviceIdentifier) {
    StartSdk();
    CorvaskManager::Init();
    RunFrames(2);

    EXPECT_EQ(CorvaskManager::Statics().gameStartCount, 1);
    EXPECT_EQ(SdkStorage::GetInt(CorvaskManager::CORVASK_GAME_START_COUNT), 1);
    EXPECT_THAT(SettingsFile(settings.dataFolder), StartsWith(R"({"deviceId":"device-1","source":"",)"));
    EXPECT_EQ(library->consentDialogs, 1);
    EXPECT_EQ(library->pushSetUps, 1);
    EXPECT_THAT(EventNames(), ElementsAre("app_start", "app_store", "fcm_token"));
    EXPECT_THAT(LastEnvelope("app_start")["context"].get<std::string>(), StartsWith("16-05-2024; Load time: "));
    EXPECT_EQ(LastEnvelope("app_store")["context"], "local");

    RelaunchSdk();
    device->uniqueId = "another";
    StartSdk();

    EXPECT_EQ(CorvaskManager::Statics().gameStartCount, 2);
    EXPECT_EQ(CorvaskManager::Statics().deviceId, "device-1");
}

TEST_F(CorvaskManagerTest, WaitsForConsentThatIsExactlyDone) {
    library->consentAnswer = "done";
    CorvaskManager::Init();
    Advance(2);
    EXPECT_FALSE(CorvaskManager::Statics().initialized);

    library->OnConsentStatus.Raise("Done");
    EXPECT_TRUE(AdvanceUntil([] { return CorvaskManager::Statics().initialized; }));
}

TEST_F(CorvaskManagerTest, ReadsTheAdvertisingIdentifierWhenTheLookupEndsOrFails) {
    struct Case {
        std::set<std::string> failing;
        int lookupFrames;
        std::string expected;
    };
    const Case cases[] = {{{}, 1, "ad-id"},
                          {{}, 30, "ad-id"},
                          {{"IsAdvertisingIdLookupRunning"}, 30, "ad-id"},
                          {{"AdvertisingId"}, 1, CorvaskManager::EmptyAdvertisingId}};
    for (const Case& each : cases) {
        RelaunchSdk();
        library->advertisingId = "ad-id";
        library->failingCalls = each.failing;
        library->lookupFrames = each.lookupFrames;
        StartSdk();
        EXPECT_EQ(CorvaskManager::Statics().deviceIDFA, each.expected);
        TakeLog(engine::LogLevel::Info);
    }
}

TEST_F(CorvaskManagerTest, GoesOnAfterConsentWhenTheLibraryFails) {
    library->failingCalls = {
        "SetUpPushNotifications", "StartAdvertisingIdLookup", "Initialize", "InstallStore", "SetCrashKey", "PushToken"};
    StartSdk();

    EXPECT_TRUE(CorvaskManager::Statics().initialized);
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), Contains(HasSubstr("Initialize failed")));
    EXPECT_THAT(EventNames(), ElementsAre("app_start", "app_store"));
}

TEST_F(CorvaskManagerTest, StartsTheLibraryAgainAfterTwoMinutesAway) {
    StartSdk();
    ClearEvents();
    const size_t starts = library->initializations.size();

    launch->SetFocused(false);
    RunFrames(1, 119);
    launch->SetFocused(true);
    EXPECT_EQ(library->initializations.size(), starts);

    launch->SetFocused(false);
    RunFrames(1, 120);
    launch->SetFocused(true);
    EXPECT_EQ(library->initializations.size(), starts + 1);
    EXPECT_EQ(LastEnvelope("app_start")["context"], "");
}

TEST_F(CorvaskManagerTest, AFocusGainWithoutALossDoesNothing) {
    StartSdk();
    launch->SetFocused(false);
    CorvaskManager::Statics().timePause = 0;
    RunFrames(1, 500);
    launch->SetFocused(true);
    EXPECT_EQ(library->initializations.size(), 1u);
}

TEST_F(CorvaskManagerTest, KeepsTheRecordWhenTheSettingsFileIsInvalid) {
    std::filesystem::create_directories(settings.dataFolder);
    std::ofstream(settings.dataFolder / "CorvaskSettings.json") << "{not json";
    StartSdk();

    EXPECT_THAT(TakeLog(engine::LogLevel::Error), Contains("Corvask save file was invalid!"));
    EXPECT_EQ(CorvaskManager::Statics().deviceId, "device-1");
    EXPECT_THAT(SettingsFile(settings.dataFolder), StartsWith(R"({"deviceId":"device-1")"));
}
