// The table of notification texts: every row it gives is described for the log and timed from now, as scheduling it
// does.

#include "engine/core/clock.h"
#include "fuzz_launch.h"
#include "services/notifications/notification_text_asset_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Varnel::Features::Notifications;
    FuzzLaunch launch;
    launch.Start();
    for (const auto& [category, rows] : NotificationTextAssetParser::Parse(InputText(data, size))) {
        Require(!rows.empty(), "a category has rows");
        for (const NotificationData& row : rows) {
            Require(row.category == category, "a row is in its own category");
            (void)row.ToString();
            (void)(engine::Clock::UtcNow() + row.Delay());
        }
    }
    return 0;
}
