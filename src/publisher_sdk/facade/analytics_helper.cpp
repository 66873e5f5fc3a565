/*
 * Forwards level starts and results to Corvask and logs each one, using one launch-wide flag to
 * pair them. StartLevel raises the flag; CompleteLevel and FailLevel do nothing unless it is up,
 * and lower it. The level counter in the preferences is separate and is not touched by these
 * events.
 */
#include "publisher_sdk/facade/analytics_helper.h"

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/facade/corvask.h"
#include "publisher_sdk/facade/playtime_analytics.h"

namespace {

constexpr const char* LevelKey = "AH_GA_Level";

}  // namespace

AnalyticsHelper::State& AnalyticsHelper::Statics() {
    return engine::LaunchState<State>();
}

void AnalyticsHelper::Init() {
    Varnel::Analytics::PlaytimeAnalytics::Initialize();
    LogMessage("Analytics - Init");
}

void AnalyticsHelper::StartLevel(int level) {
    Statics().levelWasStarted = true;
    Corvask::LevelStart(level, "");
    LogMessage("Analytics - StartLevel:" + std::to_string(level));
}

void AnalyticsHelper::CompleteLevel(int level) {
    // After StartLevel(3) and CompleteLevel(3), a FailLevel(3) sends nothing. Only the flag is
    // checked; the level is not compared with the one started.
    if (!Statics().levelWasStarted) return;
    Corvask::LevelComplete(level, "");
    LogMessage("Analytics - CompleteLevel:" + std::to_string(level));
    Statics().levelWasStarted = false;
}

void AnalyticsHelper::FailLevel(int level) {
    if (!Statics().levelWasStarted) return;
    Corvask::LevelFail(level, "");
    LogMessage("Analytics - FailLevel:" + std::to_string(level));
    Statics().levelWasStarted = false;
}

int AnalyticsHelper::GetCurrentLevelIndex() {
    return CorvaskSpace::SdkStorage::GetInt(LevelKey, 1);
}

std::string AnalyticsHelper::GetCurrentLevelName() {
    return "Level_" + std::to_string(GetCurrentLevelIndex());
}

void AnalyticsHelper::IncrementLevel() {
    // With nothing stored the index reads as 1, so the first call stores 2 and the name becomes
    // "Level_2". Save follows so that the new value is written out now.
    CorvaskSpace::SdkStorage::SetInt(LevelKey, GetCurrentLevelIndex() + 1);
    CorvaskSpace::SdkStorage::Save();
}

void AnalyticsHelper::LogMessage(const std::string& message) {
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    engine::Log::Info("{}", message);
}
