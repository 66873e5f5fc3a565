/*
 * Follows install attribution from a fake service into the state of CorvaskManager.
 * StartAttribution starts the SDK, sets the token and calls CorvaskAttribution::Init, which then
 * checks for a result at intervals of simulated time. A result is sent as a conversion_data event
 * carrying the raw data, and its source, campaign and other members are stored in the manager. The
 * tests set the fake's answer before the start and read the manager after some frames.
 */
#include "publisher_sdk/attribution/corvask_attribution.h"

#include <fstream>

#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CorvaskAttributionTest : public SdkTest {
protected:
    void StartAttribution() {
        StartSdk();
        // Set between StartSdk and Init, because Init passes the token on when it starts the
        // service.
        CorvaskRemoteConfig::Statics().gameSettings.adjust_id = "attribution-token";
        // Taken right before Init, so SinceStart measures the checks and not the start of the SDK.
        startTime = engine::Clock::RealTime();
        CorvaskAttribution::Init();
    }

    double SinceStart() const { return engine::Clock::RealTime() - startTime; }

    double startTime = 0;
};

TEST_F(CorvaskAttributionTest, StartsTheServiceAndForwardsTheFirstAttribution) {
    attribution->attribution.network = "Ads Net";
    attribution->attribution.campaign = "spring";
    attribution->attribution.adgroup = "group-7";
    attribution->attribution.trackerToken = "trk";
    attribution->attribution.costAmount = 0.5;
    StartAttribution();
    RunFrames();

    ASSERT_TRUE(attribution->started);
    EXPECT_EQ(attribution->started->appToken, "attribution-token");
    EXPECT_EQ(attribution->started->externalDeviceId, "device-1");
    EXPECT_TRUE(attribution->started->costData && attribution->started->sendInBackground);
    EXPECT_THAT(attribution->launchParameters,
                ElementsAre(std::pair<std::string, std::string>("app_version", "1.0.0")));
    EXPECT_EQ(LastEnvelope("attribution_start")["context"], "attribution-token");

    ASSERT_TRUE(AdvanceUntil([&] { return !Envelopes("conversion_data").empty(); }));
    // The first check comes after 5 seconds even though the answer was ready from the beginning,
    // and tryCount 0 marks it as the first.
    EXPECT_NEAR(SinceStart(), 5, 0.1);
    const auto raw = nlohmann::json::parse(LastEnvelope("conversion_data")["context"].get<std::string>());
    EXPECT_EQ(raw["tryCount"], 0);
    EXPECT_EQ(raw["costAmount"], 0.5);
    RunFrames();
    const CorvaskManager::State& manager = CorvaskManager::Statics();
    EXPECT_EQ(manager.source, "Ads Net");
    EXPECT_EQ(manager.sourceAppId, "group-7");
    EXPECT_EQ(manager.tracker, "trk");
    // The source is also kept in the saved settings, not just in the running state.
    EXPECT_EQ(manager.corvaskSavedSettings.source, "Ads Net");
    EXPECT_EQ(manager.externalDeviceId, attribution->deviceId);
}

TEST_F(CorvaskAttributionTest, ChecksLessOftenUntilTheAttributionIsKnown) {
    attribution->attribution.network = "Late Net";
    attribution->attribution.campaign = "Summer-Promo";
    attribution->attributionDelay = 60;
    attribution->deviceIdDelay = 3;
    StartAttribution();
    CorvaskAdsConfig& config = CorvaskRemoteConfig::Statics().adsConfig;
    // An override for campaigns, keyed "summer" and setting after_start to 7. It has to be in
    // place before the attribution arrives, since the campaign is what selects it.
    config.additional_time_settings = std::vector<AdsConfiguration>{{{}, {{"summer", {std::nullopt, 7, {}, {}}}}}};

    ASSERT_TRUE(AdvanceUntil([&] { return !CorvaskManager::Statics().externalDeviceId.empty(); }));
    // The device id arrives on its own, before the first attribution check at 5 seconds.
    EXPECT_NEAR(SinceStart(), 3, 0.1);
    ASSERT_TRUE(AdvanceUntil([&] { return !Envelopes("conversion_data").empty(); }, 100));
    // The answer exists from 60 seconds on but is noticed at the next check. With the first check
    // at 5 seconds, the sixth, tryCount 5, falls at 80: waits of 5, 10, 15, 20 and 25 seconds add
    // up to the 75 between them.
    EXPECT_NEAR(SinceStart(), 80, 0.2);
    const auto raw = nlohmann::json::parse(LastEnvelope("conversion_data")["context"].get<std::string>());
    EXPECT_EQ(raw["tryCount"], 5);
    // The key "summer" matched the campaign "Summer-Promo", so neither case nor the rest of the
    // name matters.
    EXPECT_EQ(config.after_start, 7);
}

TEST_F(CorvaskAttributionTest, ASavedSourceEqualToTheNetworkForwardsNothing) {
    attribution->attribution.network = "Organic";
    StartSdk();
    // Must be set before Init, which is why the steps of StartAttribution are written out here.
    CorvaskManager::Statics().source = "Organic";
    CorvaskRemoteConfig::Statics().gameSettings.adjust_id = "attribution-token";
    CorvaskAttribution::Init();
    // Long enough for several checks, so the silence is not just a check still to come.
    Advance(40);
    EXPECT_THAT(Envelopes("conversion_data"), IsEmpty());
}

TEST_F(CorvaskAttributionTest, TakesTheSourceFromASocialReferrerAndIgnoresOneThatDoesNotRead) {
    struct Case {
        std::string referrer;
        std::string source, campaign, creative;
    };
    // The platform "unknown" gets the prefix "fb_", while "reels" stays as it is. A referrer that
    // reads replaces all three members, so names it lacks become empty instead of falling back to
    // "camp" and "cre". One that does not parse leaves the service's own values.
    const Case cases[] = {
        {R"({"fb_install_referrer_publisher_platform":"unknown","fb_install_referrer_campaign_group_name":"cg",)"
         R"("fb_install_referrer_adgroup_name":"ag"})",
         "fb_unknown", "cg", "ag"},
        {R"({"fb_install_referrer_publisher_platform":"reels"})", "reels", "", ""},
        {"{broken", "Net", "camp", "cre"}};
    for (const Case& each : cases) {
        RelaunchSdk();
        attribution->attribution.network = "Net";
        attribution->attribution.campaign = "camp";
        attribution->attribution.creative = "cre";
        attribution->attribution.socialInstallReferrer = each.referrer;
        StartAttribution();
        ASSERT_TRUE(AdvanceUntil([&] { return !Envelopes("conversion_data").empty(); }));
        RunFrames();
        const CorvaskManager::State& manager = CorvaskManager::Statics();
        EXPECT_EQ(manager.source, each.source);
        EXPECT_EQ(manager.campaign, each.campaign);
        EXPECT_EQ(manager.creative, each.creative);
        const auto raw = nlohmann::json::parse(LastEnvelope("conversion_data")["context"].get<std::string>());
        // The referrer is forwarded as received, even when it could not be parsed.
        EXPECT_EQ(raw["fbInstallReferrer"], each.referrer);
    }
}

TEST_F(CorvaskAttributionTest, ConversionDataTakesTheSourceAndCampaign) {
    StartSdk();
    CorvaskManager::SendConversionData({{"af_status", "Non-organic"}, {"campaign", "c1"}}, "raw");
    RunFrames();
    // The second argument becomes the event's context untouched; the stored members come from the
    // map.
    EXPECT_EQ(LastEnvelope("conversion_data")["context"], "raw");
    EXPECT_EQ(CorvaskManager::Statics().source, "Non-organic");
    EXPECT_EQ(CorvaskManager::Statics().corvaskSavedSettings.campaign, "c1");
    EXPECT_FALSE(CorvaskManager::CheckSource());
}
