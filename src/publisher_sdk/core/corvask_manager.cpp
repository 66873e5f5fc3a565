/*
 * Brings the SDK up once per launch and keeps its shared state. Init restores the saved settings
 * and starts InitRoutine, which suspends until the consent dialog, the advertising identifier and
 * the remote configuration are each settled, and only then starts the library and sends events.
 * The library's callbacks merely store strings in the state, and the routine polls them. Setting
 * initialized releases the attribution routines that wait for it. After the start, the focus and
 * background handlers measure absences and start the library again after a long one.
 */
#include "publisher_sdk/core/corvask_manager.h"

#include <chrono>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "platform/device_info.h"
#include "platform/service.h"
#include "publisher_sdk/ads/corvask_ads.h"
#include "publisher_sdk/attribution/corvask_attribution.h"
#include "publisher_sdk/core/corvask_debug.h"
#include "publisher_sdk/core/corvask_offline_manager.h"
#include "publisher_sdk/core/corvask_platform_manager.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace CorvaskSpace {

namespace {

/// Seconds away after which a return starts the publisher's library again.
constexpr int ReturnAfterSeconds = 120;

/// Once consent is given, a failing call into the publisher's library is logged and the start goes on.
template <class Call>
void Attempt(const char* step, Call&& call) {
    // The call runs to its end here, so a step that has to suspend cannot be wrapped. Only
    // exceptions derived from std::exception are absorbed.
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Error("The start went on after {} failed: {}", step, error.what());
    }
}

}  // namespace

CorvaskManager::State& CorvaskManager::Statics() {
    return engine::LaunchState<State>();
}

int CorvaskManager::CurrentTimestampInSeconds() {
    const auto since1970 = engine::Clock::UtcNow().time_since_epoch();
    return engine::RoundToInt(std::chrono::duration<double>(since1970).count());
}

void CorvaskManager::IncreaseGameStartSessionCount() {
    State& state = Statics();
    // A first launch finds no stored count, takes 0 and stores 1. Saving at once counts a launch
    // even if it ends during the start. LogGameLoadTime later reports this number as the session
    // number.
    state.gameStartCount = SdkStorage::GetInt(CORVASK_GAME_START_COUNT, 0) + 1;
    SdkStorage::SetInt(CORVASK_GAME_START_COUNT, state.gameStartCount);
    SdkStorage::Save();
}

void CorvaskManager::LoadSettings() {
    State& state = Statics();
    try {
        const std::optional<std::string> text = SdkStorage::ReadFile(state.corvaskSavePath);
        // Without text, or with text that FromJson turns down, the settings stay as they were;
        // Init has just reset them to defaults.
        if (!text) return;
        if (std::optional<CorvaskSavedSettings> loaded = CorvaskSavedSettings::FromJson(*text)) {
            state.corvaskSavedSettings = *loaded;
        }
    } catch (const std::exception&) {
        engine::Log::Error("Corvask save file was invalid!");
    }
}

void CorvaskManager::SaveSettings() {
    // Before the start has read the settings file, there is no file to write them to.
    if (Statics().corvaskSavePath.empty()) return;
    try {
        const State& state = Statics();
        // The file is written from the settings in memory, so after a failed write the values are
        // still there and the next successful save includes them.
        SdkStorage::WriteFile(state.corvaskSavePath, state.corvaskSavedSettings.ToJson());
    } catch (const std::exception& error) {
        engine::Log::Error("Setting save exception: {}", error.what());
    }
}

void CorvaskManager::Init() {
    State& state = Statics();
    // The exchange returns the old flag: false on the first call, which goes on, and true on later
    // ones, which leave at once. A second pass would count the launch twice and create a second
    // host object.
    if (std::exchange(state.initStarted, true)) return;
    state.stopwatchStart = engine::Clock::RealTime();
    state.stopwatchMilliseconds = -1;
    state.appToken = CorvaskConfig::AppToken();
    IncreaseGameStartSessionCount();
    // Has to be set before LoadSettings reads it and before SetDeviceFacts may save, because
    // SaveSettings does nothing while the path is empty.
    state.corvaskSavePath = engine::App().dataFolder / "CorvaskSettings.json";

    const engine::Ref<engine::Object> host = engine::Object::Create("[Corvask]");
    host->KeepAcrossScenes();
    // The routines of the hub run on this component, so it has to exist before the StartRoutine
    // call below.
    state.instance = host->AddComponent<CorvaskManager>();

    state.corvaskSavedSettings = {};
    LoadSettings();
    const CorvaskSavedSettings& saved = state.corvaskSavedSettings;
    state.source = saved.source;
    state.campaign = saved.campaign;
    state.creative = saved.creative;
    state.tracker = saved.tracker;
    state.externalDeviceId = saved.externalDeviceId;
    state.sourceAppId = saved.sourceAppId;
    state.offlineTime = saved.offlineTime;
    state.noAds = saved.noads;
    // Comes after LoadSettings because it reuses the saved device identifier. Run earlier, it
    // would find none, take a new one and overwrite the file with default settings.
    SetDeviceFacts();
    // A failure here would keep the start from ever running, and the boot waits for it.
    Attempt("SetUpPushNotifications", [] { CorvaskPlatformManager::Library().SetUpPushNotifications(); });
    state.instance->StartRoutine(InitRoutine());
}

void CorvaskManager::SetDeviceFacts() {
    State& state = Statics();
    platform::DeviceInfo& device = platform::Service<platform::DeviceInfo>::Get();
    state.appVersion = engine::App().version;
    state.device = device.Model();
    // The device is asked for an identifier only when none is saved. From then on the saved one is
    // used, even if the device would now answer differently.
    if (state.corvaskSavedSettings.deviceId.empty()) {
        state.corvaskSavedSettings.deviceId = device.UniqueId();
        SaveSettings();
    }
    state.deviceId = state.corvaskSavedSettings.deviceId;
    state.deviceOS = device.OperatingSystem();
}

engine::Routine CorvaskManager::InitRoutine() {
    State& state = Statics();
    platform::PublisherLibrary& library = CorvaskPlatformManager::Library();
    library.ShowConsentDialog();
    // Only the exact text "Done" ends the wait; any other status that ConsentDialogCallback stores
    // leaves the start suspended.
    const auto consented = [] { return Statics().consentDialogStatus == "Done"; };
    co_await engine::Until(consented);

    co_await CheckIdfa();
    Attempt("the crash key", [] { CrashlyticsCustomKey("app_init", ""); });

    // The configuration loads in a routine of its own, and its initialized flag is polled every
    // tenth of a second. The steps below read its identifiers and switches, so they must not run
    // earlier.
    state.instance->StartRoutine(CorvaskRemoteConfig::RemoteConfigRoutine());
    while (!CorvaskRemoteConfig::Statics().initialized) co_await engine::RealSeconds(0.1f);

    Attempt("the crash key", [] { CrashlyticsCustomKey("remote_config_init", ""); });
    const CorvaskRemoteConfig::State& config = CorvaskRemoteConfig::Statics();
    // A version from the remote configuration replaces the application's own; an empty one leaves
    // it alone.
    if (!config.version.empty()) state.appVersion = config.version;
    Attempt("Initialize", [&] { library.Initialize(state.appToken, CorvaskConfig::gameId()); });
    if (!config.gameSettings.adjust_id.empty()) CorvaskAttribution::Init();
    Attempt("the crash key", [] { CrashlyticsCustomKey("adjust_init", ""); });
    if (!config.gameSettings.facebook_id.empty()) Attempt("StartSocialSdk", [&] { library.StartSocialSdk(); });
    CorvaskAds::Init();

    // Releases SendAttributionRoutine and SendConversionDataRoutine, which may have been waiting
    // since before the start finished.
    state.initialized = true;
    // Seconds to milliseconds: a start that took 3.25 s is stored as 3250. The app_start event
    // below reads it, so the stopwatch has to stop first.
    state.stopwatchMilliseconds = (engine::Clock::RealTime() - state.stopwatchStart) * 1000;
    // Has to precede the app_store event, which carries the result. If the call fails, the event
    // still goes out with the text that was there before.
    Attempt("InstallStore", [&] { state.installStore = library.InstallStore(); });
    Attempt("the crash key", [] { CrashlyticsCustomKey("app_start", ""); });
    // Both events share one attempt, so an exception from the first skips the second.
    Attempt("the start events", [&] {
        SendEvent("app_start", fmt::format("{}; Load time: {}ms", state.corvaskVersion,
                                           engine::ToInt<int64_t>(state.stopwatchMilliseconds)));
        SendEvent("app_store", state.installStore);
    });
    Attempt("PushToken", [&] { SendEvent("fcm_token", library.PushToken()); });
    state.instance->StartRoutine(PingRoutine());
    if (config.gameInternalSettings.offline_time_enabled) OfflineTimePingRoutine();
}

engine::Routine CorvaskManager::CheckIdfa() {
    State& state = Statics();
    platform::PublisherLibrary& library = CorvaskPlatformManager::Library();
    Attempt("StartAdvertisingIdLookup", [&] { library.StartAdvertisingIdLookup(); });
    // Gives the lookup at least one frame before it is first polled.
    co_await engine::NextFrame{};
    while (true) {
        bool running = false;
        try {
            running = library.IsAdvertisingIdLookupRunning();
        } catch (const std::exception& error) {
            // running is still false here, so a failing query ends the wait instead of repeating
            // every frame.
            engine::Log::Info("{}", error.what());
        }
        if (!running) break;
        co_await engine::NextFrame{};
    }
    try {
        state.deviceIDFA = library.AdvertisingId();
    } catch (const std::exception& error) {
        // The identifier gets a definite value even when it cannot be read, and the start
        // continues.
        state.deviceIDFA = EmptyAdvertisingId;
        engine::Log::Info("{}", error.what());
    }
}

void CorvaskManager::OfflineTimePingRoutine() {
    State& state = Statics();
    CorvaskOfflineManager::State& offline = CorvaskOfflineManager::Statics();
    // The tracker gets a pointer to the hub's own settings, not a copy, so both work on the same
    // object. The three fields have to be filled before StartTracking.
    offline.SavedSettings = &state.corvaskSavedSettings;
    offline.SavePath = state.corvaskSavePath;
    offline.WaitForSecounds = state.offlineWaitForSeconds;
    CorvaskOfflineManager::StartTracking();
}

void CorvaskManager::ConsentDialogCallback(const std::string& status) {
    Statics().consentDialogStatus = status;
}

void CorvaskManager::TrackingPopupCallback(const std::string& status) {
    Statics().trackingPopupStatus = status;
}

void CorvaskManager::GetPushTokenFromDevice(const std::string& pushToken) {
    Statics().pushTokenFromDevice = pushToken;
}

void CorvaskManager::OnEnable() {
    // LogCallback is static and needs no object; this serves as the key by which OnDisable removes
    // the subscription. Every Subscribe here needs its Unsubscribe there.
    engine::Log::OnEntry().Subscribe(this, CorvaskDebug::LogCallback);
    platform::PublisherLibrary& library = CorvaskPlatformManager::Library();
    library.OnConsentStatus.Subscribe(this, &CorvaskManager::ConsentDialogCallback);
    library.OnTrackingPromptStatus.Subscribe(this, &CorvaskManager::TrackingPopupCallback);
    library.OnPushToken.Subscribe(this, &CorvaskManager::GetPushTokenFromDevice);
}

void CorvaskManager::OnDisable() {
    engine::Log::OnEntry().Unsubscribe(this);
    platform::PublisherLibrary& library = CorvaskPlatformManager::Library();
    library.OnConsentStatus.Unsubscribe(this);
    library.OnTrackingPromptStatus.Unsubscribe(this);
    library.OnPushToken.Unsubscribe(this);
    CorvaskOfflineManager::CancelOfflineTask();
}

void CorvaskManager::OnUpdate() {
    // PingRoutine divides this count by the elapsed time and sets it back to zero at each sample.
    Statics().framesCountFPS += 1;
}

void CorvaskManager::OnFocusChanged(bool focused) {
    State& state = Statics();
    if (!focused) {
        state.timePause = CurrentTimestampInSeconds();
        return;
    }
    // Zero means that the focus has never been lost, as at the first focus of a launch. If it was
    // lost at second 1000, a return at 1119 does nothing, while one at 1120 starts the library
    // again.
    if (state.timePause <= 0 || CurrentTimestampInSeconds() - state.timePause < ReturnAfterSeconds) return;
    CorvaskPlatformManager::Library().Initialize(state.appToken, CorvaskConfig::gameId());
    SendEvent("app_start", "");
}

void CorvaskManager::OnBackgroundChanged(bool inBackground) {
    // Overwrites the time that a loss of focus may have set, so an absence counts from the later
    // of the two.
    if (inBackground) Statics().timePause = CurrentTimestampInSeconds();
}

}  // namespace CorvaskSpace
