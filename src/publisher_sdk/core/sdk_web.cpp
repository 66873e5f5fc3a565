/*
 * Sends GET requests through a transport installed for this launch or, without one, through the
 * engine's HTTP client. On the engine's path the caller gets a WebCall at once, and a callback
 * later fills the Progress that the two share.
 */
#include "publisher_sdk/core/sdk_web.h"

#include "engine/core/launch_state.h"
#include "engine/net/http.h"

namespace CorvaskSpace {

namespace {

struct WebState {
    SdkWeb::Transport transport;
};

// Empty for success, otherwise the reason: an answer of 404 gives "HTTP 404", and a timeout
// without an error text of its own gives "Timed out".
std::string Describe(const engine::HttpResponse& response) {
    switch (response.outcome) {
        case engine::HttpOutcome::Answered:
            return response.Succeeded() ? "" : "HTTP " + std::to_string(response.status);
        case engine::HttpOutcome::TimedOut: return response.error.empty() ? "Timed out" : response.error;
        default: return response.error.empty() ? "No answer" : response.error;
    }
}

WebCall ThroughEngine(const WebGet& request) {
    // The callback holds its own share of this, so it can still write after the function returns,
    // even if the caller has dropped its WebCall.
    auto progress = std::make_shared<WebCall::Progress>();
    engine::Http::Send(
        {.url = request.url,
         .method = engine::HttpMethod::Get,
         .headers = request.headers,
         .timeout = request.timeoutSeconds},
        engine::Lifetime::Forever(), [progress](const engine::HttpResponse& response) {
            // The answer is stored before `done` is set, since readers take `done` to mean that
            // the answer is complete.
            progress->answer = {response.Succeeded(), response.status, response.body, Describe(response)};
            progress->done = true;
        });
    return WebCall(progress);
}

}  // namespace

WebCall SdkWeb::Get(const WebGet& request) {
    const Transport& transport = engine::LaunchState<WebState>().transport;
    // An empty std::function tests false, which is how SetTransport with an empty one brings the
    // engine back.
    return transport ? transport(request) : ThroughEngine(request);
}

void SdkWeb::SetTransport(Transport transport) {
    engine::LaunchState<WebState>().transport = std::move(transport);
}

}  // namespace CorvaskSpace
