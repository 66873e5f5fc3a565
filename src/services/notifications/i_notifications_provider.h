#pragma once

#include "services/notifications/notification_data.h"

namespace Varnel::Features::Notifications {

/// The platform's side of the notifications.
class INotificationsProvider {
public:
    virtual ~INotificationsProvider() = default;
    virtual void Init() = 0;
    /// Fires once, the row's delay after now.
    virtual void ScheduleNotification(const NotificationData& notificationData) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Varnel::Features::Notifications
