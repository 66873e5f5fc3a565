/*
 * Keeps a schedule of notifications in two lists, scheduled and delivered, and writes both to a
 * JSON file whenever either changes. The constructor reads the file and settles what is overdue,
 * then checks the schedule at the start of each frame. `TakeDue` moves entries from one list to
 * the other, and `DeliverDue` saves the result before it tells the game. An unreadable file costs
 * the schedule but does not stop the launch.
 */
#include "platform/local/saved_notifications.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Notification& notification) {
    // Fractions of a second are dropped, so a notification read back from the file may fall due up
    // to a second earlier than it was scheduled.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch());
    return {{"id", notification.id},
            {"channel", notification.channel},
            {"title", notification.title},
            {"text", notification.text},
            {"fireTime", seconds.count()}};
}

/// A member that holds a whole number from `least` to `most`; throws for anything else.
int64_t WholeNumber(const Json& json, const char* key, int64_t least, int64_t most) {
    const Json& value = json.at(key);
    bool within = false;
    // The parser stores whole numbers from 0 up as unsigned and negative ones as signed. The
    // unsigned case comes first because `is_number_integer` is true for both, and a value too big
    // for `int64_t` must be compared before it is converted. This branch does not look at `least`,
    // which is negative for both callers. A fraction such as 3.5 or a quoted number matches
    // neither branch and throws.
    if (value.is_number_unsigned()) {
        within = value.get<uint64_t>() <= static_cast<uint64_t>(most);
    } else if (value.is_number_integer()) {
        within = value.get<int64_t>() >= least && value.get<int64_t>() <= most;
    }
    if (!within) throw std::out_of_range(fmt::format("\"{}\" is not a whole number from {} to {}", key, least, most));
    return value.get<int64_t>();
}

Notification FromJson(const Json& json) {
    // The clock counts in nanoseconds, which holds about 292 years either side of 1970.
    const int64_t latest = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::time_point::max())
                               .time_since_epoch()
                               .count();
    Notification notification;
    notification.id = static_cast<int>(WholeNumber(json, "id", INT32_MIN, INT32_MAX));
    notification.channel = json.at("channel").get<std::string>();
    notification.title = json.at("title").get<std::string>();
    notification.text = json.at("text").get<std::string>();
    // The conversion multiplies by a billion. The limit is 9,223,372,036 seconds, and a larger
    // count would overflow the clock's 64 bits.
    notification.fireTime =
        std::chrono::system_clock::time_point(std::chrono::seconds(WholeNumber(json, "fireTime", -latest, latest)));
    return notification;
}

std::vector<Notification> ListFrom(const Json& document, const char* key) {
    std::vector<Notification> list;
    // A missing list counts as empty, but one bad entry throws and makes `Load` drop both lists.
    if (!document.contains(key)) return list;
    for (const Json& entry : document.at(key)) list.push_back(FromJson(entry));
    return list;
}

void EraseId(std::vector<Notification>& list, int id) {
    std::erase_if(list, [id](const Notification& notification) { return notification.id == id; });
}

bool Holds(const std::vector<Notification>& list, int id) {
    return std::ranges::any_of(list, [id](const Notification& notification) { return notification.id == id; });
}

}  // namespace

std::unique_ptr<Notifications> Notifications::MakeLocal() {
    return std::make_unique<SavedNotifications>();
}

SavedNotifications::SavedNotifications() {
    Load();
    // The game was closed when these fell due: they wait in the status bar, and nothing received them.
    if (!TakeDue().empty()) Store();
    engine::App().OnFrameBegin.Subscribe(polling, [this] { DeliverDue(); });
}

void SavedNotifications::Load() {
    // Without a data folder nothing is read or written, and the schedule lives in memory only.
    if (engine::App().dataFolder.empty()) return;
    const engine::FileContents file = engine::Files::Read(engine::Files::InDataFolder(FileName));
    if (!file.IsRead()) return;
    try {
        const Json document = Json::parse(file.bytes);
        scheduled = ListFrom(document, "scheduled");
        delivered = ListFrom(document, "delivered");
    } catch (const std::exception& error) {
        engine::Log::Warning("The notifications' schedule cannot be read, and starts empty: {}", error.what());
        // `scheduled` may already be filled when reading `delivered` fails, so both are cleared
        // rather than keeping half a file.
        scheduled.clear();
        delivered.clear();
    }
}

void SavedNotifications::Store() const {
    if (engine::App().dataFolder.empty()) return;
    // Both lists start as arrays, so an empty one is written as [] and not left out.
    Json document = {{"scheduled", Json::array()}, {"delivered", Json::array()}};
    for (const Notification& notification : scheduled) document["scheduled"].push_back(ToJson(notification));
    for (const Notification& notification : delivered) document["delivered"].push_back(ToJson(notification));
    const engine::Result written = engine::Files::Write(engine::Files::InDataFolder(FileName), document.dump(2));
    if (!written) engine::Log::Warning("The notifications' schedule was not kept: {}", written.error);
}

void SavedNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering a known identifier replaces its channel and moves it to the end. Channels are
    // not written to the file.
    std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(channel);
}

void SavedNotifications::Schedule(const Notification& notification) {
    // The identifier leaves both lists first, so scheduling 7 again replaces the waiting one, and
    // a delivered 7 reads as scheduled again.
    EraseId(scheduled, notification.id);
    EraseId(delivered, notification.id);
    scheduled.push_back(notification);
    Store();
}

void SavedNotifications::CancelAllScheduled() {
    // Delivered entries stay, and `StatusOf` still reports them; `Cancel` removes an identifier
    // from both lists.
    scheduled.clear();
    Store();
}

NotificationStatus SavedNotifications::StatusOf(int id) {
    if (Holds(delivered, id)) return NotificationStatus::Delivered;
    if (Holds(scheduled, id)) return NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void SavedNotifications::Cancel(int id) {
    EraseId(scheduled, id);
    EraseId(delivered, id);
    Store();
}

std::vector<Notification> SavedNotifications::TakeDue() {
    const engine::Clock::UtcTime now = engine::Clock::UtcNow();
    std::vector<Notification> due;
    std::erase_if(scheduled, [&](const Notification& notification) {
        // A fire time equal to now is already due.
        if (notification.fireTime > now) return false;
        due.push_back(notification);
        return true;
    });
    delivered.insert(delivered.end(), due.begin(), due.end());
    return due;
}

void SavedNotifications::DeliverDue() {
    const std::vector<Notification> due = TakeDue();
    if (due.empty()) return;
    // Saved before the handlers run, so the file already lists these as delivered. Handlers may
    // call `Schedule` or `Cancel`, as the loop walks its own copy.
    Store();
    for (const Notification& notification : due) {
        engine::Log::Info("Notification: {}: {}", notification.title, notification.text);
        OnReceived.Raise(notification);
    }
}

}  // namespace platform
