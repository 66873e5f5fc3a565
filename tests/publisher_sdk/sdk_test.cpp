/*
 * Implements the base of the SDK tests: each launch gets fresh local services and a transport that
 * leads to a table of canned answers. A web request is recorded, matched against the table and
 * answered through a posted task, so the engine has to run before the call is done. Tests then
 * read what the SDK sent from the library's list of events.
 */
#include "sdk_test.h"

#include "platform/service.h"
#include "publisher_sdk/core/corvask_manager.h"

using namespace CorvaskSpace;

// A later answer for the same prefix replaces the earlier one. Status 204 counts as a success with
// no error text; 404 fails with "HTTP 404".
void FakeBackend::Answer(const std::string& prefix, int status, std::string body) {
    const bool succeeded = status >= 200 && status < 300;
    replies[prefix] = {{succeeded, status, std::move(body), succeeded ? "" : "HTTP " + std::to_string(status)}, 1};
}

void FakeBackend::Fail(const std::string& prefix, std::string error) {
    replies[prefix] = {{false, 0, "", std::move(error)}, 1};
}

WebCall FakeBackend::Get(const WebGet& request) {
    requests.push_back(request);
    auto progress = std::make_shared<WebCall::Progress>();
    const Reply* reply = nullptr;
    size_t longest = 0;
    // The longest matching prefix wins: with entries for A and A/info, a request for A/info/x
    // takes the second.
    for (const auto& [prefix, candidate] : replies) {
        if (request.url.rfind(prefix, 0) == 0 && prefix.size() >= longest) {
            reply = &candidate;
            longest = prefix.size();
        }
    }
    const WebAnswer answer = reply ? reply->answer : WebAnswer{false, 0, "", "Could not resolve host"};
    // The caller gets an unfinished call back. The task holds its own copy of the answer, so a
    // later change to the table does not touch it, and sets done last.
    engine::App().Post(engine::Lifetime::Forever(), [progress, answer] {
        progress->answer = answer;
        progress->done = true;
    });
    return WebCall(progress);
}

SdkTest::SdkTest() {
    settings.buildSettings["PARAPET_GAME_ID"] = "parapet";
    settings.buildSettings["PARAPET_APP_TOKEN"] = "secret-token";
    RelaunchSdk();
}

void SdkTest::RelaunchSdk() {
    Relaunch();
    InstallServices();
}

// The raw pointers are taken before the moves, and a relaunch renews all five. Recorded requests
// are cleared, but the replies stay for the next launch.
void SdkTest::InstallServices() {
    auto madeLibrary = std::make_unique<platform::LocalPublisherLibrary>();
    library = madeLibrary.get();
    platform::Service<platform::PublisherLibrary>::Install(std::move(madeLibrary));
    auto madeAds = std::make_unique<platform::PlaceholderAds>();
    ads = madeAds.get();
    platform::Service<platform::AdMediation>::Install(std::move(madeAds));
    auto madeAttribution = std::make_unique<platform::OrganicAttribution>();
    attribution = madeAttribution.get();
    platform::Service<platform::Attribution>::Install(std::move(madeAttribution));
    auto madeLinks = std::make_unique<platform::RecordedLinks>();
    links = madeLinks.get();
    platform::Service<platform::Links>::Install(std::move(madeLinks));
    auto madeDevice = std::make_unique<TestDevice>();
    device = madeDevice.get();
    platform::Service<platform::DeviceInfo>::Install(std::move(madeDevice));
    backend.requests.clear();
    SdkWeb::SetTransport([this](const WebGet& request) { return backend.Get(request); });
}

void SdkTest::StartSdk() {
    CorvaskManager::Init();
    ASSERT_TRUE(AdvanceUntil([] { return CorvaskManager::Statics().initialized; }));
}

std::vector<std::string> SdkTest::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : library->sent) names.push_back(event.name);
    return names;
}

std::vector<nlohmann::ordered_json> SdkTest::Envelopes(const std::string& name) const {
    std::vector<nlohmann::ordered_json> envelopes;
    for (const auto& event : library->sent) {
        if (event.name == name) envelopes.push_back(nlohmann::ordered_json::parse(event.envelope));
    }
    return envelopes;
}

nlohmann::ordered_json SdkTest::LastEnvelope(const std::string& name) const {
    const std::vector<nlohmann::ordered_json> envelopes = Envelopes(name);
    // The failure does not end the test, so the caller goes on with a null value.
    if (envelopes.empty()) {
        ADD_FAILURE() << "No event " << name;
        return {};
    }
    return envelopes.back();
}
