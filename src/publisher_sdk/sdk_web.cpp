/*
 * Passes each GET request to the transport installed in the launch state, or answers it with an
 * error when there is none.
 */
#include "publisher_sdk/sdk_web.h"

#include "engine/core/launch_state.h"

namespace CorvaskSpace {

namespace {

struct WebState {
    SdkWeb::Transport transport;
};

// Comes back already done, so a caller that waits for the answer gets the error at once.
WebCall Unanswered(const WebGet&) {
    auto progress = std::make_shared<WebCall::Progress>();
    progress->done = true;
    progress->answer.error = "This build has no HTTP client";
    return WebCall(progress);
}

}  // namespace

WebCall SdkWeb::Get(const WebGet& request) {
    const Transport& transport = engine::LaunchState<WebState>().transport;
    return transport ? transport(request) : Unanswered(request);
}

void SdkWeb::SetTransport(Transport transport) {
    engine::LaunchState<WebState>().transport = std::move(transport);
}

}  // namespace CorvaskSpace
