// The saved schedule of local notifications, read by the local notification service of a launch on a data folder
// that holds it. Whatever it reads, a second service on the same folder reads too: nothing is lost or made up on the
// way through the file it writes back.

#include <algorithm>
#include <tuple>

#include "fuzz_launch.h"
#include "platform/local/saved_notifications.h"

namespace {

using platform::Notification;

auto Key(const Notification& n) {
    return std::tie(n.id, n.channel, n.title, n.text, n.fireTime);
}

/// Every notification the service knows of, scheduled or delivered, in an order of their own.
std::vector<Notification> Known(const platform::SavedNotifications& service) {
    std::vector<Notification> known = service.Scheduled();
    known.insert(known.end(), service.Delivered().begin(), service.Delivered().end());
    std::ranges::sort(known, [](const Notification& a, const Notification& b) { return Key(a) < Key(b); });
    return known;
}

bool Same(const std::vector<Notification>& a, const std::vector<Notification>& b) {
    return std::ranges::equal(a, b, [](const Notification& x, const Notification& y) { return Key(x) == Key(y); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzLaunch launch;
    FuzzLaunch::WriteFile(platform::SavedNotifications::FileName, InputText(data, size));
    launch.Start();
    std::vector<Notification> first;
    {
        platform::SavedNotifications service;
        first = Known(service);
        for (const Notification& notification : first) {
            Require(service.StatusOf(notification.id) != platform::NotificationStatus::Unknown, "a read id is known");
        }
    }
    platform::SavedNotifications again;
    Require(Same(Known(again), first), "the schedule reads back as it was");
    return 0;
}
