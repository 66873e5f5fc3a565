/*
 * Passes notifications to the device service and clears those already delivered. Init registers
 * the channel that later schedules name, clears the notification the game was opened from, then
 * subscribes to arrivals. Both clearing paths end in CancelDeliveredNotification, which asks for
 * the status first.
 */
#include "services/notifications/android_notifications_provider.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/notifications.h"
#include "platform/service.h"

namespace Varnel::Features::Notifications {
namespace {

platform::Notifications& Device() {
    return platform::Service<platform::Notifications>::Get();
}

}  // namespace

void AndroidNotificationsProvider::Init() {
    // The channel comes first, since ScheduleNotification refers to it by id and Android drops
    // notifications whose channel does not exist.
    SetChannel();
    RemoveNotificationFromStatusBar();
    // The handler needs no instance, as the cancelling is static; `*this` is passed as the tracked
    // subscriber.
    Device().OnReceived.Subscribe(
        *this, [](const platform::Notification& received) { CancelDeliveredNotification(received.id); });
}

void AndroidNotificationsProvider::SetChannel() {
    Device().RegisterChannel({.id = SCHEDULE_CHANNEL_ID,
                              .name = "Default Channel",
                              .description = "Generic notifications",
                              .importance = 3,
                              .lockScreenVisibility = 0});
}

void AndroidNotificationsProvider::RemoveNotificationFromStatusBar() {
    const std::optional<platform::Notification> opened = Device().OpenedFrom();
    // Empty when the game was not opened from a notification, and then there is nothing to clear.
    if (!opened) return;
    engine::Log::Info(
        "Last Received Notification: {}\n - Notification received: \n - .Channel ID: {}\n - .Title: {}\n - .Text: {}",
        opened->id, opened->channel, opened->title, opened->text);
    CancelDeliveredNotification(opened->id);
}

void AndroidNotificationsProvider::CancelDeliveredNotification(int notificationId) {
    // The status check keeps this from cancelling a notification that is still waiting to fire
    // under the same id.
    if (Device().StatusOf(notificationId) == platform::NotificationStatus::Delivered) Device().Cancel(notificationId);
}

void AndroidNotificationsProvider::ScheduleNotification(const NotificationData& notificationData) {
    // The fire time is counted from this call: a row of 1 hour and 30 minutes fires 5400 seconds
    // from now. Negative table values give a time in the past.
    Device().Schedule({.id = notificationData.id,
                       .channel = SCHEDULE_CHANNEL_ID,
                       .title = notificationData.title,
                       .text = notificationData.body,
                       .fireTime = engine::Clock::UtcNow() + notificationData.Delay()});
    engine::Log::Info("{}", notificationData.ToString());
}

void AndroidNotificationsProvider::CancelAllScheduledNotifications() {
    Device().CancelAllScheduled();
}

}  // namespace Varnel::Features::Notifications
