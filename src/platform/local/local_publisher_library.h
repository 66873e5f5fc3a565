#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/publisher_library.h"

namespace platform {

/// The publisher's library on a machine without it. It answers the consent dialog and the identifier lookup a frame
/// later, sends nothing anywhere, and appends each event to "analytics.jsonl" in the data folder. Tests steer it
/// through its public fields and read what it was told.
class LocalPublisherLibrary final : public PublisherLibrary {
public:
    struct SentEvent {
        std::string name;
        std::string envelope;
        std::string fps;
    };
    struct Revenue {
        std::string format;
        double revenue = 0;
        std::string network;
        std::string adUnit;
    };

    /// The log moves aside to "analytics.1.jsonl" once it would grow past this many bytes.
    static constexpr uintmax_t LogCap = 1 << 20;

    void ShowConsentDialog() override;
    void StartAdvertisingIdLookup() override;
    bool IsAdvertisingIdLookupRunning() override;
    std::string AdvertisingId() override;
    void Initialize(const std::string& appToken, const std::string& gameId) override;
    void StartSocialSdk() override;
    std::string InstallStore() override;
    void SendEvent(const std::string& name, const std::string& envelope, const std::string& fps) override;
    void ShowRatePrompt() override;
    int ProcessStartTime() override;
    void SetUpPushNotifications() override;
    std::string PushToken() override;
    void SetCrashKey(const std::string& key, const std::string& value) override;
    void ReportLevelEnd(int64_t level) override;
    void ReportAdRevenue(const std::string& format, double revenue, const std::string& network,
                         const std::string& adUnit) override;
    std::string LocaleLanguage() override;

    // How it answers.
    std::optional<std::string> consentAnswer = "Done";  ///< None: the dialog never answers.
    int lookupFrames = 1;                               ///< Frames for which the identifier lookup runs.
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    std::string installStore = "local";
    std::string pushToken;
    std::optional<std::string> localeLanguage;  ///< None: the device's own.
    /// Calls that throw, by the name of the member, such as "IsAdvertisingIdLookupRunning".
    std::set<std::string> failingCalls;

    // What it was told.
    std::vector<SentEvent> sent;
    std::map<std::string, std::string> crashKeys;
    std::vector<int64_t> levelEnds;
    std::vector<Revenue> revenues;
    std::vector<std::pair<std::string, std::string>> initializations;  ///< App token and game identifier.
    int consentDialogs = 0;
    int socialSdkStarts = 0;
    int ratePrompts = 0;
    int pushSetUps = 0;

private:
    void FailIfAsked(const char* call) const;
    /// A line that cannot be added is lost, and the failure is logged when it differs from the last one.
    void AppendToLog(const std::string& line);

    int64_t lookupEndFrame = 0;
    std::string logError;  ///< Why the last line could not be added; empty once one could.
    engine::LifetimeScope answers;
};

}  // namespace platform
