#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "publisher_sdk/core/corvask_saved_settings.h"
#include "publisher_sdk/core/corvask_server_manager.h"
#include "publisher_sdk/localization/corvask_languages.h"
#include "publisher_sdk/remote_config/remote_game_config.h"

namespace CorvaskSpace {

/// The hub of the publisher SDK, on the object "[Corvask]" that it creates. It counts launches, keeps the settings
/// file and the device facts that every event carries, and runs the start: consent, the advertising identifier, the
/// remote configuration, the publisher's library, attribution, the social SDK and the advertisements, then the start
/// events, the frame-rate reports and offline-time tracking. Its state belongs to the launch.
class CorvaskManager final : public engine::Component {
public:
    static constexpr const char* CORVASK_GAME_START_COUNT = "corvask_game_start_count";
    /// The text of the advertising identifier when it cannot be read.
    static constexpr const char* EmptyAdvertisingId = "00000000-0000-0000-0000-000000000000";

    struct State {
        std::string corvaskVersion = "16-05-2024";
        engine::Ref<CorvaskManager> instance;
        CorvaskSavedSettings corvaskSavedSettings;
        bool initialized = false;
        bool initStarted = false;
        std::string trackingPopupStatus;    ///< The last state of the tracking prompt; nothing reads it.
        std::string consentDialogStatus;    ///< The last state of the consent dialog; "Done" lets the start go on.
        std::string pushTokenFromDevice;    ///< A push token that came later; nothing sends it on.
        double stopwatchStart = 0;          ///< Real time at which the stopwatch started.
        double stopwatchMilliseconds = -1;  ///< What it measured once stopped; below 0 while it runs.
        RemoteGameConfig remoteConfig;
        int framesCountFPS = 0;  ///< Frames since the frame-rate routine last sampled.
        int timePause = 0;       ///< Unix seconds when the focus was last lost or the game paused.
        std::string appVersion;
        std::string device;
        std::string deviceId;
        std::string deviceIDFA;
        std::string deviceOS;
        std::filesystem::path corvaskSavePath;
        bool _level_started = false;
        std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;
        std::string installStore;
        float offlineTime = 0;
        float offlineWaitForSeconds = 10;
        bool noAds = false;
        std::string appToken;  ///< A secret: it goes to the backend's host alone, and is never logged or stored.
        int gameStartCount = 0;
        bool isLoadTimeAlreadySent = false;
    };

    /// This launch's state of the SDK hub.
    static State& Statics();

    /// Starts the SDK; only the first call of a launch does anything.
    static void Init();
    /// Whole seconds since 1970 in UTC, rounded, halves to even.
    static int CurrentTimestampInSeconds();
    static void IncreaseGameStartSessionCount();
    static void LoadSettings();
    /// Rewrites the whole settings file, atomically.
    static void SaveSettings();
    static engine::Routine InitRoutine();
    static engine::Routine CheckIdfa();
    static void OfflineTimePingRoutine();

    // Messages from the publisher's library.
    void ConsentDialogCallback(const std::string& status);
    void TrackingPopupCallback(const std::string& status);
    void GetPushTokenFromDevice(const std::string& pushToken);

    // Events; the saved level and stage go with those that take none.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    static void SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& context,
                            bool batchMode);
    static void SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& networkName,
                            const std::string& networkPlacementID, double revenue, const std::string& context,
                            bool batchMode);
    static void SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement);
    static void SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement);
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);
    /// "game_start" with the load time, once a process.
    static void LogGameLoadTime();
    /// Samples the frame rate each second, and reports the samples every 20 seconds and whenever a level starts or
    /// ends.
    static engine::Routine PingRoutine();
    static void CrashlyticsCustomKey(const std::string& key, const std::string& value);

    // Attribution.
    static void SendAttribution(const std::string& arttributtionSource, const std::string& attributionCampaign,
                                const std::string& attributionCreative, const std::string& attributionTrackerToken,
                                const std::string& attributionExternalDeviceId, const std::string& addGroup);
    static void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                   const std::string& conversionData);
    /// True when no attribution source has been saved.
    static bool CheckSource();

    // Advertisements, with the no-ads switch applied.
    static void NoAds();
    static void ShowBanner();
    static void HideBanner();
    static bool InterstitialAvailable(const std::string& placement);
    static bool ShowInterstitial(const std::string& placement);
    static bool ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback);
    static bool RewardedAvailable(const std::string& placement);
    static void RewardedButtonActive(const std::string& placement);
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);

    static ServerTimeRequest GetServerTime();
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = {},
                                        const std::optional<std::string>& val2 = {},
                                        const std::optional<std::string>& val3 = {},
                                        const std::optional<std::string>& val4 = {},
                                        const std::optional<std::string>& val5 = {});
    static void OverrideLanguage(CorvaskLanguages language);
    static void ShowRatePopup();
    static bool IsDebuggable();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocusChanged(bool focused) override;
    void OnBackgroundChanged(bool inBackground) override;

private:
    void OnUpdate() override;

    static void SetDeviceFacts();
    static engine::Routine SendAttributionRoutine(std::string source, std::string campaign, std::string creative,
                                                  std::string tracker, std::string externalDeviceId,
                                                  std::string sourceAppId);
    static engine::Routine SendConversionDataRoutine(std::map<std::string, std::string> conversionDataDictionary,
                                                     std::string conversionData);
    static void SendEconomyEvent(const char* eventName, int amount, int total, const std::string& place);
};

}  // namespace CorvaskSpace
