#include "publisher_sdk/facade/analytics_helper.h"

#include "engine/scene/world.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/facade/playtime_analytics.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;
using testing::IsEmpty;
using Varnel::Analytics::PlaytimeAnalytics;

class AnalyticsHelperTest : public SdkTest {};

TEST_F(AnalyticsHelperTest, ClosesEachStartedLevelOnce) {
    StartSdk();
    ClearEvents();
    AnalyticsHelper::CompleteLevel(1);
    AnalyticsHelper::StartLevel(3);
    AnalyticsHelper::CompleteLevel(3);
    AnalyticsHelper::CompleteLevel(3);
    AnalyticsHelper::FailLevel(3);
    AnalyticsHelper::StartLevel(4);
    AnalyticsHelper::FailLevel(4);

    EXPECT_THAT(EventNames(), ElementsAre("level_start", "level_complete", "level_start", "level_fail"));
    EXPECT_EQ(LastEnvelope("level_fail")["level"], 4);
    EXPECT_EQ(LastEnvelope("level_fail")["context"], "");
    EXPECT_THAT(
        TakeLog(engine::LogLevel::Info),
        testing::IsSupersetOf({"Analytics - StartLevel:3", "Analytics - CompleteLevel:3", "Analytics - FailLevel:4"}));
}

TEST_F(AnalyticsHelperTest, CountsItsOwnLevels) {
    EXPECT_EQ(AnalyticsHelper::GetCurrentLevelName(), "Level_1");
    AnalyticsHelper::IncrementLevel();
    EXPECT_EQ(AnalyticsHelper::GetCurrentLevelIndex(), 2);
}

TEST_F(AnalyticsHelperTest, CountsPlaytimeToTheTenthMinuteAndNoFurther) {
    SdkStorage::SetInt(PlaytimeAnalytics::PlaytimeKey, 599);
    StartSdk();
    AnalyticsHelper::Init();
    Advance(3.1f);

    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 601);
    ASSERT_EQ(Envelopes("Playtime:").size(), 1u);
    EXPECT_EQ(LastEnvelope("Playtime:")["context"], "10");
    EXPECT_TRUE(engine::FindObject("PlaytimeAnalytics"));

    RelaunchSdk();
    AnalyticsHelper::Init();
    EXPECT_FALSE(engine::FindObject("PlaytimeAnalytics"));
}

TEST_F(AnalyticsHelperTest, CountsMinutesBeforeTheSdkIsReadyWithoutReportingThem) {
    SdkStorage::SetInt(PlaytimeAnalytics::PlaytimeKey, 58);
    AnalyticsHelper::Init();
    Advance(2.1f);
    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 60);
    EXPECT_THAT(EventNames(), IsEmpty());
}
