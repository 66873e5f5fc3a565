/*
 * Packs an event's own values, together with the device and attribution facts held by
 * CorvaskManager, into one JSON text and passes it to the publisher's library. SendEvent filters
 * and fills the envelope, ToJson serialises it, and SendEventToLibrary makes the call. No state is
 * kept here: the facts are read afresh for each event, so an event carries what the manager holds
 * when it is sent.
 */
#include "publisher_sdk/core/corvask_platform_manager.h"

#include "platform/service.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/json_reading.h"

namespace CorvaskSpace {

std::string CorvaskSendEventJson::ToJson() const {
    // The ordered Json type keeps the keys as listed, where nlohmann's default type would sort
    // them. The keys are spelled out by hand, so renaming a field does not change what the library
    // receives.
    const Json envelope = {{"level", level},
                           {"stage", stage},
                           {"context", context},
                           {"app_ver", app_ver},
                           {"device", device},
                           {"device_id", device_id},
                           {"device_idfa", device_idfa},
                           {"device_os", device_os},
                           {"source", source},
                           {"campaign", campaign},
                           {"creative", creative},
                           {"tracker", tracker},
                           {"external_device_id", external_device_id},
                           {"source_app_id", source_app_id},
                           {"placement", placement},
                           {"ad_network", ad_network},
                           {"network_placement_id", network_placement_id},
                           {"revenue", revenue},
                           {"install_store", install_store},
                           {"batch_mode", batch_mode}};
    // Compact output on one line. The replace handler swaps invalid UTF-8 for the Unicode
    // replacement character; the default handler would throw on, say, a context cut in the middle
    // of a multi-byte character.
    return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Looked up on every call, so no reference to the service is held between events.
platform::PublisherLibrary& CorvaskPlatformManager::Library() {
    return platform::Service<platform::PublisherLibrary>::Get();
}

void CorvaskPlatformManager::SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                                       const std::string& fps, const std::string& placement,
                                       const std::string& adNetwork, const std::string& networkPlacementID,
                                       double revenue, bool batchMode) {
    const CorvaskManager::State& manager = CorvaskManager::Statics();
    if (!manager.initialized || eventName.empty()) return;
    // Designated initialisers must follow the order of the struct's fields, so moving a field
    // there means moving its line here. For the revenue, 0.02 and -0.5 pass unchanged, while -1,
    // -3 and NaN become 0 because they fail the comparison.
    const CorvaskSendEventJson envelope{.level = level,
                                        .stage = stage,
                                        .context = context,
                                        .app_ver = manager.appVersion,
                                        .device = manager.device,
                                        .device_id = manager.deviceId,
                                        .device_idfa = manager.deviceIDFA,
                                        .device_os = manager.deviceOS,
                                        .source = manager.source,
                                        .campaign = manager.campaign,
                                        .creative = manager.creative,
                                        .tracker = manager.tracker,
                                        .external_device_id = manager.externalDeviceId,
                                        .source_app_id = manager.sourceAppId,
                                        .placement = placement,
                                        .ad_network = adNetwork,
                                        .network_placement_id = networkPlacementID,
                                        .revenue = revenue > -1 ? revenue : 0,
                                        .install_store = manager.installStore,
                                        .batch_mode = batchMode};
    // The fps text travels beside the JSON as an argument of its own; the envelope has no key for
    // it.
    SendEventToLibrary(eventName, envelope.ToJson(), fps);
}

void CorvaskPlatformManager::SendEventToLibrary(const std::string& eventName, const std::string& sendEventJsonString,
                                                const std::string& fps) {
    Library().SendEvent(eventName, sendEventJsonString, fps);
}

}  // namespace CorvaskSpace
