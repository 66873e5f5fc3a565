/*
 * Puts schedule text into the data folder and lets a fresh SavedNotifications read it, so the file
 * is the one link between the steps. One test adds a notification and reads both entries back
 * through a second object. The other feeds numbers that do not fit and expects empty lists and a
 * warning.
 */
#include "platform/local/saved_notifications.h"

#include <fstream>

#include "support/engine_test.h"

namespace {

using platform::SavedNotifications;

/// A schedule of one notification that falls due long after the test, with these members.
std::string Schedule(std::string_view id, std::string_view fireTime) {
    // Both values go in without quotes, so a caller can pass a number literal too large for an
    // integer type. The doubled braces come out single.
    return fmt::format(R"({{"scheduled": [{{"id": {}, "channel": "c", "title": "t", "text": "x", "fireTime": {}}}]}})",
                       id, fireTime);
}

class SavedNotificationsTest : public EngineTest {
protected:
    void WriteFile(const std::string& text) {
        std::ofstream(settings.dataFolder / SavedNotifications::FileName, std::ios::binary) << text;
    }
};

TEST_F(SavedNotificationsTest, AScheduleReadsBackAfterEachChange) {
    WriteFile(Schedule("-7", "4102444800"));
    {
        SavedNotifications device;
        ASSERT_EQ(device.Scheduled().size(), 1u);
        EXPECT_EQ(device.Scheduled()[0].id, -7);
        // The latest time the clock can hold has to survive the file as well.
        device.Schedule({.id = 8, .title = "later", .fireTime = std::chrono::system_clock::time_point::max()});
    }
    SavedNotifications device;
    ASSERT_EQ(device.Scheduled().size(), 2u);
    EXPECT_EQ(device.Scheduled()[1].title, "later");
    EXPECT_EQ(device.StatusOf(8), platform::NotificationStatus::Scheduled);
}

TEST_F(SavedNotificationsTest, ANumberThatDoesNotFitItsMemberLeavesTheScheduleEmpty) {
    // Ids that are not whole numbers or beyond an int, and fire times beyond what the clock holds, either side.
    const std::pair<const char*, const char*> members[] = {
        {"1e20", "1"},
        {"2147483648", "1"},
        {"1", "9223372036854775807"},
        {"1", "-9223372036854775808"},
        {"1", "18446744073709551615"},
        {"1", "4102444800.5"},
    };
    for (const auto& [id, fireTime] : members) {
        WriteFile(Schedule(id, fireTime));
        SavedNotifications device;
        EXPECT_TRUE(device.Scheduled().empty()) << id << " " << fireTime;
        EXPECT_TRUE(device.Delivered().empty()) << id << " " << fireTime;
        // Exactly one warning a case, so a second one also fails.
        EXPECT_THAT(TakeLog(engine::LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("cannot be read")));
    }
}

}  // namespace
