#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/lifetime.h"

namespace engine {

enum class HttpMethod { Get, Head };

/// What to ask for.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    float timeout =
        0;  ///< Real seconds for the whole request, redirects included; 0 waits as long as the network does.
};

/// How a request ended.
enum class HttpOutcome {
    Pending,
    Answered,  ///< A response came, whatever its status code.
    Failed,    ///< No response: no connection, a name that did not resolve, a certificate refused, a broken answer.
    TimedOut,
    Cancelled,  ///< By its handle, by the end of its owner, or by the end of the launch.
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Pending;
    int status = 0;  ///< The HTTP status code of the last response; 0 without one.
    /// The headers of the last response, after any redirects, in the order they came.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;  ///< Why there was no response; empty otherwise.

    /// Answered with a status from 200 to 299.
    bool Succeeded() const { return outcome == HttpOutcome::Answered && status >= 200 && status < 300; }
    /// The first header of that name, in any letter case; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

struct HttpTransfer;

/// One request on its way. Copies share it; a routine can `co_await` it.
class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(std::shared_ptr<HttpTransfer> transfer) : transfer(std::move(transfer)) {}

    /// True once it has ended in any way, and for a handle of no request.
    bool IsDone() const;
    const HttpResponse& Response() const;
    /// Ends the request, if it is still on its way, without calling its callback.
    void Cancel() const;

private:
    std::shared_ptr<HttpTransfer> transfer;
};

/// An HTTP client that never blocks a frame: it moves its requests on once a frame, with the finished requests and
/// the platform's messages, and calls each callback then, on the main thread. Certificates are always verified.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Sends the request. The callback runs once, when it ends, unless it was cancelled or its owner has gone first;
    /// the request itself ends with its owner. An exception in the callback is logged.
    static HttpHandle Send(HttpRequest request, Lifetime owner, Callback onDone = {}, Place place = Place::current());
    static HttpHandle Get(std::string url, Lifetime owner, Callback onDone = {}, Place place = Place::current());

    /// Whether the address uses HTTPS, for callers that must not send over plain HTTP.
    static bool IsHttps(std::string_view url);

    /// Trusts only these certificate authorities, in PEM, in place of the system's, for the rest of the launch. For
    /// tests against a server of their own.
    static void TrustOnly(std::string pemCertificates);
};

}  // namespace engine
