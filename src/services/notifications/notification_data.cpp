#include "services/notifications/notification_data.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace Varnel::Features::Notifications {

std::chrono::seconds NotificationData::Delay() const {
    // The table may hold any int, but the clock counts nanoseconds and overflows some 292 years from 1970; a century
    // either way keeps the fire time within it.
    constexpr std::chrono::seconds limit = std::chrono::years(100);
    const std::chrono::seconds delay =
        std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    return std::clamp(delay, -limit, limit);
}

std::string NotificationData::ToString() const {
    const std::time_t fireTime = std::chrono::system_clock::to_time_t(engine::Clock::UtcNow() + Delay());
    std::tm local{};
    localtime_r(&fireTime, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return fmt::format("Scheduled Notification: Id: {}\n Title: {}\n Body: {}\n FireTime: {}\n Category: {}", id, title,
                       body, text, category);
}

}  // namespace Varnel::Features::Notifications
