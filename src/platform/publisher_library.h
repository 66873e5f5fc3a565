#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace platform {

/// The publisher's own library on the device, which delivers analytics, asks for consent and knows the install's
/// facts. Every call is made on the main thread and may throw; answers come back as events on the main thread.
class PublisherLibrary {
public:
    virtual ~PublisherLibrary() = default;

    /// Opens the consent dialog; `OnConsentStatus` reports its state, and "Done" when the user has answered.
    virtual void ShowConsentDialog() = 0;
    /// Starts looking up the advertising identifier.
    virtual void StartAdvertisingIdLookup() = 0;
    /// True while the lookup runs.
    virtual bool IsAdvertisingIdLookupRunning() = 0;
    /// The identifier that the lookup found.
    virtual std::string AdvertisingId() = 0;

    /// Prepares event delivery for the game.
    virtual void Initialize(const std::string& appToken, const std::string& gameId) = 0;
    virtual void StartSocialSdk() = 0;
    /// The name of the store that installed the game.
    virtual std::string InstallStore() = 0;
    /// Delivers one analytics event: its name, its envelope as JSON text, and the frame-rate samples as text.
    virtual void SendEvent(const std::string& name, const std::string& envelope, const std::string& fps) = 0;
    /// The store's own rating prompt.
    virtual void ShowRatePrompt() = 0;
    /// When the process started, in Unix seconds.
    virtual int ProcessStartTime() = 0;

    /// Push notifications, set up once a launch.
    virtual void SetUpPushNotifications() = 0;
    virtual std::string PushToken() = 0;
    /// A key that crash reports carry.
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
    /// Tells the publisher's analytics that the level it watches for was completed.
    virtual void ReportLevelEnd(int64_t level) = 0;
    /// One paid advertisement impression; revenue in US dollars.
    virtual void ReportAdRevenue(const std::string& format, double revenue, const std::string& network,
                                 const std::string& adUnit) = 0;
    /// The language code of the device's default locale, such as "hi".
    virtual std::string LocaleLanguage() = 0;

    engine::Event<const std::string&> OnConsentStatus;
    /// The state of the tracking permission prompt, on devices that have one.
    engine::Event<const std::string&> OnTrackingPromptStatus;
    /// A push token that arrives later, on devices that deliver it so.
    engine::Event<const std::string&> OnPushToken;

    /// Answers a frame later, and appends the events to "analytics.jsonl" in the data folder.
    static std::unique_ptr<PublisherLibrary> MakeLocal();
};

}  // namespace platform
