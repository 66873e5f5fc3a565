#pragma once

#include <chrono>
#include <string>

namespace Varnel::Features::Notifications {

/// One line of the notifications table: what to show, and how long after the launch.
struct NotificationData {
    int id = 0;
    std::string title;
    std::string body;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::string category;

    /// The time from the launch to the notification, at most a century either way.
    std::chrono::seconds Delay() const;
    /// Its description for the log, with the fire time counted from now in local time.
    std::string ToString() const;
};

}  // namespace Varnel::Features::Notifications
