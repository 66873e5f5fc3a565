/*
 * Runs the advertisement side of the SDK against a fake mediation service, ads, which records
 * loads and lets a test close, fail or withhold advertisements. A test starts the SDK, moves the
 * simulated clock, shows something through Corvask or AdController, and then checks the callbacks,
 * the events sent and the shared state in CorvaskAds and CorvaskRemoteConfig. Time matters
 * throughout: loads, retries, start delays and the banner's return all need Advance or
 * AdvanceUntil before their result can be seen.
 */
#include "publisher_sdk/ads/corvask_ads.h"

#include <fstream>

#include "publisher_sdk/ads/ad_controller.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/facade/corvask.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using platform::AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class CorvaskAdsTest : public SdkTest {
protected:
    /// Starts the SDK on the built-in configuration, whose test advertisements fill every format.
    void StartAds() {
        StartSdk();
        ASSERT_TRUE(AdvanceUntil([] { return CorvaskManager::RewardedAvailable(CorvaskConfig::REW_REVIVE); }));
    }

    // Keeps the order of sending and drops banner and interstitial events, which would otherwise
    // mix into the sequences checked here.
    std::vector<std::string> AdEventNames() const {
        std::vector<std::string> names;
        for (const std::string& name : EventNames()) {
            if (name.starts_with("rew_") || name.starts_with("waterfall_info_rew")) names.push_back(name);
        }
        return names;
    }

    /// The front as a scene places it.
    engine::Ref<AdController> MakeController() {
        // The template has to be instantiated first, since that is what puts an AdController in
        // place for Instance to return.
        engine::Instantiate(engine::Content::LoadTemplate("publisher_sdk/AdController.json"));
        return AdController::Instance();
    }
};

TEST_F(CorvaskAdsTest, ARewardedAdvertisementWatchedToTheEndRewardsOnceWithItsWholeSequence) {
    StartAds();
    std::vector<bool> answers;
    MakeController()->TryShowRewarded(CorvaskConfig::REW_REVIVE, [&](bool earned) { answers.push_back(earned); });
    ASSERT_TRUE(ads->ShownCard());
    EXPECT_EQ(ads->ShownCard()->placement, "rew_revive");
    // Running just past the countdown is what makes the close count as earned; the next test
    // closes after one second and gets false.
    Advance(ads->countdownSeconds + 0.1f);
    ads->Close();
    RunFrames();

    EXPECT_THAT(answers, ElementsAre(true));
    // A superset, because the load that follows the close may add a second rew_fetch and its
    // companions.
    EXPECT_THAT(AdEventNames(), testing::IsSupersetOf({"rew_fetch", "rew_loaded", "waterfall_info_rew_loaded",
                                                       "rew_start", "rew_shown", "rew_paid", "rew_closed"}));
    const std::vector<std::string> names = AdEventNames();
    // Cuts the list at the first rew_start, so the order of the show can be checked apart from the
    // load before it.
    const std::vector<std::string> show(std::ranges::find(names, "rew_start"), names.end());
    EXPECT_THAT(show, testing::IsSupersetOf({"rew_start", "rew_shown", "rew_paid", "rew_closed"}));
    EXPECT_THAT(std::vector(show.begin(), show.begin() + 4),
                ElementsAre("rew_start", "rew_shown", "rew_paid", "rew_closed"));
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3),
                ElementsAre("rew_fetch", "rew_loaded", "waterfall_info_rew_loaded"));

    const auto start = LastEnvelope("rew_start");
    EXPECT_EQ(start["placement"], "rew_revive");
    EXPECT_EQ(start["context"], "rew_revive");
    EXPECT_EQ(start["batch_mode"], false);
    EXPECT_EQ(LastEnvelope("rew_shown")["ad_network"], "Placeholder");
    EXPECT_THAT(
        LastEnvelope("rew_closed")["context"].get<std::string>(),
        StartsWith(R"({"placement": " rew_revive", "network": "Placeholder", "ad_unit_identifier": " testId" ,)"));
    // Load events go out in batch mode, while rew_start, which belongs to a show in progress, does
    // not.
    EXPECT_EQ(LastEnvelope("rew_fetch")["batch_mode"], true);
    ASSERT_EQ(attribution->revenues.size(), 1u);
    EXPECT_EQ(attribution->revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(library->revenues.size(), 1u);
    // After the close the next one loads.
    EXPECT_TRUE(AdvanceUntil([] { return CorvaskManager::RewardedAvailable(CorvaskConfig::REW_REVIVE); }));
}

TEST_F(CorvaskAdsTest, ClosedEarlyItDoesNotRewardAndNotReadyItNeverCallsBack) {
    StartAds();
    std::vector<bool> answers;
    const auto answer = [&](bool earned) { answers.push_back(earned); };
    Corvask::ShowRewarded(CorvaskConfig::REW_TAKE_ADDITIONAL_BUFF_CARD, answer);
    Advance(1);
    ads->Close();
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(false));
    // rew_shown stands for a view that earned its reward, not for the advertisement appearing, so
    // an early close must not send it.
    EXPECT_THAT(AdEventNames(), testing::Not(testing::Contains("rew_shown")));

    // The two calls add a single false between them. ShowRewarded answers at once when nothing is
    // loaded, as the last test here also shows, while TryShowRewarded stays silent, so its caller
    // cannot count on an answer.
    MakeController()->TryShowRewarded(CorvaskConfig::REW_REVIVE, answer);
    Corvask::ShowRewarded(CorvaskConfig::REW_REVIVE, answer);
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(CorvaskAdsTest, AFailedDisplayAnswersFalseAndAThrowingCallbackDoesNotStopTheNextLoad) {
    StartAds();
    std::vector<bool> answers;
    ads->failDisplays = true;
    Corvask::ShowRewarded(CorvaskConfig::REW_REVIVE, [&](bool earned) { answers.push_back(earned); });
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(false));
    ads->failDisplays = false;

    // A failed display uses up the loaded advertisement, so the next show has to wait for a new
    // load.
    ASSERT_TRUE(AdvanceUntil([] { return CorvaskManager::RewardedAvailable(CorvaskConfig::REW_REVIVE); }));
    // The callback belongs to the game and may throw. The load that follows a close must not
    // depend on its returning normally, or rewarded advertisements would stop for the rest of the
    // session.
    Corvask::ShowRewarded(CorvaskConfig::REW_REVIVE, [](bool) { throw std::runtime_error("caller broke"); });
    Advance(ads->countdownSeconds + 0.1f);
    ads->Close();
    TakeLog(engine::LogLevel::Exception);

    EXPECT_TRUE(AdvanceUntil([] { return CorvaskManager::RewardedAvailable(CorvaskConfig::REW_REVIVE); }));
}

TEST_F(CorvaskAdsTest, PlacementsThatAreNotExactlyOnAreBlocked) {
    StartAds();
    // Just the exact text "on" lets a placement through: "On" and the empty text block it. A
    // placement without an entry is allowed, so a new one works before the configuration knows it.
    CorvaskRemoteConfig::Statics().adsPlacmentSettings = {
        {"a", "off", ""}, {"b", "On", ""}, {"c", "", ""}, {"d", "on", ""}};
    EXPECT_FALSE(Corvask::RewardedAvailable("a"));
    EXPECT_FALSE(Corvask::RewardedAvailable("b"));
    EXPECT_FALSE(Corvask::RewardedAvailable("c"));
    EXPECT_TRUE(Corvask::RewardedAvailable("d"));
    EXPECT_TRUE(Corvask::RewardedAvailable("no entry"));

    // Drops the events of the start, so the list below holds those of the two buttons alone. The
    // blocked placement reports rew_nofill even though an advertisement is loaded.
    ClearEvents();
    Corvask::RewardedButtonActive("d");
    Corvask::RewardedButtonActive("a");
    EXPECT_THAT(EventNames(), ElementsAre("rew_pre", "rew_nofill"));
}

TEST_F(CorvaskAdsTest, RetriesFailedLoadsWithAGrowingDelayThatStopsAt35Seconds) {
    ads->failLoads = true;
    StartSdk();
    const double start = engine::Clock::RealTime();
    std::vector<int> attempts;
    size_t seen = 0;
    // Stops after the attempt at 210 seconds and before the next, due at 245.
    while (engine::Clock::RealTime() - start < 215) {
        // Looks at the loads every six frames, so an attempt is noticed slightly late and its time
        // is rounded to whole seconds. seen carries over between rounds, so no load is counted
        // twice.
        RunFrames(6);
        for (; seen < ads->loads.size(); ++seen) {
            if (ads->loads[seen].first == AdFormat::Rewarded) {
                attempts.push_back(engine::RoundToInt(engine::Clock::RealTime() - start));
            }
        }
    }
    // The waits between attempts are 5, 10, 15, 20, 25, 30 and then 35 seconds each time.
    EXPECT_THAT(attempts, ElementsAre(0, 5, 15, 30, 50, 75, 105, 140, 175, 210));
    EXPECT_EQ(LastEnvelope("rew_not_loaded")["context"],
              R"({"error_info": "Code: 204, Message: No fill", "waterfall_info_name": " Placeholder waterfall", )"
              R"("waterfall_info_latency": "0" })");
    EXPECT_EQ(LastEnvelope("waterfall_info_rew_not_loaded")["context"],
              R"([{"network_name":"Placeholder","ad_load_state":"FailedToLoad", "latency":"0", )"
              R"("error_code":"NoFill", "error_message":"No fill"}])");
}

TEST_F(CorvaskAdsTest, InterstitialsWaitForTheStartDelayOfTheFirstLaunch) {
    CorvaskAdsConfig& config = CorvaskRemoteConfig::Statics().adsConfig;
    StartAds();
    config.after_first_start = 60;
    config.after_start = 30;
    // Brings the clock to 31 seconds however long the start took: after a start of 2 seconds it
    // advances 29. That is past after_start but short of after_first_start, so the interstitial is
    // still held back.
    Advance(31 - static_cast<float>(engine::Clock::Time()));
    EXPECT_FALSE(Corvask::InterstitialAvailable("menu"));
    Advance(30);
    EXPECT_TRUE(Corvask::InterstitialAvailable("menu"));

    // Either a zero after_first_start or a stored firstInstallation of 1 leads back to
    // after_start. The two cases are tried one at a time.
    config.after_first_start = 0;
    SdkStorage::SetInt("firstInstallation", 0);
    EXPECT_EQ(CorvaskAds::TimeAfterStart(), 30);
    SdkStorage::SetInt("firstInstallation", 1);
    config.after_first_start = 60;
    EXPECT_EQ(CorvaskAds::TimeAfterStart(), 30);
}

TEST_F(CorvaskAdsTest, GapsBetweenInterstitialsFollowTheListThenTheSingleValue) {
    CorvaskAds::Statics().betweenInterstitialArray = std::vector{40, 60};
    // The first argument counts interstitials already shown and picks entry count minus one: 1
    // gives 40 and 2 gives 60. Zero, a count past the list, or no list gives the second argument.
    EXPECT_EQ(CorvaskAds::BetweenInterstitials(0, 35), 35);
    EXPECT_EQ(CorvaskAds::BetweenInterstitials(1, 35), 40);
    EXPECT_EQ(CorvaskAds::BetweenInterstitials(2, 35), 60);
    EXPECT_EQ(CorvaskAds::BetweenInterstitials(3, 35), 35);
    CorvaskAds::Statics().betweenInterstitialArray.reset();
    EXPECT_EQ(CorvaskAds::BetweenInterstitials(1, 35), 35);
}

TEST_F(CorvaskAdsTest, ARewardedCloseSwitchesToTheGapRuleOnlyWhenItEndsAfterTheStartDelay) {
    StartAds();
    CorvaskAdsConfig& config = CorvaskRemoteConfig::Statics().adsConfig;
    config.after_start = 30;
    config.after_first_start = 0;
    config.after_rewarded = 10;
    // With a start delay of 30 and after_rewarded of 10, the dividing line is a close at 20
    // seconds. This one comes at about 19.7, and 19.7 + 10 is still below 30, so the start delay
    // stays in force.
    Advance(19.4f - static_cast<float>(engine::Clock::Time()));
    Corvask::ShowRewarded(CorvaskConfig::REW_REVIVE, {});
    Advance(0.3f);
    // Guards the premise: frames that ran past 20 would make the check below test the other case.
    ASSERT_LT(engine::Clock::Time(), 20);
    ads->Close();
    RunFrames();
    EXPECT_FALSE(CorvaskAds::Statics()._skipStartInterstitialAds);

    ASSERT_TRUE(AdvanceUntil([] { return CorvaskManager::RewardedAvailable(CorvaskConfig::REW_REVIVE); }));
    Corvask::ShowRewarded(CorvaskConfig::REW_REVIVE, {});
    // The clock is now past 21 seconds, and 21 + 10 exceeds 30, so the flag is set.
    Advance(1.5f);
    ads->Close();
    RunFrames();
    EXPECT_TRUE(CorvaskAds::Statics()._skipStartInterstitialAds);
    // A stored 1 makes later starts use after_start instead of after_first_start.
    EXPECT_EQ(SdkStorage::GetInt("firstInstallation"), 1);
}

TEST_F(CorvaskAdsTest, TheBannerShowsAfterTheStartAndGoesWithNoAds) {
    CorvaskConfig::init();
    ASSERT_TRUE(AdvanceUntil([&] { return ads->IsBannerVisible(); }, 15));
    RunFrames(2);
    EXPECT_THAT(EventNames(), testing::IsSupersetOf({"banner_init", "banner_shown", "banner_paid"}));
    EXPECT_EQ(ads->BannerBackground(), engine::Color::White());
    EXPECT_EQ(LastEnvelope("banner_shown")["placement"], "banner");

    Corvask::NoAds();
    EXPECT_FALSE(ads->IsBannerVisible());
    EXPECT_EQ(Envelopes("banner_hide").size(), 1u);
    Corvask::ShowBanner();
    // A banner needs more than 4.5 seconds to come back, as a test below shows, so its absence
    // says something only after a wait.
    Advance(6);
    EXPECT_FALSE(ads->IsBannerVisible());
    EXPECT_FALSE(Corvask::ShowInterstitial("menu"));
    // NoAds removes banners and interstitials but leaves rewarded advertisements, which the player
    // asks for.
    EXPECT_TRUE(Corvask::RewardedAvailable(CorvaskConfig::REW_REVIVE));
}

TEST_F(CorvaskAdsTest, AShownInterstitialCallsBackWhenItCloses) {
    StartAds();
    Advance(31);
    int closed = 0;
    EXPECT_TRUE(Corvask::ShowInterstitial("menu", [&] { ++closed; }));
    RunFrames();
    ads->Close();
    // The callback runs inside Close, with no frame in between.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CorvaskAds::Statics().interstitalCounter, 1);
    EXPECT_EQ(LastEnvelope("int_start")["placement"], "menu");
    EXPECT_EQ(LastEnvelope("int_shown")["context"], "menu");
    // The gap since the last interstitial has not passed, so nothing shows and the result is
    // false. The callback still runs at once, so a game that continues from it does not get stuck.
    EXPECT_FALSE(Corvask::ShowInterstitial("menu", [&] { ++closed; }));
    EXPECT_EQ(closed, 2);
}

TEST_F(CorvaskAdsTest, AHiddenBannerComesBackWithItsEventsReportedOnce) {
    CorvaskConfig::init();
    ASSERT_TRUE(AdvanceUntil([&] { return ads->IsBannerVisible(); }, 15));
    Corvask::HideBanner();
    EXPECT_FALSE(ads->IsBannerVisible());
    Corvask::ShowBanner();
    // Together with the wait below this places the banner's return between 4.5 and 6.5 seconds
    // after ShowBanner.
    Advance(4.5f);
    EXPECT_FALSE(ads->IsBannerVisible());
    ASSERT_TRUE(AdvanceUntil([&] { return ads->IsBannerVisible(); }, 2));
    RunFrames(2);

    // One event for each of the two appearances; a handler registered again on the second would
    // push the counts higher.
    EXPECT_EQ(Envelopes("banner_init").size(), 2u);
    EXPECT_EQ(Envelopes("banner_shown").size(), 2u);
    EXPECT_EQ(Envelopes("banner_paid").size(), 2u);
    EXPECT_EQ(Envelopes("banner_hide").size(), 1u);
}

TEST_F(CorvaskAdsTest, WithoutAdUnitsOrAMediationServiceNothingLoadsAndRewardedAnswersFalse) {
    for (const bool initializes : {true, false}) {
        SCOPED_TRACE(initializes);
        // Relaunching first keeps the second pass from inheriting the state of the first.
        RelaunchSdk();
        ads->initializes = initializes;
        // A cached configuration without test advertisements and without ad units.
        std::ofstream(settings.dataFolder / "GameConfig_parapet_1.0.0") << R"({"ad_config": {"test_ads": false}})";
        StartSdk();
        Advance(10);
        EXPECT_THAT(ads->loads, IsEmpty());
        std::vector<bool> answers;
        Corvask::ShowRewarded(CorvaskConfig::REW_REVIVE, [&](bool earned) { answers.push_back(earned); });
        EXPECT_THAT(answers, ElementsAre(false));
        EXPECT_FALSE(Corvask::RewardedAvailable(CorvaskConfig::REW_REVIVE));
        // The SDK still counts as initialized without advertisements, so a game waiting for it is
        // not held up.
        EXPECT_TRUE(Corvask::initialized());
    }
}
