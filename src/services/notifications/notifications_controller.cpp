/*
 * Builds the platform's provider at launch, clears what earlier launches scheduled and schedules
 * afresh from the table. The provider lives in launch state and is reached through one accessor,
 * so Initialize has to run before ScheduleDailyNotifications, which uses it unchecked once a table
 * has rows.
 */
#include "services/notifications/notifications_controller.h"

#include "engine/content/content.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/notifications/android_notifications_provider.h"
#include "services/notifications/notification_text_asset_parser.h"

namespace Varnel::Features::Notifications {

std::unique_ptr<INotificationsProvider>& NotificationsController::notificationsProvider() {
    struct Holder {
        std::unique_ptr<INotificationsProvider> provider;
    };
    return engine::LaunchState<Holder>().provider;
}

void NotificationsController::Initialize() {
    notificationsProvider() = std::make_unique<AndroidNotificationsProvider>();
    notificationsProvider()->Init();
    // Cancelling comes before scheduling, or it would remove the new notifications along with the
    // old.
    notificationsProvider()->CancelAllScheduledNotifications();
    ScheduleDailyNotifications();
}

void NotificationsController::ScheduleDailyNotifications() {
    if (!engine::Content::Exists(TablePath)) {
        engine::Log::Error("Notifications: there is no table {}, so nothing is scheduled", TablePath);
        return;
    }
    for (const auto& [category, rows] : NotificationTextAssetParser::Parse(engine::Content::ReadText(TablePath))) {
        // Off the game's own stream, so that a seed plays the same battles whatever the table holds.
        const int pick = engine::CosmeticRandom().Range(0, static_cast<int>(rows.size()));
        // The parser creates a category only together with its first row, so rows is never empty
        // here. A table with three categories schedules three notifications.
        notificationsProvider()->ScheduleNotification(rows[pick]);
    }
}

}  // namespace Varnel::Features::Notifications
