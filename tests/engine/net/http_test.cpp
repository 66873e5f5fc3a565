/*
 * Sends real requests over TLS to a server in the same process and checks what comes back through
 * handles, callbacks and coroutines. Answers are delivered while frames run, so a test sends, then
 * runs frames until the handle is done, and only then reads the response. The fixture starts the
 * server with shared certificates and makes the client trust their authority. The flag `release`
 * links the test to the server's threads: it lets the stalling route answer, which gives a test
 * control over when a request is still pending.
 */
#include "engine/net/http.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "support/engine_test.h"
#include "support/test_https_server.h"

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Measures real time, since the server and the network do not follow the game's clock. A steady
// clock does not jump when the system's time is set.
float SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<float>(Stopwatch::now() - start).count();
}

/// Made once: a key pair takes a while.
const TestCertificates& Certificates() {
    static const TestCertificates certificates = TestCertificates::Make();
    return certificates;
}

class HttpTest : public EngineTest {
protected:
    // The routes are in place before the server starts to listen, and the authority is trusted
    // before a test body can send anything.
    HttpTest() {
        AddRoutes(server.Routes());
        server.Start();
        Http::TrustOnly(Certificates().authority);
    }

    // The launch closes its connections first, so that the server need not wait for them to time out.
    ~HttpTest() override {
        // This body runs before the members are destroyed, so a handler waiting in /stall is let
        // go before the server itself is taken down.
        release = true;
        launch.reset();
    }

    void AddRoutes(httplib::Server& routes) {
        routes.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Echo", request.get_header_value("X-Token"));
            response.set_content("hello", "text/plain");
        });
        routes.Get("/moved",
                   [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/hello"); });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("broken", "text/plain");
        });
        // Answers only when the test lets it, or after a long while.
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            // The limit of 10 seconds frees the server's thread even if no test ever sets the
            // flag.
            const auto start = Stopwatch::now();
            while (!release && SecondsSince(start) < 10) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.set_content("late", "text/plain");
        });
    }

    /// Runs frames, with a little real time between them, until the request has ended.
    void RunUntilDone(const HttpHandle& handle, float mostSeconds = 10) {
        // The limit is in real seconds, so a request that never ends fails the test instead of
        // hanging it.
        const auto start = Stopwatch::now();
        while (!handle.IsDone() && SecondsSince(start) < mostSeconds) {
            RunFrames();
            // Gives the other threads time to work; without it the loop would spin through frames
            // as fast as it can.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this function, not the test that called it, so the caller
        // still goes on to its next line.
        ASSERT_TRUE(handle.IsDone()) << "The request is still pending";
    }

    HttpHandle Fetch(HttpRequest request) {
        HttpHandle handle = Http::Send(std::move(request), Lifetime::Forever());
        RunUntilDone(handle);
        return handle;
    }

    // Atomic, because the test's thread writes it while server threads read it. It is declared
    // before the server and so destroyed after it, which keeps it valid for handlers that are
    // still running while the server shuts down.
    std::atomic<bool> release = false;
    TestHttpsServer server{Certificates()};
};

TEST_F(HttpTest, AnAnswerComesToTheCallbackOnTheMainThreadDuringAFrame) {
    LifetimeScope owner;
    std::vector<HttpResponse> responses;
    bool inFrame = false;
    std::thread::id callbackThread;
    const HttpRequest request{.url = server.Url("/hello"), .headers = {{"X-Token", "abc"}}, .timeout = 5};
    const HttpHandle handle = Http::Send(request, owner, [&](const HttpResponse& response) {
        responses.push_back(response);
        callbackThread = std::this_thread::get_id();
        inFrame = true;
    });
    // No frame has run since the request was sent, so these checks hold however quickly the server
    // answers.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_FALSE(inFrame);

    RunUntilDone(handle);

    ASSERT_THAT(responses, testing::SizeIs(1));
    const HttpResponse& response = responses[0];
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    // Header names are matched without regard to case, and a header that is absent reads as an
    // empty string.
    EXPECT_EQ(response.Header("x-echo"), "abc");
    EXPECT_EQ(response.Header("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(response.Header("missing"), "");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(handle.Response().body, "hello");
}

TEST_F(HttpTest, HeadRedirectsAndErrorStatusesAreAnswers) {
    // A HEAD request gets the headers that a GET would get, but no body.
    const HttpResponse head = Fetch({.url = server.Url("/hello"), .method = HttpMethod::Head}).Response();
    const HttpResponse moved = Fetch({.url = server.Url("/moved")}).Response();
    const HttpResponse broken = Fetch({.url = server.Url("/broken")}).Response();

    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(head.Header("Content-Type"), "text/plain");
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.body, "hello");
    // The redirect has been followed, so the headers are those of the final answer; Location
    // belonged to the step before it.
    EXPECT_EQ(moved.Header("Location"), "");
    // An outcome of Answered means that the server replied at all. Whether the reply is a good one
    // is left to Succeeded, which a status of 500 fails.
    EXPECT_EQ(broken.outcome, HttpOutcome::Answered);
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "broken");
    EXPECT_FALSE(broken.Succeeded());
}

TEST_F(HttpTest, ARefusedConnectionFails) {
    // Nothing listens on this port, so the connection is turned down before any HTTP is spoken and
    // the status stays 0.
    const std::string url = fmt::format("https://127.0.0.1:{}/hello", TestHttpsServer::UnusedPort());

    const HttpResponse response = Fetch({.url = url, .timeout = 5}).Response();

    EXPECT_EQ(response.outcome, HttpOutcome::Failed);
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, testing::Not(testing::IsEmpty()));
}

TEST_F(HttpTest, AStalledServerRunsIntoTheTimeOut) {
    const auto start = Stopwatch::now();

    // The route would hold its answer for 10 seconds, so an end between 0.3 and 3 seconds can only
    // come from the client's own limit.
    const HttpResponse response = Fetch({.url = server.Url("/stall"), .timeout = 0.3f}).Response();

    EXPECT_EQ(response.outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(response.body, "");
    EXPECT_GE(SecondsSince(start), 0.3f);
    EXPECT_LT(SecondsSince(start), 3.f);
}

TEST_F(HttpTest, ACertificateThatIsNotTrustedIsRefused) {
    const TestCertificates other = TestCertificates::Make();
    // Uses the same certificates on another loopback address, so that the authority is trusted and
    // only the address is wrong.
    TestHttpsServer elsewhere(Certificates(), "127.0.0.2");
    elsewhere.Start();
    struct Case {
        const char* what;
        std::string trusted;
        std::string url;
    };
    const Case cases[] = {
        {"only the system's authorities", "", server.Url("/hello")},
        {"another authority", other.authority, server.Url("/hello")},
        {"an address that the certificate does not name", Certificates().authority, elsewhere.Url("/hello")},
    };
    for (const Case& c : cases) {
        Http::TrustOnly(c.trusted);

        const HttpResponse response = Fetch({.url = c.url, .timeout = 5}).Response();

        EXPECT_EQ(response.outcome, HttpOutcome::Failed) << c.what;
        // The text has to speak of the certificate or of SSL, which tells this failure from
        // others, such as a refused connection.
        EXPECT_THAT(response.error, testing::AnyOf(testing::HasSubstr("certificate"), testing::HasSubstr("SSL")))
            << c.what;
    }
}

TEST_F(HttpTest, FramesKeepRunningWhileARequestIsPending) {
    const HttpHandle handle = Http::Get(server.Url("/stall"), Lifetime::Forever());
    float longestFrame = 0;

    for (int frame = 0; frame < 30; ++frame) {
        // Only the frame is timed, not the pause after it. A frame that waited for the network
        // would be held up by the stalled route and break the bound of 0.05 s by far.
        const auto start = Stopwatch::now();
        RunFrames();
        longestFrame = std::max(longestFrame, SecondsSince(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(handle.IsDone());
    release = true;
    RunUntilDone(handle);

    EXPECT_LT(longestFrame, 0.05f);
    EXPECT_EQ(handle.Response().body, "late");
}

TEST_F(HttpTest, ARoutineCanAwaitARequest) {
    struct Fetcher : Component {
        // The address is taken by value, so the coroutine keeps its own copy. A reference to the
        // caller's temporary string would dangle after the first suspension.
        Routine Fetch(std::string url) {
            const HttpHandle request = Http::Get(url, this);
            co_await request;
            status = request.Response().status;
        }
        int status = 0;
    };
    const Ref<Fetcher> fetcher = SpawnComponent<Fetcher>();

    fetcher->StartRoutine(fetcher->Fetch(server.Url("/hello")));
    // A status of 0 stands for "no answer yet", which works because an answer's status is not 0.
    const auto start = Stopwatch::now();
    while (fetcher->status == 0 && SecondsSince(start) < 10) RunFrames();

    EXPECT_EQ(fetcher->status, 200);
}

TEST_F(HttpTest, ACallbackEndsWithItsOwnerAndItsExceptionIsLogged) {
    LifetimeScope gone, throws;
    bool called = false;
    const HttpHandle cancelled = Http::Get(server.Url("/hello"), gone, [&](const HttpResponse&) { called = true; });
    const HttpHandle failing = Http::Get(server.Url("/hello"), throws,
                                         [](const HttpResponse&) { throw std::runtime_error("callback failed"); });
    // Cancelled before any frame has run, so the callback cannot have been delivered already, even
    // if the answer is there.
    gone.Cancel();

    RunUntilDone(failing);

    EXPECT_FALSE(called);
    EXPECT_EQ(cancelled.Response().outcome, HttpOutcome::Cancelled);
    // What the callback throws goes to the log and does not touch the request, which still counts
    // as answered.
    EXPECT_EQ(failing.Response().status, 200);
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::ElementsAre("callback failed"));
}

TEST_F(HttpTest, ANewLaunchCancelsTheRequestsOfTheLastOne) {
    bool called = false;
    const HttpHandle handle =
        Http::Get(server.Url("/stall"), Lifetime::Forever(), [&](const HttpResponse&) { called = true; });
    RunFrames(3);

    Relaunch();
    // Set only after the new launch, so that the late answer goes out when nobody may receive it
    // any more.
    release = true;
    RunFrames(3);

    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Response().outcome, HttpOutcome::Cancelled);
    EXPECT_FALSE(called);
    // Cancelling a request that has already ended must do no harm.
    handle.Cancel();
}

TEST(HttpAddressTest, TellsHttpsAddresses) {
    EXPECT_TRUE(Http::IsHttps("https://example.org/info"));
    EXPECT_TRUE(Http::IsHttps("HTTPS://example.org"));
    EXPECT_FALSE(Http::IsHttps("http://example.org"));
    EXPECT_FALSE(Http::IsHttps("https:/example.org"));
    // The scheme counts only at the start of the address, not further inside it.
    EXPECT_FALSE(Http::IsHttps("ftp://https://"));
}

}  // namespace
}  // namespace engine
