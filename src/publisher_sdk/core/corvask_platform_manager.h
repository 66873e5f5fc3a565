#pragma once

#include <string>

#include "platform/publisher_library.h"

namespace CorvaskSpace {

/// The event envelope: every field of the event with the device and attribution facts of this moment.
struct CorvaskSendEventJson {
    int level = 0;
    int stage = 0;
    std::string context;
    std::string app_ver;
    std::string device;
    std::string device_id;
    std::string device_idfa;
    std::string device_os;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string external_device_id;
    std::string source_app_id;
    std::string placement;
    std::string ad_network;
    std::string network_placement_id;
    double revenue = 0;
    std::string install_store;
    bool batch_mode = false;

    /// Every key, in this order.
    std::string ToJson() const;
};

/// The door to the publisher's library, through which every analytics event leaves.
class CorvaskPlatformManager {
public:
    static platform::PublisherLibrary& Library();

    /// Wraps the event in its envelope and hands it over. Dropped, silently, before the SDK is initialised or when
    /// the name is empty. A revenue of -1 or less counts as none.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                          const std::string& fps, const std::string& placement, const std::string& adNetwork,
                          const std::string& networkPlacementID, double revenue, bool batchMode);
    static void SendEventToLibrary(const std::string& eventName, const std::string& sendEventJsonString,
                                   const std::string& fps);
};

}  // namespace CorvaskSpace
