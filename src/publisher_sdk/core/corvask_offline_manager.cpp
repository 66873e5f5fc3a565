/*
 * Runs a loop that asks the backend for its time about once a second and turns the failures into a
 * running sum of offline seconds. StartTracking launches the loop in a scope that
 * CancelOfflineTask can end. Each pass opens, extends or closes a span in the launch state, and
 * the settings record is saved whenever the sum changes. An answer from the backend sends a
 * nonzero sum through CorvaskPlatformManager and clears it.
 */
#include "publisher_sdk/core/corvask_offline_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "publisher_sdk/core/corvask_platform_manager.h"
#include "publisher_sdk/core/corvask_server_manager.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace CorvaskSpace {

CorvaskOfflineManager::State& CorvaskOfflineManager::Statics() {
    return engine::LaunchState<State>();
}

void CorvaskOfflineManager::StartTracking() {
    State& state = Statics();
    state._offlineTokenSource = std::make_unique<engine::LifetimeScope>();
    engine::StartTask(*state._offlineTokenSource, OfflineTimePingAsync());
}

void CorvaskOfflineManager::CancelOfflineTask() {
    State& state = Statics();
    if (!CorvaskRemoteConfig::Statics().gameInternalSettings.offline_time_enabled) return;
    if (!state._offlineTokenSource) return;
    state._offlineTokenSource->Cancel();
    state._offlineTokenSource.reset();
}

engine::Routine CorvaskOfflineManager::OfflineTimePingAsync() {
    while (true) {
        co_await OfflineTimeTracker();
        co_await engine::RealSeconds(1);
    }
}

engine::Routine CorvaskOfflineManager::OfflineTimeTracker() {
    State& state = Statics();
    // Taken before the request, which may wait for seconds, so that both ends of a span are
    // measured at the start of a pass.
    const auto now = static_cast<float>(engine::Clock::RealTime());
    const ServerTimeRequest request = GetServerTime();
    co_await request;
    state._isServerOffline = IsServerOffline(request.Value());
    if (!state.SavedSettings) co_return;
    float& offlineTime = state.SavedSettings->offlineTime;
    if (!state._isServerOffline) {
        // Reaching the backend closes the open span, so that time online is never counted as offline.
        state._startTime = 0;
        if (offlineTime == 0) co_return;
        SendEvent(AdjustTimeForAnalytics(offlineTime));
        offlineTime = 0;
        SaveOfflineTime();
    } else if (state._startTime == 0) {
        state._startTime = now;
    } else if (now - state._startTime >= state.WaitForSecounds) {
        // With a span opened at 20, a pass at 25 adds nothing, and one at 31 adds 11 and moves the
        // start to 31, so no second is counted twice. If the backend then answers at 36, the last
        // 5 seconds are dropped.
        offlineTime += now - state._startTime;
        SaveOfflineTime();
        state._startTime = now;
    }
}

std::string CorvaskOfflineManager::AdjustTimeForAnalytics(float context) {
    return std::to_string(engine::RoundToInt(static_cast<double>(context)));
}

void CorvaskOfflineManager::SendEvent(const std::string& context) {
    CorvaskPlatformManager::SendEvent("offline_time", 0, 0, context, "", "", "", "", 0, true);
}

void CorvaskOfflineManager::SaveOfflineTime() {
    const State& state = Statics();
    // A failed write is logged here, so that it does not end the tracking loop; the sum stays in
    // memory for the next save. The caller has already checked that SavedSettings is not null.
    try {
        SdkStorage::WriteFile(state.SavePath, state.SavedSettings->ToJson());
    } catch (const std::exception& error) {
        engine::Log::Error("Setting save exception: {}", error.what());
    }
}

}  // namespace CorvaskSpace
