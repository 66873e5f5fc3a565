/*
 * Plays the publisher library on the local machine, mostly by recording calls in memory and
 * answering from the object's own fields. Each of the library's calls first passes `FailIfAsked`,
 * which throws if the call's name is in `failingCalls`, so a failing call leaves no record.
 * `SendEvent` also appends the event as a line of JSON to a log in the data folder.
 */
#include "platform/local/local_publisher_library.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "platform/device_info.h"
#include "platform/service.h"

namespace platform {

std::unique_ptr<PublisherLibrary> PublisherLibrary::MakeLocal() {
    return std::make_unique<LocalPublisherLibrary>();
}

void LocalPublisherLibrary::FailIfAsked(const char* call) const {
    if (failingCalls.contains(call)) throw std::runtime_error(std::string("The publisher library failed in ") + call);
}

void LocalPublisherLibrary::ShowConsentDialog() {
    FailIfAsked("ShowConsentDialog");
    ++consentDialogs;
    // With no answer set, the dialog is counted but `OnConsentStatus` is not raised.
    if (!consentAnswer) return;
    // The lambda reads `consentAnswer` when it runs, not when it is posted, so the field must
    // still hold a value then.
    engine::App().Post(answers, [this] { OnConsentStatus.Raise(*consentAnswer); });
}

void LocalPublisherLibrary::StartAdvertisingIdLookup() {
    FailIfAsked("StartAdvertisingIdLookup");
    // With `lookupFrames` at 3, a lookup started in frame 10 runs through frame 12 and is over in
    // frame 13.
    lookupEndFrame = engine::Clock::FrameNumber() + lookupFrames;
}

bool LocalPublisherLibrary::IsAdvertisingIdLookupRunning() {
    FailIfAsked("IsAdvertisingIdLookupRunning");
    return engine::Clock::FrameNumber() < lookupEndFrame;
}

std::string LocalPublisherLibrary::AdvertisingId() {
    FailIfAsked("AdvertisingId");
    return advertisingId;
}

void LocalPublisherLibrary::Initialize(const std::string& appToken, const std::string& gameId) {
    FailIfAsked("Initialize");
    initializations.emplace_back(appToken, gameId);
}

void LocalPublisherLibrary::StartSocialSdk() {
    FailIfAsked("StartSocialSdk");
    ++socialSdkStarts;
}

std::string LocalPublisherLibrary::InstallStore() {
    FailIfAsked("InstallStore");
    return installStore;
}

void LocalPublisherLibrary::SendEvent(const std::string& name, const std::string& envelope, const std::string& fps) {
    FailIfAsked("SendEvent");
    sent.push_back({name, envelope, fps});
    nlohmann::ordered_json line = {{"event", name}};
    // The envelope goes in as an object when it is one, so that the log stays one JSON record a line.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(envelope, nullptr, false);
    // Parsing without exceptions marks bad JSON as discarded; such an envelope is kept as a plain
    // string.
    line["envelope"] = parsed.is_discarded() ? nlohmann::ordered_json(envelope) : std::move(parsed);
    line["fps"] = fps;
    // Invalid UTF-8 is replaced, because `dump` would otherwise throw on it.
    AppendToLog(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

void LocalPublisherLibrary::AppendToLog(const std::string& line) {
    const std::filesystem::path& folder = engine::App().dataFolder;
    if (folder.empty()) return;
    const std::filesystem::path path = folder / "analytics.jsonl";
    std::error_code error;
    // If there is no log yet, `error` is set and the size means nothing, so the move below is
    // skipped.
    const uintmax_t size = std::filesystem::file_size(path, error);
    engine::Result added;
    // Moves the old log aside before the line that would take it past `LogCap`; a line that fills
    // it exactly still fits.
    if (!error && size + line.size() > LogCap) added = engine::Files::Move(path, folder / "analytics.1.jsonl");
    // A failed move skips the append too, so the line is lost and the log does not outgrow its
    // cap.
    if (added) added = engine::Files::Append(path, line);
    // The same error several times in a row is warned of once.
    if (!added && added.error != logError) engine::Log::Warning("An analytics event is lost: {}", added.error);
    logError = added.error;
}

void LocalPublisherLibrary::ShowRatePrompt() {
    FailIfAsked("ShowRatePrompt");
    ++ratePrompts;
}

int LocalPublisherLibrary::ProcessStartTime() {
    FailIfAsked("ProcessStartTime");
    // Counts back from now: at 1000 s with 12.5 s since launch, the start is 987.5, returned as
    // 987.
    const auto sinceLaunch = std::chrono::duration<double>(engine::Clock::RealTime());
    const auto start = engine::Clock::UtcNow() - std::chrono::duration_cast<std::chrono::microseconds>(sinceLaunch);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(start.time_since_epoch()).count());
}

void LocalPublisherLibrary::SetUpPushNotifications() {
    FailIfAsked("SetUpPushNotifications");
    ++pushSetUps;
}

std::string LocalPublisherLibrary::PushToken() {
    FailIfAsked("PushToken");
    return pushToken;
}

void LocalPublisherLibrary::SetCrashKey(const std::string& key, const std::string& value) {
    FailIfAsked("SetCrashKey");
    crashKeys[key] = value;
}

void LocalPublisherLibrary::ReportLevelEnd(int64_t level) {
    FailIfAsked("ReportLevelEnd");
    levelEnds.push_back(level);
}

void LocalPublisherLibrary::ReportAdRevenue(const std::string& format, double revenue, const std::string& network,
                                            const std::string& adUnit) {
    FailIfAsked("ReportAdRevenue");
    revenues.push_back({format, revenue, network, adUnit});
}

std::string LocalPublisherLibrary::LocaleLanguage() {
    FailIfAsked("LocaleLanguage");
    // An answer set here wins, even an empty one, and the device is not asked.
    if (localeLanguage) return *localeLanguage;
    const std::string code = Service<DeviceInfo>::Get().LanguageCode();
    // Keeps the part before the hyphen, so "zh-Hans" gives "zh"; a code without one passes whole.
    return code.substr(0, code.find('-'));
}

}  // namespace platform
