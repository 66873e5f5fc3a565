#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/routine.h"
#include "publisher_sdk/core/corvask_saved_settings.h"
#include "publisher_sdk/core/corvask_server_manager.h"

namespace CorvaskSpace {

/// Adds up how long the game runs while the backend cannot be reached, keeps the sum in the settings file across
/// launches, and reports it as "offline_time" the next time the backend answers. It asks once a second.
class CorvaskOfflineManager {
public:
    struct State {
        float WaitForSecounds = 10;                     ///< The least span added at a time.
        CorvaskSavedSettings* SavedSettings = nullptr;  ///< The SDK hub's record.
        std::filesystem::path SavePath;
        std::unique_ptr<engine::LifetimeScope> _offlineTokenSource;  ///< Cancelling it ends the loop.
        float _startTime = 0;  ///< Real time at which the open span began; 0 when none is open.
        bool _isServerOffline = false;
    };

    static State& Statics();

    static void StartTracking();
    static void CancelOfflineTask();
    static engine::Routine OfflineTimePingAsync();
    /// One pass: asks the backend's time, then counts or reports.
    static engine::Routine OfflineTimeTracker();
    static bool IsServerOffline(int serverTime) { return serverTime == -1; }
    static ServerTimeRequest GetServerTime() { return CorvaskServerManager::GetServerTime(); }
    /// The seconds rounded to a whole number, halves to even.
    static std::string AdjustTimeForAnalytics(float context);
    static void SendEvent(const std::string& context);
    static void SaveOfflineTime();
};

}  // namespace CorvaskSpace
