#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device_info.h"
#include "platform/local/local_publisher_library.h"
#include "platform/local/organic_attribution.h"
#include "platform/local/placeholder_ads.h"
#include "platform/local/recorded_links.h"
#include "publisher_sdk/core/sdk_web.h"
#include "support/engine_test.h"

/// A device whose facts a test sets.
class TestDevice final : public platform::DeviceInfo {
public:
    std::string Model() override { return "Test Phone"; }
    std::string UniqueId() override { return uniqueId; }
    std::string OperatingSystem() override { return "Test OS 1"; }
    std::string LanguageCode() override { return languageCode; }

    std::string uniqueId = "device-1";
    std::string languageCode = "en";
};

/// A backend that answers from a table of addresses, for tests that need no real server.
class FakeBackend {
public:
    struct Reply {
        CorvaskSpace::WebAnswer answer;
        int frames = 1;  ///< Frames until it answers.
    };

    /// Answers every address that begins with the prefix.
    void Answer(const std::string& prefix, int status, std::string body);
    void Fail(const std::string& prefix, std::string error = "Could not connect");
    CorvaskSpace::WebCall Get(const CorvaskSpace::WebGet& request);

    std::vector<CorvaskSpace::WebGet> requests;
    std::map<std::string, Reply> replies;
};

/// The engine with the SDK's platform services replaced by steerable local ones, a game identifier, and a fake
/// backend at https://backend.test when a test sets the address.
class SdkTest : public EngineTest {
protected:
    SdkTest();

    /// A new launch on the same data folder, with fresh services.
    void RelaunchSdk();
    void SetBackend(const std::string& url) { settings.buildSettings["PARAPET_BACKEND_URL"] = url; }

    /// Starts the SDK and runs until it is initialised.
    void StartSdk();

    /// The names of the events that reached the publisher's library, in order.
    std::vector<std::string> EventNames() const;
    /// The envelopes of the events of that name.
    std::vector<nlohmann::ordered_json> Envelopes(const std::string& name) const;
    /// The envelope of the last event of that name; fails the test when there is none.
    nlohmann::ordered_json LastEnvelope(const std::string& name) const;
    void ClearEvents() { library->sent.clear(); }

    platform::LocalPublisherLibrary* library = nullptr;
    platform::PlaceholderAds* ads = nullptr;
    platform::OrganicAttribution* attribution = nullptr;
    platform::RecordedLinks* links = nullptr;
    TestDevice* device = nullptr;
    FakeBackend backend;

private:
    void InstallServices();
};
