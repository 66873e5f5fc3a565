/*
 * Checks the internet probe against a local HTTPS server. The constructor sets up one route per
 * status and one that stalls, starts the server and makes its authority the trusted one. Probe
 * then starts the routine and runs frames until its callback has stored an answer. The handlers
 * run on the server's threads, so the flags they share with the test are atomic.
 */
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/http.h"
#include "helpers/routines/coroutine_template.h"
#include "support/engine_test.h"
#include "support/test_https_server.h"

namespace Varnel::Helpers {
namespace {

/// Made once: a key pair takes a while.
const TestCertificates& Certificates() {
    static const TestCertificates certificates = TestCertificates::Make();
    return certificates;
}

class CheckInternetConnectionTest : public EngineTest {
protected:
    CheckInternetConnectionTest() {
        for (const int status : {200, 204, 301, 500}) {
            server.Routes().Get("/" + std::to_string(status),
                                [this, status](const httplib::Request& request, httplib::Response& response) {
                                    // The server library passes HEAD requests to the Get routes as
                                    // well, so the method has to be looked at here to tell the two
                                    // apart.
                                    if (request.method != "HEAD") otherMethods = true;
                                    response.status = status;
                                });
        }
        // Answers once the test is over, or after a long while.
        server.Routes().Get("/stall", [this](const httplib::Request&, httplib::Response&) {
            const auto start = std::chrono::steady_clock::now();
            // Short sleeps let the handler notice the release soon. The limit of 10 s ends it even
            // if the release never comes.
            while (!release && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        server.Start();
        // The server's certificate comes from the test's own authority, so without this the secure
        // connection would be refused and the 200 case would fail.
        engine::Http::TrustOnly(Certificates().authority);
    }

    // The launch closes its connections first, so that the server need not wait for them.
    ~CheckInternetConnectionTest() override {
        // The stalling handler has to be let go here, before the members are destroyed, or the
        // server could have to wait for it.
        release = true;
        launch.reset();
    }

    /// Probes the address and runs frames, with a little real time between them, until the answer comes.
    std::optional<bool> Probe(const std::string& url, int timeout = 5) {
        std::optional<bool> answer;
        CoroutineTemplate::CheckInternetConnection(
            host, [&](bool reached) { answer = reached; }, timeout, url);
        const auto start = std::chrono::steady_clock::now();
        // Without an answer the loop gives up after 10 s and returns an empty optional, which
        // equals neither true nor false and so fails the comparison in either case.
        while (!answer && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer;
    }

    engine::Component& host = engine::Object::Create("Host")->GetTransform();
    std::atomic<bool> otherMethods = false;
    std::atomic<bool> release = false;
    // Members are destroyed in reverse order. Declared last, the server goes first, while the
    // flags its handlers use still exist.
    TestHttpsServer server{Certificates()};
};

TEST_F(CheckInternetConnectionTest, OnlyAnAnswerOf200CountsAsAConnection) {
    const std::pair<std::string, bool> cases[] = {
        {server.Url("/200"), true},
        {server.Url("/204"), false},
        {server.Url("/301"), false},
        {server.Url("/500"), false},
        {server.Url("/missing"), false},
        {"https://127.0.0.1:" + std::to_string(TestHttpsServer::UnusedPort()) + "/", false},
        {"not an address", false},
    };
    // Other success codes such as 204 count as no connection, a redirect is not followed to a
    // success, and an unused port or a malformed address still ends in an answer of false.
    for (const auto& [url, expected] : cases) EXPECT_EQ(Probe(url), expected) << url;
    EXPECT_FALSE(otherMethods) << "the probe asks for the head alone";
}

TEST_F(CheckInternetConnectionTest, ASlowServerTimesOutAsNoConnection) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Probe(server.Url("/stall"), 1), false);
    // The timeout is 1 s and the route stalls for up to 10 s, so an end within 2.5 s must come
    // from the timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(CheckInternetConnectionTest, TheProbeEndsWithItsHost) {
    bool called = false;
    CoroutineTemplate::CheckInternetConnection(
        host, [&](bool) { called = true; }, 5, server.Url("/stall"));
    // The request is still waiting on the stalled route. Deactivating the host ends the routine,
    // and the callback must stay silent, not report false.
    host.GetObject().SetActive(false);
    RunFrames(5);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Varnel::Helpers
