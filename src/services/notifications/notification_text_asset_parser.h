#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/notifications/notification_data.h"

namespace Varnel::Features::Notifications {

/// The rows of each category, the categories in the order of their first row.
using NotificationTable = std::vector<std::pair<std::string, std::vector<NotificationData>>>;

/// Reads the notifications table: a line for each notification, lines ending in carriage returns, and in each the
/// fields id, title, body, hours, minutes, seconds and category, separated by commas, with no quoting.
class NotificationTextAssetParser {
public:
    static constexpr char lineSeperator = '\r';
    static constexpr char fieldSeperator = ',';

    /// A line with fewer than seven fields, such as an empty one, is logged and left out. A line feed after a carriage
    /// return begins the next line's id, where it is skipped as white space.
    static NotificationTable Parse(std::string_view input);

    /// A signed decimal number with white space around it; anything else gives 0.
    static int ReadInteger(std::string_view field);
};

}  // namespace Varnel::Features::Notifications
