/*
 * Converts the SDK's saved record to JSON text and back. ToJson writes every field; FromJson
 * starts from the defaults and overwrites those the text supplies, so a record lacking some keys
 * still loads. Both list the keys by hand and the two lists must agree: a key renamed on one side
 * only reads back as its default, with no error.
 */
#include "publisher_sdk/core/corvask_saved_settings.h"

#include "publisher_sdk/core/json_reading.h"

namespace CorvaskSpace {

std::string CorvaskSavedSettings::ToJson() const {
    const Json record = {{"deviceId", deviceId},
                         {"source", source},
                         {"campaign", campaign},
                         {"creative", creative},
                         {"tracker", tracker},
                         {"externalDeviceId", externalDeviceId},
                         {"sourceAppId", sourceAppId},
                         {"offlineTime", offlineTime},
                         {"level", level},
                         {"stage", stage},
                         {"trackingPopupShown", trackingPopupShown},
                         {"registeredSKAD", registeredSKAD},
                         {"noads", noads}};
    // Invalid UTF-8 is replaced rather than thrown on, so one bad string cannot stop the whole
    // record from being saved.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<CorvaskSavedSettings> CorvaskSavedSettings::FromJson(const std::string& text) {
    // Malformed text, an empty one included, throws here; a list or a number parses and is then
    // refused by RequireObject.
    const Json parsed = Json::parse(text);
    if (parsed.is_null()) return std::nullopt;
    RequireObject(parsed);
    CorvaskSavedSettings settings;
    // ReadField logs a value of the wrong type and moves on: a record with level 7 and the text
    // "x" as its stage loads as level 7, stage 0.
    ReadField(parsed, "deviceId", settings.deviceId);
    ReadField(parsed, "source", settings.source);
    ReadField(parsed, "campaign", settings.campaign);
    ReadField(parsed, "creative", settings.creative);
    ReadField(parsed, "tracker", settings.tracker);
    ReadField(parsed, "externalDeviceId", settings.externalDeviceId);
    ReadField(parsed, "sourceAppId", settings.sourceAppId);
    ReadField(parsed, "offlineTime", settings.offlineTime);
    ReadField(parsed, "level", settings.level);
    ReadField(parsed, "stage", settings.stage);
    ReadField(parsed, "trackingPopupShown", settings.trackingPopupShown);
    ReadField(parsed, "registeredSKAD", settings.registeredSKAD);
    ReadField(parsed, "noads", settings.noads);
    return settings;
}

}  // namespace CorvaskSpace
