#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace platform {

/// A kind of notification that the player can silence on its own.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  ///< 3 is the system's default.
    bool showsBadge = false;
    bool enablesLights = false;
    bool enablesVibration = false;
    bool bypassesDoNotDisturb = false;
    int lockScreenVisibility = 0;  ///< 0 keeps its text off the lock screen.
};

/// A notification as the system shows it.
struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
};

/// What the system knows of a notification, by its identifier.
enum class NotificationStatus {
    Unknown = 0,
    Scheduled = 1,
    Delivered = 2,  ///< It is in the status bar.
};

/// The system's local notifications: those that the game schedules for itself, with no server.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Shows it once at its fire time, replacing one with the same identifier.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual NotificationStatus StatusOf(int id) = 0;
    /// Unschedules it, or takes it out of the status bar.
    virtual void Cancel(int id) = 0;
    /// The notification that the player tapped to open the game, if one did.
    virtual std::optional<Notification> OpenedFrom() = 0;

    /// A notification that fell due while the game runs, on the main thread.
    engine::Event<const Notification&> OnReceived;

    /// Keeps the schedule in the data folder, and delivers what falls due while the game runs.
    static std::unique_ptr<Notifications> MakeLocal();
};

}  // namespace platform
