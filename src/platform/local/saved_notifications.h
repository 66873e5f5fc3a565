#pragma once

#include <optional>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/notifications.h"

namespace platform {

/// Local notifications on a machine without a status bar. The schedule is kept in "notifications.json" in the data
/// folder, so that it outlasts the launch. What falls due while the game runs is delivered at the start of the next
/// frame: logged, raised as received and kept as delivered. What fell due while the game was closed counts as
/// delivered when it starts. Tests steer it through its public fields.
class SavedNotifications final : public Notifications {
public:
    static constexpr std::string_view FileName = "notifications.json";

    SavedNotifications();

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAllScheduled() override;
    NotificationStatus StatusOf(int id) override;
    void Cancel(int id) override;
    std::optional<Notification> OpenedFrom() override { return openedFrom; }

    /// Delivers what is due by now.
    void DeliverDue();

    const std::vector<Notification>& Scheduled() const { return scheduled; }
    const std::vector<Notification>& Delivered() const { return delivered; }

    std::vector<NotificationChannel> channels;
    /// As if the player had opened the game from this notification.
    std::optional<Notification> openedFrom;

private:
    void Load();
    void Store() const;
    /// Moves what is due to the delivered list, and returns it.
    std::vector<Notification> TakeDue();

    std::vector<Notification> scheduled;
    std::vector<Notification> delivered;
    engine::LifetimeScope polling;
};

}  // namespace platform
