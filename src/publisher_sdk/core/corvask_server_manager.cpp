/*
 * Asks the backend for its time in a separate routine and gives the caller a request to await.
 * Both share one Progress, whose value starts at -1 and changes only when an HTTPS backend answers
 * 200 with a JSON object holding a numeric ts_int. Any other outcome leaves -1, which
 * CorvaskOfflineManager takes as offline.
 */
#include "publisher_sdk/core/corvask_server_manager.h"

#include "engine/scene/routine.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/json_reading.h"
#include "publisher_sdk/core/sdk_web.h"
#include "publisher_sdk/facade/corvask_config.h"

namespace CorvaskSpace {

ServerTimeRequest CorvaskServerManager::GetServerTime() {
    ServerTimeRequest request;
    // The routine gets a copy whose shared_ptr points at the same Progress, so its result reaches
    // the caller.
    engine::StartTask(engine::Lifetime::Forever(), Request(request));
    return request;
}

engine::Routine CorvaskServerManager::Request(ServerTimeRequest request) {
    // Trailing slashes are cut so that adding the path does not double the slash. An empty address
    // fails the prefix test and sends nothing.
    std::string backend = CorvaskConfig::BackendUrl();
    while (!backend.empty() && backend.back() == '/') backend.pop_back();
    // The token goes to the backend alone, and only over HTTPS.
    if (backend.rfind("https://", 0) == 0) {
        const WebGet get{.url = backend + "/info",
                         .headers = {{"Authorization", "Bearer " + CorvaskManager::Statics().appToken}},
                         .timeoutSeconds = TimeoutSeconds};
        const WebCall call = SdkWeb::Get(get);
        co_await call;
        const WebAnswer& answer = call.Answer();
        // Stricter than `succeeded` alone: a 204 leaves the value at -1.
        if (answer.succeeded && answer.status == 200) {
            const std::optional<Json> parsed = ParseJsonObject(answer.body);
            if (!parsed) {
                engine::Log::Error("Error parsing server response: the body is not a JSON object");
            } else {
                CorvaskServerTime time;
                ReadField(*parsed, "ts_int", time.ts_int);
                request.progress->value = time.ts_int;
            }
        }
    }
    // Set on every path, after the value, because this flag is what tells the waiting caller that
    // the result is final.
    request.progress->done = true;
}

}  // namespace CorvaskSpace
