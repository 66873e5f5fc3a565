// The event senders of the SDK hub.
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/clock.h"
#include "platform/attribution.h"
#include "platform/service.h"
#include "publisher_sdk/ads/corvask_ad_texts.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/corvask_platform_manager.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace CorvaskSpace {

namespace {

constexpr int SamplesPerReport = 20;

// Returns a reference to the live settings, so every sender reads the level and stage as they are
// at the moment of the call.
const CorvaskSavedSettings& Saved() {
    return CorvaskManager::Statics().corvaskSavedSettings;
}

}  // namespace

void CorvaskManager::SendEvent(const std::string& eventName, const std::string& context) {
    SendEvent(eventName, Saved().level, Saved().stage, context);
}

void CorvaskManager::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    // The positions after the stage are context, frame rates, placement, network name, network
    // placement, revenue and the batch flag. The senders in this group differ only in which of
    // them they fill, so a swapped pair of strings would still compile.
    CorvaskPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", 0, true);
}

void CorvaskManager::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
    // The samples go in the frame-rate position and the context stays empty.
    CorvaskPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0, true);
}

void CorvaskManager::SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& context,
                                 bool batchMode) {
    CorvaskPlatformManager::SendEvent(eventName, Saved().level, Saved().stage, context, "", placement, "", "", 0,
                                      batchMode);
}

// Unlike the shorter overload, this one takes the context after the revenue, and the fourth
// position of the platform call still has to receive it.
void CorvaskManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& networkName, const std::string& networkPlacementID, double revenue,
                                 const std::string& context, bool batchMode) {
    CorvaskPlatformManager::SendEvent(eventName, Saved().level, Saved().stage, context, "", placement, networkName,
                                      networkPlacementID, revenue, batchMode);
}

void CorvaskManager::SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement) {
    // The name is escaped because it is placed between quotes in JSON assembled by hand, where a
    // bare quotation mark would end the string early.
    const std::string context = "{\"promo_target_app_name\":\"" + CorvaskAdTexts::Escaped(promoTargetAppName) + "\"}";
    CorvaskPlatformManager::SendEvent("promo_show", Saved().level, Saved().stage, context, "", placement, "", "", 0,
                                      true);
}

void CorvaskManager::SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement) {
    const std::string context = "{\"promo_target_app_name\":\"" + CorvaskAdTexts::Escaped(promoTargetAppName) + "\"}";
    CorvaskPlatformManager::SendEvent("promo_click", Saved().level, Saved().stage, context, "", placement, "", "", 0,
                                      true);
}

void CorvaskManager::LevelStart(int level, const std::string& context) {
    State& state = Statics();
    CrashlyticsCustomKey("level_start", std::to_string(level));
    // The level is passed explicitly because the saved one still belongs to the previous start at
    // this point.
    SendEvent("level_start", level, 0, context);
    state.corvaskSavedSettings.level = level;
    SaveSettings();
    state._level_started = true;
}

void CorvaskManager::LevelComplete(int level, const std::string& context) {
    SendEvent("level_complete", level, 0, context);
    // Only the flag is cleared. The saved level stays, so later events without a level still carry
    // it, and PingRoutine can put it on the report that closes the level.
    Statics()._level_started = false;
    const CorvaskGameSettings& settings = CorvaskRemoteConfig::Statics().gameSettings;
    // A configured level of 0 or less turns this off. With 10, only the completion of level 10 is
    // tracked, and only if a token is configured too.
    if (settings.adjust_level_end > 0 && settings.adjust_level_end == level &&
        !settings.adjust_level_end_token.empty()) {
        platform::Service<platform::Attribution>::Get().TrackEvent(settings.adjust_level_end_token,
                                                                   {{"level", std::to_string(level)}});
    }
    // Independent of the check above: either, both or neither may report the same completion.
    if (settings.firebase_level_end > 0 && settings.firebase_level_end == level) {
        CorvaskPlatformManager::Library().ReportLevelEnd(level);
    }
}

void CorvaskManager::LevelFail(int level, const std::string& context) {
    SendEvent("level_fail", level, 0, context);
    Statics()._level_started = false;
}

void CorvaskManager::StageStart(int level, int stage, const std::string& context) {
    SendEvent("stage_start", level, stage, context);
    // Saved so that events without a stage of their own carry it. The level is not saved here;
    // that is left to LevelStart.
    Statics().corvaskSavedSettings.stage = stage;
    SaveSettings();
}

void CorvaskManager::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
}

void CorvaskManager::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
}

void CorvaskManager::SendEconomyEvent(const char* eventName, int amount, int total, const std::string& place) {
    // Doubled braces stand for single ones in the format. An amount of 50, a total of 200 and the
    // place shop give {"amount":50,"total":200,"place":"shop"}.
    SendEvent(eventName, fmt::format(R"({{"amount":{0},"total":{1},"place":"{2}"}})", amount, total,
                                     CorvaskAdTexts::Escaped(place)));
}

void CorvaskManager::SoftIncome(int amount, int total, const std::string& place) {
    SendEconomyEvent("soft_income", amount, total, place);
}

void CorvaskManager::SoftOutcome(int amount, int total, const std::string& place) {
    // The amount goes out as given, without a change of sign; only the event name tells spending
    // from income, here and in the hard pair below.
    SendEconomyEvent("soft_outcome", amount, total, place);
}

void CorvaskManager::HardIncome(int amount, int total, const std::string& place) {
    SendEconomyEvent("hard_income", amount, total, place);
}

void CorvaskManager::HardOutcome(int amount, int total, const std::string& place) {
    SendEconomyEvent("hard_outcome", amount, total, place);
}

void CorvaskManager::LogGameLoadTime() {
    State& state = Statics();
    // The flag is set before anything is sent, so a call that fails later is not repeated.
    if (std::exchange(state.isLoadTimeAlreadySent, true)) return;
    const int seconds = CurrentTimestampInSeconds() - CorvaskPlatformManager::Library().ProcessStartTime();
    CrashlyticsCustomKey("game_start", "");
    const std::string context = fmt::format(R"({{"load_time": " {0}",)", seconds) +
                                fmt::format(R"("session_nr": "{0}")", state.gameStartCount) + "}";
    SendEvent("game_start", context);
}

void CorvaskManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    CorvaskPlatformManager::Library().SetCrashKey(key, value);
}

// Runs until its host stops it, as the loop has no exit. Each pass takes one sample, sends the
// collected list if a report is due, then decides whether the new sample starts or extends a list.
engine::Routine CorvaskManager::PingRoutine() {
    State& state = Statics();
    double lastSample = engine::Clock::RealTime();
    int samples = 0;
    bool wasInLevel = state._level_started;
    std::vector<int> list;
    // Drops the frames counted before the routine began, which would inflate the first sample.
    state.framesCountFPS = 0;
    while (true) {
        co_await engine::RealSeconds(1);
        samples += 1;
        const double now = engine::Clock::RealTime();
        // Divides by the time that really passed, as the wait may overrun: 90 frames in 1.5 s give
        // 60, not 90.
        const int sample = engine::ToInt(state.framesCountFPS / (now - lastSample));
        lastSample = now;
        state.framesCountFPS = 0;
        // The report goes out before the current sample is added. Without level changes, the first
        // one therefore holds 19 samples, and the twentieth opens the next list, which reaches 20.
        if (state._level_started != wasInLevel || samples >= SamplesPerReport) {
            // The list was gathered in the earlier state, so that state labels it. When level 7
            // starts, the closing report says level 0; when it ends, the closing report says 7.
            const int level = wasInLevel ? Saved().level : 0;
            const int stage = wasInLevel ? Saved().stage : 0;
            SendFPSEvent("ping", level, stage, "[" + fmt::format("{}", fmt::join(list, ",")) + "]");
            list.clear();
            samples = 0;
        }
        // A sample taken across a level's start or end mixes both states, so it goes into neither
        // list.
        if (state._level_started == wasInLevel) list.push_back(sample);
        wasInLevel = state._level_started;
    }
}

}  // namespace CorvaskSpace
