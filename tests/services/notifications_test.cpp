/*
 * Follows reminders from the text of a table to the device's schedule: the parser sorts
 * comma-separated rows into categories, and a launch schedules one row of each category. The table
 * tests call the parser directly and read the warnings it logs. The launch tests put their own
 * table in place before LaunchGame, since the schedule is made during the launch, and move the
 * launch time in the settings to let time pass between two launches.
 */
#include "app/launch.h"
#include "engine/storage/files.h"
#include "platform/local/saved_notifications.h"
#include "platform/service.h"
#include "services/notifications/notification_text_asset_parser.h"
#include "services/notifications/notifications_controller.h"
#include "support/engine_test.h"

namespace {

using namespace Varnel::Features::Notifications;
using std::chrono::hours;
using std::chrono::seconds;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the table's own order, so a comparison with ElementsAre checks the order of the categories
// as well as their names.
std::vector<std::string> CategoriesOf(const NotificationTable& table) {
    std::vector<std::string> names;
    for (const auto& [name, rows] : table) names.push_back(name);
    return names;
}

class NotificationTableTest : public EngineTest {};

TEST_F(NotificationTableTest, RowsGoToTheirCategoriesInTheOrderOfTheirFirstRow) {
    // Rows 1, 3 and 4 go to A and row 2 to B, and A comes first because its first row does. The
    // text also holds quotes inside a quoted body, an hour that is no number, an eighth field to
    // be ignored and a line ended by a carriage return alone.
    const NotificationTable table = NotificationTextAssetParser::Parse(
        "1,Back,\"Come \"back\"\",24,0,0,A\r\n2,B1, Text ,x, 30 ,-5,B\r\n3,A2,Two,1,2,3,A,extra\r4,A3,Three,0,0,1,A");

    ASSERT_THAT(CategoriesOf(table), ElementsAre("A", "B"));
    const std::vector<NotificationData>& a = table[0].second;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].body, "Come back");
    EXPECT_EQ(a[0].hours, 24);
    // The line feed after the carriage return is white space before the next id.
    EXPECT_EQ(a[1].id, 3);
    EXPECT_EQ(a[1].category, "A");
    const NotificationData& b = table[1].second[0];
    EXPECT_EQ(b.title, "B1");
    // Blanks are kept in texts but skipped around numbers, as the 30 minutes below show. The "x"
    // in the hours is read as 0 and doesn't cost the row.
    EXPECT_EQ(b.body, " Text ");
    EXPECT_EQ(b.hours, 0);
    EXPECT_EQ(b.minutes, 30);
    EXPECT_EQ(b.seconds, -5);
    EXPECT_TRUE(TakeLog(engine::LogLevel::Warning).empty());
}

TEST_F(NotificationTableTest, AShortLineIsLoggedAndLeftOutAndTheOthersAreKept) {
    const NotificationTable table =
        NotificationTextAssetParser::Parse("1,T,B,0,0,1,A\r\n2,T,only four\r\n\r\n3,T,B,0,0,2,B\r\n");

    EXPECT_THAT(CategoriesOf(table), ElementsAre("A", "B"));
    const std::vector<std::string> warnings = TakeLog(engine::LogLevel::Warning);
    // A row needs seven fields. The three warnings come from the row with three fields, the empty
    // line after it, and the lone line feed that is left behind the last carriage return.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[0], HasSubstr("line 2 has 3"));
}

TEST_F(NotificationTableTest, ADelayIsHeldWithinACenturyEitherWay) {
    // Three million hours are about 342 years and the lowest int in minutes is more than 4000
    // years back, so both are held at a century. The third row stays as it is: 3600 + 1800 - 5 =
    // 5395 seconds.
    const NotificationTable table =
        NotificationTextAssetParser::Parse("1,T,B,3000000,0,0,A\r\n2,T,B,0,-2147483648,0,A\r\n3,T,B,1,30,-5,A");

    ASSERT_EQ(table.size(), 1u);
    const std::vector<NotificationData>& rows = table[0].second;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Delay(), std::chrono::years(100));
    EXPECT_EQ(rows[1].Delay(), -std::chrono::years(100));
    EXPECT_EQ(rows[2].Delay(), hours(1) + std::chrono::minutes(30) - seconds(5));
}

TEST_F(NotificationTableTest, TextWithLineFeedsAloneIsOneLine) {
    // Only a carriage return ends a line. Here the seventh field runs on across the line feed as
    // "A", line feed, "2", and what follows counts as extra fields, so a single row comes out.
    const NotificationTable table = NotificationTextAssetParser::Parse("1,T,B,0,0,1,A\n2,T,B,0,0,1,B\n");

    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].second.size(), 1u);
}

TEST_F(NotificationTableTest, TheShippedTableKeepsItsCarriageReturnsAndReadsWhole) {
    const std::string text = engine::Content::ReadText(NotificationsController::TablePath);
    // Without carriage returns the whole table would shrink to a single row, so a tool that
    // changes the file's line endings would silently lose the reminders.
    ASSERT_NE(text.find('\r'), std::string::npos);

    const NotificationTable table = NotificationTextAssetParser::Parse(text);

    EXPECT_THAT(CategoriesOf(table), ElementsAre("day", "return", "week"));
    EXPECT_EQ(table[0].second.size(), 3u);
    // No warning also means that the file doesn't end in a carriage return, which would leave a
    // short last line.
    EXPECT_TRUE(TakeLog(engine::LogLevel::Warning).empty());
    for (const auto& [category, rows] : table) {
        for (const NotificationData& row : rows) EXPECT_EQ(row.body.find('"'), std::string::npos) << row.id;
    }
}

/// The whole game, launched as the program launches it, with the local notifications.
class NotificationsLaunchTest : public EngineTest {
protected:
    // The cast is to a reference, so it throws std::bad_cast if another implementation is
    // registered, instead of giving a null pointer.
    static platform::SavedNotifications& Device() {
        return dynamic_cast<platform::SavedNotifications&>(platform::Service<platform::Notifications>::Get());
    }

    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const platform::Notification& notification : Device().Scheduled()) ids.push_back(notification.id);
        return ids;
    }
};

TEST_F(NotificationsLaunchTest, EachLaunchReplacesTheScheduleWithOneRowOfEachCategory) {
    engine::Content::AddFile(NotificationsController::TablePath,
                             "1,A,a,24,0,0,A\r\n2,A,a,24,0,0,A\r\n3,A,a,24,0,0,A\r\n4,B,b,0,90,0,B");
    LaunchGame(*launch);

    ASSERT_EQ(Device().Scheduled().size(), 2u);
    const platform::Notification first = Device().Scheduled()[0];
    // Which row of A is taken is left to chance, so any of its three ids will do. B has a single
    // row, and its id is certain.
    EXPECT_THAT(first.id, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_EQ(first.channel, "schedule_channel_id");
    // Rounding to whole seconds allows for the small gap between the launch time and the moment of
    // scheduling.
    EXPECT_EQ(std::chrono::round<seconds>(first.fireTime - settings.launchTime), hours(24));
    EXPECT_EQ(Device().Scheduled()[1].id, 4);
    ASSERT_EQ(Device().channels.size(), 1u);
    EXPECT_EQ(Device().channels[0].name, "Default Channel");

    // Coming back an hour later moves everything to a day after that launch; every row of A gets its turn.
    std::set<int> picked = {first.id};
    for (int launchNumber = 1; launchNumber <= 20; ++launchNumber) {
        settings.launchTime += hours(1);
        // A different seed for each launch varies the pick, yet gives the same picks whenever the
        // test runs.
        settings.seed = launchNumber;
        Relaunch();
        engine::Content::AddFile(NotificationsController::TablePath,
                                 "1,A,a,24,0,0,A\r\n2,A,a,24,0,0,A\r\n3,A,a,24,0,0,A\r\n4,B,b,0,90,0,B");
        LaunchGame(*launch);
        // Still two: the entries of the launch before are replaced, not added to.
        ASSERT_EQ(Device().Scheduled().size(), 2u);
        EXPECT_EQ(std::chrono::round<seconds>(Device().Scheduled()[0].fireTime - settings.launchTime), hours(24));
        picked.insert(Device().Scheduled()[0].id);
    }
    EXPECT_THAT(picked, ElementsAre(1, 2, 3));
}

TEST_F(NotificationsLaunchTest, ANotificationThatFallsDueWhileTheGameRunsLeavesTheStatusBar) {
    engine::Content::AddFile(NotificationsController::TablePath, "9,Soon,Very soon,0,0,2,A");
    LaunchGame(*launch);
    ASSERT_EQ(Device().StatusOf(9), platform::NotificationStatus::Scheduled);

    // Half a second past the two seconds of the row's delay.
    Advance(2.5f);

    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::Contains("Notification: Soon: Very soon"));
    EXPECT_EQ(Device().StatusOf(9), platform::NotificationStatus::Unknown);
}

TEST_F(NotificationsLaunchTest, OpeningTheGameFromADeliveredNotificationLogsItAndTakesItOutOfTheStatusBar) {
    engine::Content::AddFile(NotificationsController::TablePath, "9,Soon,Very soon,0,0,2,A");
    LaunchGame(*launch);
    // The game closes before the notification falls due, and opens from it later.
    settings.launchTime += hours(1);
    // Relaunch sets up the device without starting the game, which leaves room to check the
    // delivery and to set the opening notification before LaunchGame looks at it.
    Relaunch();
    ASSERT_EQ(Device().StatusOf(9), platform::NotificationStatus::Delivered);
    Device().openedFrom = Device().Delivered()[0];
    // A table without id 9 keeps this launch from scheduling it again, so the Unknown status below
    // can only mean that it was removed.
    engine::Content::AddFile(NotificationsController::TablePath, "1,Later,Much later,5,0,0,A");

    LaunchGame(*launch);

    EXPECT_THAT(
        TakeLog(engine::LogLevel::Info),
        testing::Contains(HasSubstr("Last Received Notification: 9\n - Notification received: \n - .Channel ID: "
                                    "schedule_channel_id\n - .Title: Soon\n - .Text: Very soon")));
    EXPECT_EQ(Device().StatusOf(9), platform::NotificationStatus::Unknown);
    EXPECT_THAT(ScheduledIds(), ElementsAre(1));
}

}  // namespace
