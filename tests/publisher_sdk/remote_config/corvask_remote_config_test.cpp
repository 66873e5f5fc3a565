#include "publisher_sdk/remote_config/corvask_remote_config.h"

#include <fstream>

#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "publisher_sdk/localization/corvask_localization.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

constexpr const char* Backend = "https://backend.test";
constexpr const char* DocumentUrl = "https://files.test/config.json";

const char* FetchedDocument = R"({
    "version": "7.0",
    "game_config": {"FirstLevelXpAmount": 50},
    "ad_config": {"after_start": 12, "test_ads": true},
    "ads_placements": [null, {"placement": "rew_revive", "status": "off"}]
})";

}  // namespace

class CorvaskRemoteConfigTest : public SdkTest {
protected:
    void AnswerFirst(const std::string& url = DocumentUrl) {
        backend.Answer(std::string(Backend) + "/configs/", 200,
                       R"({"url":")" + url + R"(","country":"DE","debug":true,"gdpr":true})");
    }

    void RunConfiguration() {
        engine::StartTask(engine::Lifetime::Forever(), CorvaskRemoteConfig::RemoteConfigRoutine());
        ASSERT_TRUE(AdvanceUntil([] { return CorvaskRemoteConfig::Statics().initialized; }, 30));
    }

    std::filesystem::path CacheFile() const { return settings.dataFolder / "GameConfig_parapet_1.0.0"; }

    static int FirstLevelXp() { return CorvaskManager::Statics().remoteConfig.FirstLevelXpAmount; }
};

TEST_F(CorvaskRemoteConfigTest, WithoutABackendTheBuiltInConfigurationIsInForce) {
    RunConfiguration();

    EXPECT_THAT(backend.requests, IsEmpty());
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), Contains(HasSubstr("No backend address is set")));
    EXPECT_TRUE(CorvaskRemoteConfig::Statics().adsConfig.test_ads);
    EXPECT_EQ(CorvaskRemoteConfig::Statics().adsPlacmentSettings.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(CorvaskRemoteConfigTest, FetchesAppliesAndCachesAndTheNextLaunchUsesTheCache) {
    SetBackend(std::string(Backend) + "/");
    RelaunchSdk();
    CorvaskManager::Statics().deviceIDFA = "id fa&x";
    CorvaskManager::Statics().deviceId = "dev/1";
    CorvaskManager::Statics().appToken = "secret-token";
    AnswerFirst();
    backend.Answer(DocumentUrl, 200, FetchedDocument);
    RunConfiguration();

    ASSERT_EQ(backend.requests.size(), 2u);
    EXPECT_THAT(backend.requests[0].url,
                MatchesRegex(R"(https://backend\.test/configs/version/parapet/1\.0\.0\?request_id=[1-8][0-9]{8})"
                             R"(&device_idfa=id%20fa%26x&device_id=dev%2F1)"));
    EXPECT_EQ(backend.requests[0].headers,
              (std::vector<std::pair<std::string, std::string>>{{"Authorization", "Bearer secret-token"}}));
    EXPECT_THAT(backend.requests[1].headers, IsEmpty());
    EXPECT_EQ(backend.requests[0].timeoutSeconds, 10);
    EXPECT_EQ(backend.requests[1].timeoutSeconds, 10);

    const CorvaskRemoteConfig::State& config = CorvaskRemoteConfig::Statics();
    EXPECT_EQ(FirstLevelXp(), 50);
    EXPECT_EQ(CorvaskManager::Statics().remoteConfig.XpMultiplierForNextLevel, 1.5f);
    EXPECT_EQ(CorvaskManager::Statics().remoteConfig.EnemyStatsMultipliers,
              RemoteGameConfig::DefaultEnemyStatsMultipliers());
    EXPECT_EQ(config.adsConfig.after_start, 12);
    ASSERT_EQ(config.adsPlacmentSettings.size(), 1u);
    EXPECT_EQ(config.adsPlacmentSettings[0].status, "off");
    EXPECT_EQ(config.version, "7.0");
    EXPECT_EQ(config.country, "DE");
    EXPECT_TRUE(config.debug);
    EXPECT_TRUE(config.gdpr);
    std::ifstream cached(CacheFile());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cached), {}), FetchedDocument);
    for (const std::string& line : TakeLog(engine::LogLevel::Info)) EXPECT_THAT(line, Not(HasSubstr("secret")));
    for (const auto& file : std::filesystem::directory_iterator(settings.dataFolder)) {
        std::ifstream stored(file.path());
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(stored), {}), Not(HasSubstr("secret")));
    }

    RelaunchSdk();
    backend.replies.clear();
    RunConfiguration();
    EXPECT_EQ(FirstLevelXp(), 50);
    EXPECT_EQ(CorvaskRemoteConfig::Statics().adsConfig.after_start, 12);
    EXPECT_EQ(CorvaskRemoteConfig::Statics().version, "");
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), Contains("Problem with getting 1st remote config."));
}

TEST_F(CorvaskRemoteConfigTest, AFailedFetchLeavesTheEarlierConfigurationInForce) {
    struct Case {
        const char* name;
        std::function<void(FakeBackend&)> answer;
        const char* error;
        size_t requests;
    };
    const std::string first = std::string(Backend) + "/configs/";
    const Case cases[] = {
        {"refused", [&](FakeBackend& b) { b.Fail(first); }, "Problem with getting 1st remote config.", 1},
        {"first 500", [&](FakeBackend& b) { b.Answer(first, 500, "oops"); }, "Problem with getting 1st remote config.",
         1},
        {"first rubbish", [&](FakeBackend& b) { b.Answer(first, 200, "<html>"); },
         "Problem with getting 1st remote config.", 1},
        {"no url", [&](FakeBackend& b) { b.Answer(first, 200, "{}"); }, "Problem with getting 1st remote config.", 1},
        {"file url", [&](FakeBackend& b) { b.Answer(first, 200, R"({"url":"file:///etc/passwd"})"); },
         "Problem with getting 2nd remote config from URL: file:///etc/passwd", 1},
        {"plain http url", [&](FakeBackend& b) { b.Answer(first, 200, R"({"url":"http://files.test/c"})"); },
         "Problem with getting 2nd remote config from URL: http://files.test/c", 1},
        {"second 500",
         [&](FakeBackend& b) {
             b.Answer(first, 200, R"({"url":"https://files.test/c"})");
             b.Answer("https://files.test/", 500, "");
         },
         "Problem with getting 2nd remote config from URL: https://files.test/c", 2},
        {"second rubbish",
         [&](FakeBackend& b) {
             b.Answer(first, 200, R"({"url":"https://files.test/c"})");
             b.Answer("https://files.test/", 200, R"({"game_config": {"FirstLevelXpAmount": 50)");
         },
         "Problem with getting 2nd remote config from URL: https://files.test/c", 2},
    };
    SetBackend(Backend);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RelaunchSdk();
        backend.replies.clear();
        each.answer(backend);
        RunConfiguration();
        EXPECT_THAT(TakeLog(engine::LogLevel::Error), Contains(each.error));
        EXPECT_EQ(FirstLevelXp(), 20);
        EXPECT_TRUE(CorvaskRemoteConfig::Statics().adsConfig.test_ads);
        EXPECT_FALSE(std::filesystem::exists(CacheFile()));
        // An address that is not HTTPS is never asked.
        EXPECT_EQ(backend.requests.size(), each.requests);
    }
}

TEST_F(CorvaskRemoteConfigTest, AMissingOrNullSectionLeavesTheHeldOneAndBadValuesAreSkipped) {
    SetBackend(Backend);
    RelaunchSdk();
    AnswerFirst();
    backend.Answer(DocumentUrl, 200, R"({
        "game_config": null,
        "ad_config": {"after_start": "soon", "after_rewarded": 9},
        "localization": [{"code": "hello", "en": "Hello", "de": null}, null, 7]
    })");
    RunConfiguration();

    const CorvaskRemoteConfig::State& config = CorvaskRemoteConfig::Statics();
    EXPECT_EQ(config.adsConfig.after_start, 30);
    EXPECT_EQ(config.adsConfig.after_rewarded, 9);
    EXPECT_EQ(config.adsPlacmentSettings.size(), 2u);
    EXPECT_EQ(CorvaskLocalization::GetLocalizedText("hello"), "Hello");
    const std::vector<std::string> errors = TakeLog(engine::LogLevel::Error);
    EXPECT_THAT(errors, Contains(HasSubstr("after_start")));
    EXPECT_TRUE(std::filesystem::exists(CacheFile()));
}

TEST_F(CorvaskRemoteConfigTest, AnUnreadableCacheFallsBackToTheBuiltInConfiguration) {
    std::filesystem::create_directories(settings.dataFolder);
    std::ofstream(CacheFile()) << R"({"ad_config": {"test_ads": fal)";
    std::ofstream(settings.dataFolder / "GameConfig_parapet_0.9.0") << R"({"game_config": {"FirstLevelXpAmount": 9}})";
    RunConfiguration();

    EXPECT_TRUE(CorvaskRemoteConfig::Statics().adsConfig.test_ads);
    EXPECT_EQ(FirstLevelXp(), 20);
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), Contains(HasSubstr("not JSON")));
}

TEST_F(CorvaskRemoteConfigTest, ANewVersionWithoutItsOwnResourceKeepsTheDefaults) {
    settings.version = "2.0.0";
    RelaunchSdk();
    RunConfiguration();

    EXPECT_THAT(TakeLog(engine::LogLevel::Info), Contains("Embedded GameConfig for version 2.0.0 not found"));
    EXPECT_FALSE(CorvaskRemoteConfig::Statics().adsConfig.test_ads);
}

TEST_F(CorvaskRemoteConfigTest, TimingsFollowTheFirstMatchingCountryOrCampaign) {
    const char* settingsJson = R"({"ad_config": {"additional_time_settings": [
        {"Countries": {"tier1": {"Countries": ["US"], "Settings": {"after_start": 1}},
                       "tier2": {"Countries": ["US", "DE"], "Settings": {"after_start": 2, "after_rewarded": 2}}},
         "Campaigns": {"Summer": {"after_start": 3}}},
        {"Countries": {"tier3": {"Countries": ["FR"], "Settings": {"between_interstitial": 4}}},
         "Campaigns": {"": {"after_first_start": 5}}}
    ]}})";
    struct Case {
        const char* campaign;
        const char* country;
        int afterStart, afterRewarded, between, afterFirstStart;
    };
    const Case cases[] = {
        {"", "US", 1, 45, 35, 0},       {"", "DE", 2, 2, 35, 0},         {"my-SUMMER-ads", "FR", 3, 45, 35, 0},
        {"winter", "FR", 30, 45, 4, 0}, {"winter", "IT", 30, 45, 35, 5}, {"", "us", 30, 45, 35, 5}};
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.campaign) + "/" + each.country);
        CorvaskAdsConfig config = CorvaskRemoteJSONConfig::Read(settingsJson)->ad_config.value();
        CorvaskRemoteConfig::UpdateAdTimingSettings(&config, each.campaign, each.country);
        EXPECT_EQ(config.after_start, each.afterStart);
        EXPECT_EQ(config.after_rewarded, each.afterRewarded);
        EXPECT_EQ(config.between_interstitial, each.between);
        EXPECT_EQ(config.after_first_start, each.afterFirstStart);
    }
    CorvaskRemoteConfig::UpdateAdTimingSettings(nullptr, "", "US");
}

TEST_F(CorvaskRemoteConfigTest, TheBannerFollowsTheVersionSwitchOnlyWhenItHasAValue) {
    struct Case {
        bool useVersion;
        std::optional<std::string> versionSwitch;
        bool internalSwitch;
        bool expected;
    };
    const Case cases[] = {{true, "TRUE", false, true}, {true, "False", true, false},  {true, "yes", false, false},
                          {true, " ", true, true},     {false, "true", false, false}, {true, std::nullopt, true, true}};
    CorvaskRemoteConfig::State& config = CorvaskRemoteConfig::Statics();
    for (const Case& each : cases) {
        config.gameInternalSettings.use_banner_version_settings = each.useVersion;
        config.gameInternalSettings.banner_enabled = each.internalSwitch;
        config.adsInternalSettings.banner_enabled = each.versionSwitch;
        EXPECT_EQ(CorvaskRemoteConfig::GetBannerSettings(), each.expected) << each.versionSwitch.value_or("none");
    }
}
