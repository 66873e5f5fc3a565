/*
 * Launches the SDK against a local HTTPS server and checks which configuration it ends up with
 * when the server answers well, has gone, or fails. Serve sets the routes before the server
 * starts; Launch then points a new SDK launch at it, and RunUntilInitialized drives frames in wall
 * time while the answers come in. The first test leaves a cache file for a second launch to read;
 * the second goes through the failures in turn and expects neither new values nor a cache file.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/net/http.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/corvask_server_manager.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"
#include "publisher_sdk/sdk_test.h"
#include "support/test_https_server.h"

using namespace CorvaskSpace;
using testing::Contains;
using testing::HasSubstr;

namespace {

const char* Document = R"({"game_config": {"FirstLevelXpAmount": 50}, "ad_config": {"after_start": 12}})";

}  // namespace

/// The SDK against a real HTTPS server on loopback, whose certificate only these tests trust.
class RemoteConfigHttpsTest : public SdkTest {
protected:
    RemoteConfigHttpsTest() : certificates(TestCertificates::Make()) {}

    ~RemoteConfigHttpsTest() override { stop = true; }

    /// Serves the first answer, naming `documentUrl`, and the document.
    void Serve(TestHttpsServer& server, std::function<std::string()> documentUrl) {
        // One request a connection, so that stopping the server waits for no idle connection.
        server.Routes().set_keep_alive_max_count(1);
        // The document's address is asked for at each request, because Serve runs before Start.
        // For an address X the body is {"url": "X", "country": "DE"}.
        server.Routes().Get(
            "/configs/version/.*", [this, documentUrl](const httplib::Request& request, httplib::Response& response) {
                authorization = request.get_header_value("Authorization");
                response.set_content(R"({"url": ")" + documentUrl() + R"(", "country": "DE"})", "application/json");
            });
        server.Routes().Get("/document.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Document, "application/json");
        });
        server.Routes().Get("/info", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"ts_int": 1700000000})", "application/json");
        });
        // Holds the request for up to 150 waits of 100 ms, 15 s in all, and then sends a valid
        // document. Setting stop ends it within one wait.
        server.Routes().Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            for (int waited = 0; waited < 150 && !stop; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            response.set_content(Document, "application/json");
        });
        server.Routes().Get("/broken",
                            [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
        server.Routes().Get("/rubbish", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>not json", "text/html");
        });
    }

    /// A new launch that trusts the test authority and speaks to `backendUrl` through the engine's client.
    void Launch(const std::string& backendUrl) {
        SetBackend(backendUrl);
        RelaunchSdk();
        // RelaunchSdk has just installed the fake backend as transport, so clearing it has to come
        // afterwards; the other way round the requests would never reach the server.
        SdkWeb::SetTransport({});
        engine::Http::TrustOnly(certificates.authority);
    }

    /// Runs frames of real time until the SDK is initialised; keeps the longest frame.
    bool RunUntilInitialized(float wallSeconds = 20) {
        CorvaskManager::Init();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
        while (!CorvaskManager::Statics().initialized) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Times RunFrames alone: the 5 ms sleep below is left out, so a long value means that
            // work inside a frame held it up.
            const auto begin = std::chrono::steady_clock::now();
            RunFrames();
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static int FirstLevelXp() { return CorvaskManager::Statics().remoteConfig.FirstLevelXpAmount; }

    TestCertificates certificates;
    std::string authorization;
    std::atomic<bool> stop = false;
    double longestFrame = 0;  ///< Wall seconds.
};

TEST_F(RemoteConfigHttpsTest, FetchesAndCachesAndTheNextLaunchUsesTheCacheWithTheServerGone) {
    std::string backendUrl;
    {
        // The inner scope destroys the server before the second launch, which then finds nobody at
        // the same address.
        TestHttpsServer server(certificates);
        Serve(server, [&] { return server.Url("/document.json"); });
        server.Start();
        backendUrl = server.Url("");
        Launch(backendUrl);
        ASSERT_TRUE(RunUntilInitialized());
        EXPECT_EQ(FirstLevelXp(), 50);
        EXPECT_EQ(CorvaskRemoteConfig::Statics().country, "DE");
        EXPECT_EQ(authorization, "Bearer secret-token");
        EXPECT_TRUE(std::filesystem::exists(settings.dataFolder / "GameConfig_parapet_1.0.0"));

        const ServerTimeRequest time = CorvaskServerManager::GetServerTime();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!time.IsDone() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(time.Value(), 1700000000);
    }

    Launch(backendUrl);
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_EQ(FirstLevelXp(), 50);
    EXPECT_EQ(CorvaskRemoteConfig::Statics().adsConfig.after_start, 12);
    // Shows that the second launch did ask the server and failed, so the 50 and the 12 above came
    // from the cache.
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), Contains("Problem with getting 1st remote config."));
}

TEST_F(RemoteConfigHttpsTest, AServerThatFailsInAnyWayLeavesTheEarlierConfigurationAndBlocksNoFrame) {
    struct Case {
        const char* name;
        const char* documentPath;  ///< Empty: the backend itself is at fault.
        bool refuses = false;
        bool untrusted = false;
    };
    const Case cases[] = {{"refuses", "", true, false},
                          {"wrong certificate", "/document.json", false, true},
                          {"answers 500", "/broken"},
                          {"sends rubbish", "/rubbish"},
                          {"names a file", "file:///etc/passwd"},
                          {"stalls", "/stall"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The previous case left this true; without the reset the stalled route would answer at
        // once with a good document.
        stop = false;
        const TestCertificates other = TestCertificates::Make();
        TestHttpsServer server(each.untrusted ? other : certificates);
        const std::string path = each.documentPath;
        // A path such as /broken becomes an address on this server, while the file address is
        // handed over as it stands.
        Serve(server, [&] { return path.starts_with("/") ? server.Url(path) : path; });
        server.Start();
        Launch(each.refuses ? "https://127.0.0.1:" + std::to_string(TestHttpsServer::UnusedPort()) : server.Url(""));
        longestFrame = 0;
        ASSERT_TRUE(RunUntilInitialized());
        // The served document says 50, so 20 means it was not applied. In the stalled case that
        // also needs the SDK to give up before the 15 s are over.
        EXPECT_EQ(FirstLevelXp(), 20);
        EXPECT_TRUE(CorvaskRemoteConfig::Statics().adsConfig.test_ads);
        // The cases share one data folder, so a file left by one could feed the next.
        EXPECT_FALSE(std::filesystem::exists(settings.dataFolder / "GameConfig_parapet_1.0.0"));
        EXPECT_LT(longestFrame, 0.1);
        TakeLog(engine::LogLevel::Error);
        // Set before the server goes out of scope, so that a stalled handler is not waited for in
        // full.
        stop = true;
    }
}
