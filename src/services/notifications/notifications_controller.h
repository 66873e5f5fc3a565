#pragma once

#include <memory>

#include "services/notifications/i_notifications_provider.h"

namespace Varnel::Features::Notifications {

/// Brings players back: each launch replaces the schedule with one notification of each category of the table,
/// chosen at random, at its delay after this launch.
class NotificationsController {
public:
    /// The table's content file.
    static constexpr const char* TablePath = "services/Notifications.txt";

    /// Start-up, after the first scene has loaded.
    static void Initialize();
    /// Schedules one row of each category. A table that is missing is logged, and nothing is scheduled.
    static void ScheduleDailyNotifications();

    static std::unique_ptr<INotificationsProvider>& notificationsProvider();
};

}  // namespace Varnel::Features::Notifications
