/*
 * Checks what CorvaskManager and its facade send: names, envelopes, level bookkeeping, frame rate
 * reports and exception reports. Events end up in library->sent, where a test finds them by name,
 * while level ends can also go to the attribution service. An event takes its level, campaign and
 * similar facts from shared state at the moment of sending, so the order of the calls decides what
 * it carries. Clearing the events after the start removes those the start itself sends.
 */
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/corvask_platform_manager.h"
#include "publisher_sdk/facade/corvask.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;
using testing::IsEmpty;

class CorvaskEventsTest : public SdkTest {};

namespace {

// A second of frames at 60 a second, give or take the frame that a wait ends on.
auto Near60() {
    return testing::AllOf(testing::Ge(59), testing::Le(60));
}

}  // namespace

TEST_F(CorvaskEventsTest, DropsEventsBeforeTheStartAndThenSendsTheFactsOfTheMoment) {
    // Calls Init directly and not StartSdk, because the test needs the moment before
    // initialization has finished.
    CorvaskManager::Init();
    Corvask::SendEvent("early", "");
    EXPECT_THAT(EventNames(), IsEmpty());
    ASSERT_TRUE(AdvanceUntil([] { return CorvaskManager::Statics().initialized; }));
    ClearEvents();

    CorvaskManager::Statics().campaign = "spring";
    // An event without a name is dropped, so just two arrive.
    Corvask::SendEvent("", "nameless");
    CorvaskPlatformManager::SendEvent("paid", 3, 4, "ctx", "[60]", "rew_revive", "net", "np-1", 0.25, false);
    CorvaskPlatformManager::SendEvent("unpaid", 0, 0, "", "", "", "", "", -1, true);

    ASSERT_THAT(EventNames(), ElementsAre("paid", "unpaid"));
    EXPECT_EQ(library->sent[0].fps, "[60]");
    // Compared as text, which also fixes the order of the keys.
    EXPECT_EQ(library->sent[0].envelope,
              R"({"level":3,"stage":4,"context":"ctx","app_ver":"1.0.0","device":"Test Phone","device_id":"device-1",)"
              R"("device_idfa":"00000000-0000-0000-0000-000000000000","device_os":"Test OS 1","source":"",)"
              R"("campaign":"spring","creative":"","tracker":"","external_device_id":"","source_app_id":"",)"
              R"("placement":"rew_revive","ad_network":"net","network_placement_id":"np-1","revenue":0.25,)"
              R"("install_store":"local","batch_mode":false})");
    // The revenue of -1 passed above is sent as zero.
    EXPECT_EQ(LastEnvelope("unpaid")["revenue"], 0.0);
}

TEST_F(CorvaskEventsTest, LevelEventsCarryTheLevelAndSaveIt) {
    StartSdk();
    ClearEvents();
    Corvask::LevelStart(3, "");
    Corvask::SendEvent("between", "");
    Corvask::LevelFail(3, "");

    EXPECT_THAT(EventNames(), ElementsAre("level_start", "between", "level_fail"));
    EXPECT_EQ(LastEnvelope("level_fail")["level"], 3);
    // An event between start and end carries the level too, since LevelStart saved it.
    EXPECT_EQ(LastEnvelope("between")["level"], 3);
    EXPECT_EQ(library->crashKeys["level_start"], "3");
    EXPECT_FALSE(CorvaskManager::Statics()._level_started);
}

TEST_F(CorvaskEventsTest, ReportsTheLevelEndOnlyAtTheConfiguredLevelWithAToken) {
    StartSdk();
    CorvaskGameSettings& settings = CorvaskRemoteConfig::Statics().gameSettings;
    settings.adjust_level_end = 2;
    settings.firebase_level_end = 2;
    // The level matches both settings, but the attribution service gets nothing without a token.
    // The library needs none and takes its report.
    Corvask::LevelComplete(2, "");
    EXPECT_THAT(attribution->events, IsEmpty());
    EXPECT_THAT(library->levelEnds, ElementsAre(2));

    settings.adjust_level_end_token = "tok";
    settings.firebase_level_end = 0;
    Corvask::LevelComplete(2, "");
    // Level 0 equals firebase_level_end here and still reports nothing, so zero means switched off
    // and not level zero.
    Corvask::LevelComplete(0, "");
    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].token, "tok");
    EXPECT_THAT(attribution->events[0].partnerParameters,
                ElementsAre(std::pair<std::string, std::string>("level", "2")));
    EXPECT_THAT(library->levelEnds, ElementsAre(2));
}

TEST_F(CorvaskEventsTest, HandBuiltContextsKeepTheirBlanksAndEscapeTheirValues) {
    StartSdk();
    Corvask::SoftIncome(5, 105, "shop");
    Corvask::HardOutcome(1, 2, R"(say "hi")");
    Corvask::SendEventPromoShow("Other Game", "menu");

    EXPECT_EQ(LastEnvelope("soft_income")["context"], R"({"amount":5,"total":105,"place":"shop"})");
    EXPECT_EQ(LastEnvelope("hard_outcome")["context"], R"({"amount":1,"total":2,"place":"say \"hi\""})");
    EXPECT_EQ(LastEnvelope("promo_show")["context"], R"({"promo_target_app_name":"Other Game"})");
    EXPECT_EQ(LastEnvelope("promo_show")["placement"], "menu");
}

TEST_F(CorvaskEventsTest, SendsTheLoadTimeOnceAProcess) {
    StartSdk();
    library->failingCalls.clear();
    Corvask::LogGameLoadTime();
    // A second call in the same process has to stay silent.
    Corvask::LogGameLoadTime();

    ASSERT_EQ(Envelopes("game_start").size(), 1u);
    const int seconds = CorvaskManager::CurrentTimestampInSeconds() - library->ProcessStartTime();
    // The doubled braces come out as single ones, and the blank before the number is part of the
    // text.
    EXPECT_EQ(LastEnvelope("game_start")["context"],
              fmt::format(R"({{"load_time": " {}","session_nr": "1"}})", seconds));
}

TEST_F(CorvaskEventsTest, ReportsFrameRateSamplesOfTheLevelThatRan) {
    StartSdk();
    // Three whole seconds give three samples, and the half second left over is dropped when the
    // level starts. The report carries level 0, the level in which they were taken.
    Advance(3.5f);
    Corvask::LevelStart(4, "");
    // Runs from 3.5 to 10.5 seconds. The seconds cut by the start and the end of the level are
    // dropped, which leaves the six from 4 to 10.
    Advance(7);
    Corvask::LevelFail(4, "");
    Advance(1);

    const std::vector<nlohmann::ordered_json> pings = Envelopes("ping");
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[0]["level"], 0);
    EXPECT_EQ(pings[1]["level"], 4);
    std::vector<std::vector<int>> samples;
    for (const auto& event : library->sent) {
        if (event.name == "ping") samples.push_back(nlohmann::json::parse(event.fps));
    }
    // The sample of the second in which the level started or ended is dropped.
    EXPECT_THAT(samples[0], ElementsAre(Near60(), Near60(), Near60()));
    EXPECT_THAT(samples[1], testing::SizeIs(6));
    EXPECT_THAT(samples[1], testing::Each(Near60()));
}

TEST_F(CorvaskEventsTest, SendsTwentySamplesAReportInASteadyState) {
    StartSdk();
    Advance(40.2f);
    std::vector<size_t> counts;
    for (const auto& event : library->sent) {
        // Counts the samples by their commas: 19 commas make 20 samples.
        if (event.name == "ping") counts.push_back(std::ranges::count(event.fps, ',') + 1);
    }
    // The first report is one sample short, and the next has the full twenty.
    EXPECT_THAT(counts, ElementsAre(19, 20));
}

TEST_F(CorvaskEventsTest, ReportsAnExceptionAtMostOnceInFiveSeconds) {
    StartSdk();
    const auto logException = [](const char* message) {
        // Written straight to the engine's log, which is where the SDK picks exceptions up.
        engine::Log::Write({engine::LogLevel::Exception, message, "here"});
    };
    // The five seconds also count from the start, so this one is not reported.
    logException("too early");
    Advance(5.5f);
    logException("first");
    Advance(3);
    logException("too soon");
    Advance(2.6f);
    // This is 5.6 seconds after "first" but just 2.6 after "too soon", so an exception that was
    // held back does not start the wait again.
    logException("second");
    TakeLog(engine::LogLevel::Exception);

    const std::vector<nlohmann::ordered_json> reports = Envelopes("exception");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["context"], R"({"scene":"","exception":"first","stackTrace":"here"})");
    EXPECT_EQ(nlohmann::json::parse(reports[1]["context"].get<std::string>())["exception"], "second");
}
