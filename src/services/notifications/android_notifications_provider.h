#pragma once

#include "engine/core/lifetime.h"
#include "services/notifications/i_notifications_provider.h"

namespace Varnel::Features::Notifications {

/// Schedules the rows on the device's one channel for them, and clears the status bar of a notification that the
/// player has already seen: the one that opened the game, and those that arrive while it runs.
class AndroidNotificationsProvider final : public INotificationsProvider, public engine::Tracked {
public:
    static constexpr const char* SCHEDULE_CHANNEL_ID = "schedule_channel_id";

    void Init() override;
    void ScheduleNotification(const NotificationData& notificationData) override;
    void CancelAllScheduledNotifications() override;

    /// Takes it out of the status bar, when the device says it is there.
    static void CancelDeliveredNotification(int notificationId);

private:
    static void SetChannel();
    static void RemoveNotificationFromStatusBar();
};

}  // namespace Varnel::Features::Notifications
