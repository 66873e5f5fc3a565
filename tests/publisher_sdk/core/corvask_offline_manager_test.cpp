#include "publisher_sdk/core/corvask_offline_manager.h"

#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/corvask_server_manager.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;
using testing::IsEmpty;

class CorvaskOfflineManagerTest : public SdkTest {
protected:
    CorvaskOfflineManagerTest() {
        SetBackend("https://backend.test");
        RelaunchSdk();
    }

    void Reachable(bool reachable) {
        if (reachable) {
            backend.Answer("https://backend.test/info", 200, R"({"ts_int": 1700000000})");
        } else {
            backend.Fail("https://backend.test/info");
        }
    }

    void StartTracking() {
        StartSdk();
        CorvaskManager::OfflineTimePingRoutine();
    }

    float OfflineTime() const { return CorvaskManager::Statics().corvaskSavedSettings.offlineTime; }
};

TEST_F(CorvaskOfflineManagerTest, AsksTheBackendForItsTime) {
    StartSdk();
    struct Case {
        int status;
        std::string body;
        int expected;
    };
    const Case cases[] = {{200, R"({"ts_int": 1700000000, "other": 1})", 1700000000},
                          {200, R"({"other": 1})", -1},
                          {500, R"({"ts_int": 1})", -1},
                          {200, "garbage", -1}};
    for (const Case& each : cases) {
        backend.Answer("https://backend.test/info", each.status, each.body);
        const ServerTimeRequest request = CorvaskServerManager::GetServerTime();
        ASSERT_TRUE(AdvanceUntil([&] { return request.IsDone(); }));
        EXPECT_EQ(request.Value(), each.expected) << each.body;
    }
    EXPECT_EQ(backend.requests.back().url, "https://backend.test/info");
    EXPECT_EQ(backend.requests.back().timeoutSeconds, 3);
    EXPECT_EQ(backend.requests.back().headers[0].second, "Bearer secret-token");
    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                testing::Contains(testing::StartsWith("Error parsing server response: ")));
}

TEST_F(CorvaskOfflineManagerTest, AddsUnreachableSpansAndReportsThemWhenTheBackendAnswers) {
    Reachable(false);
    StartTracking();
    Advance(25);
    EXPECT_GE(OfflineTime(), 20);
    EXPECT_LT(OfflineTime(), 25);
    EXPECT_THAT(Envelopes("offline_time"), IsEmpty());

    const float counted = OfflineTime();
    Reachable(true);
    Advance(3);
    const std::vector<nlohmann::ordered_json> reports = Envelopes("offline_time");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["context"], std::to_string(engine::RoundToInt(counted)));
    EXPECT_EQ(reports[0]["level"], 0);
    EXPECT_EQ(OfflineTime(), 0);
}

TEST_F(CorvaskOfflineManagerTest, TimeOnlineIsNeverCountedAsOffline) {
    Reachable(false);
    StartTracking();
    Advance(8);
    Reachable(true);
    Advance(30);
    EXPECT_EQ(OfflineTime(), 0);

    Reachable(false);
    Advance(12.5f);
    EXPECT_GE(OfflineTime(), 10);
    EXPECT_LT(OfflineTime(), 13);
}

TEST_F(CorvaskOfflineManagerTest, RoundsHalvesToEven) {
    EXPECT_EQ(CorvaskOfflineManager::AdjustTimeForAnalytics(12.5f), "12");
    EXPECT_EQ(CorvaskOfflineManager::AdjustTimeForAnalytics(13.5f), "14");
    EXPECT_EQ(CorvaskOfflineManager::AdjustTimeForAnalytics(37.2f), "37");
}

TEST_F(CorvaskOfflineManagerTest, StopsWhenTheHubGoes) {
    Reachable(false);
    StartTracking();
    CorvaskRemoteConfig::Statics().gameInternalSettings.offline_time_enabled = true;
    Advance(2);
    CorvaskManager::Statics().instance->GetObject().SetActive(false);
    const size_t asked = backend.requests.size();
    Advance(5);
    EXPECT_LE(backend.requests.size(), asked + 1);
}
