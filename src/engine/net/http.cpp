/*
 * Runs HTTP requests through one curl multi handle without blocking the caller. Sending configures
 * an easy handle and puts its transfer on the running list; the frame stage then drives curl,
 * gathers the transfers that ended, takes them off the list and calls their callbacks. The list
 * and the handles given out share each transfer, so a response stays readable after the list has
 * dropped it. No lock guards this state, so calls must not come from several threads at once.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/core/frame_stage.h"
#include "engine/core/launch_state.h"

namespace engine {

// curl holds raw pointers to this object and to its `error` buffer while `easy` lives, so it must
// not move or die before Release. The shared pointer in `running` sees to that.
struct HttpTransfer {
    HttpResponse response;
    Lifetime owner;
    Http::Callback onDone;
    Place place;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

// The characters go through unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Returns a view into `text`, not a copy. For " text/html\r\n" the first kept index is 1 and the
// last is 9, so the length is 9 + 1 - 1 = 9.
std::string_view Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin);
}

// curl passes 1 as the unnamed size, so the next argument is the byte count. Returning any other
// number than it was given would make curl abort the transfer.
size_t OnBody(char* data, size_t, size_t size, void* transfer) {
    static_cast<HttpTransfer*>(transfer)->response.body.append(data, size);
    return size;
}

size_t OnHeader(char* data, size_t, size_t size, void* transfer) {
    HttpResponse& response = static_cast<HttpTransfer*>(transfer)->response;
    const std::string_view line(data, size);
    // Each response of a redirect begins with its status line, and only the last one counts.
    if (line.starts_with("HTTP/")) response.headers.clear();
    // Splitting at the first colon keeps later ones in the value: "a: b:c" gives "a" and "b:c".
    // The blank line that closes the headers has no colon and is skipped.
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && !line.starts_with("HTTP/")) {
        response.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return size;
}

struct HttpState {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> running;
    std::string trusted;

    HttpState() = default;
    HttpState(const HttpState&) = delete;
    HttpState& operator=(const HttpState&) = delete;

    // The transfers must be released before the multi handle is cleaned up, since Release still
    // takes each easy handle out of it.
    ~HttpState() {
        for (const auto& transfer : std::exchange(running, {})) Release(*transfer, HttpOutcome::Cancelled);
        if (multi) curl_multi_cleanup(multi);
    }

    CURLM* Multi() {
        // The global start is done once in the process, while each state makes its own multi
        // handle at its first request. The result is kept, so after a failure every later call
        // throws too.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised) throw std::runtime_error("The HTTP library cannot start");
        if (!multi) multi = curl_multi_init();
        return multi;
    }

    // Frees curl's side and leaves the response for the handles. The easy handle leaves the multi
    // before it is cleaned up, and the header list goes last because the easy handle refers to it.
    // The transfer stays in `running` until the caller removes it.
    void Release(HttpTransfer& transfer, HttpOutcome outcome) {
        transfer.response.outcome = outcome;
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        curl_slist_free_all(transfer.headers);
        transfer.easy = nullptr;
        transfer.headers = nullptr;
    }

    void Remove(const HttpTransfer& transfer) {
        // This can drop the last reference to the transfer, so a caller that goes on using it must
        // hold one of its own.
        std::erase_if(running, [&](const auto& other) { return other.get() == &transfer; });
    }
};

HttpState& State() {
    return LaunchState<HttpState>();
}

// curl copies the URL, so the request may go once this returns. It doesn't copy the header list,
// which therefore stays in the transfer until Release.
void Configure(HttpTransfer& transfer, const HttpRequest& request, const std::string& trusted) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not take an HTTPS request to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Http::IsHttps(request.url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trusted.empty()) {
        // curl takes its own copy of the certificates, so TrustOnly may replace the string while
        // requests are running.
        curl_blob blob{const_cast<char*>(trusted.data()), trusted.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    if (request.timeout > 0) {
        // Rounded up because curl reads 0 as no limit: 0.0004 seconds is 0.4 ms, which must become
        // 1 and not 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeout * 1000)));
    }
    if (request.method == HttpMethod::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line.append(": ").append(value);
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
}

void Finish(HttpState& state, HttpTransfer& transfer, CURLcode code) {
    long status = 0;
    // The status has to be read before Release destroys the easy handle.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = transfer.response;
    response.status = static_cast<int>(status);
    HttpOutcome outcome = HttpOutcome::Answered;
    // An HTTP error status is not a curl error here, so a 404 still counts as Answered. When the
    // transfer itself breaks, what had arrived is thrown away, so nobody takes half a body for a
    // whole one.
    if (code != CURLE_OK) {
        outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed;
        // curl doesn't fill the buffer for every error, so the general text for the code stands
        // in.
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
        response.status = 0;
        response.headers.clear();
        response.body.clear();
    }
    state.Release(transfer, outcome);
}

/// Moves every request on, then calls the callbacks of those that have ended, which may send new ones.
void Poll() {
    HttpState& state = State();
    if (state.running.empty()) return;
    // Walks a copy, since Remove changes `running`. The copy also keeps each transfer alive until
    // its turn is over.
    for (const auto& transfer : std::vector(state.running)) {
        if (!transfer->owner.IsAlive()) {
            state.Release(*transfer, HttpOutcome::Cancelled);
            state.Remove(*transfer);
        }
    }
    int active = 0;
    curl_multi_perform(state.multi, &active);
    std::vector<std::shared_ptr<HttpTransfer>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const auto found = std::ranges::find_if(state.running, [&](const auto& run) { return run.get() == transfer; });
        if (found == state.running.end()) continue;
        ended.push_back(*found);
        // The result is passed by value, before Release takes the handle out of the multi, because
        // curl's message is no longer valid after that.
        Finish(state, *transfer, message->data.result);
    }
    // The ended transfers leave the list before any callback runs, so a callback can send or
    // cancel requests without disturbing these loops.
    for (const auto& transfer : ended) state.Remove(*transfer);
    for (const auto& transfer : ended) {
        // Taking the callback out frees what it captured after this turn, even if a handle keeps
        // the transfer for longer.
        const Http::Callback onDone = std::exchange(transfer->onDone, {});
        // The owner is checked again because an earlier callback in this loop may have ended it.
        if (onDone && transfer->owner.IsAlive()) Guarded(transfer->place, [&] { onDone(transfer->response); });
    }
}

ENGINE_FRAME_STAGE(Messages, Poll);

}  // namespace

std::string_view HttpResponse::Header(std::string_view name) const {
    // The view points into this response and lasts no longer than it. A header with an empty value
    // looks the same as a missing one.
    const auto found =
        std::ranges::find_if(headers, [&](const auto& header) { return EqualIgnoringCase(header.first, name); });
    return found == headers.end() ? std::string_view() : std::string_view(found->second);
}

bool HttpHandle::IsDone() const {
    return !transfer || transfer->response.outcome != HttpOutcome::Pending;
}

const HttpResponse& HttpHandle::Response() const {
    static const HttpResponse none{HttpOutcome::Cancelled};
    return transfer ? transfer->response : none;
}

void HttpHandle::Cancel() const {
    // A finished transfer has no easy handle left to release, so a second Cancel does nothing.
    if (IsDone() || !LaunchStates::Exist()) return;
    HttpState& state = State();
    state.Release(*transfer, HttpOutcome::Cancelled);
    transfer->onDone = {};
    state.Remove(*transfer);
}

HttpHandle Http::Send(HttpRequest request, Lifetime owner, Callback onDone, Place place) {
    HttpState& state = State();
    CURLM* multi = state.Multi();
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->owner = owner;
    transfer->onDone = std::move(onDone);
    transfer->place = place;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) throw std::runtime_error("The HTTP library cannot make a request");
    Configure(*transfer, request, state.trusted);
    // Adding the handle moves no data yet; the next Poll does, so the callback can't run before
    // Send has returned.
    curl_multi_add_handle(multi, transfer->easy);
    state.running.push_back(transfer);
    return HttpHandle(transfer);
}

HttpHandle Http::Get(std::string url, Lifetime owner, Callback onDone, Place place) {
    return Send({.url = std::move(url)}, owner, std::move(onDone), place);
}

bool Http::IsHttps(std::string_view url) {
    return url.size() >= 8 && EqualIgnoringCase(url.substr(0, 8), "https://");
}

// Configure reads this for each new request, so those already on their way keep the certificates
// they began with.
void Http::TrustOnly(std::string pemCertificates) {
    State().trusted = std::move(pemCertificates);
}

}  // namespace engine
