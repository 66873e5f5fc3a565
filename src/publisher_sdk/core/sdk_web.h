#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CorvaskSpace {

/// How a request ended. `succeeded` means an answer with a status of 200 to 299.
struct WebAnswer {
    bool succeeded = false;
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Why it failed; empty on success.
};

struct WebGet {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 0;  ///< 0: none.
};

/// A request in flight. A routine awaits it; the answer is there once `IsDone`.
class WebCall {
public:
    struct Progress {
        bool done = false;
        WebAnswer answer;
    };

    WebCall() : progress(std::make_shared<Progress>()) {}
    explicit WebCall(std::shared_ptr<Progress> progress) : progress(std::move(progress)) {}

    bool IsDone() const { return progress->done; }
    const WebAnswer& Answer() const { return progress->answer; }

private:
    std::shared_ptr<Progress> progress;
};

/// The SDK's door to the network: GET requests, polled once a frame, never blocking it.
class SdkWeb {
public:
    using Transport = std::function<WebCall(const WebGet&)>;

    static WebCall Get(const WebGet& request);
    /// Puts another transport in place of the engine's for this launch; an empty one restores it.
    static void SetTransport(Transport transport);
};

}  // namespace CorvaskSpace
