#pragma once

#include <memory>

#include "engine/core/launch_state.h"

namespace platform {

/// Holds this launch's implementation of a platform interface. Until the program installs one, the interface's own
/// `MakeLocal()` supplies a stand-in that needs no device.
template <class Interface>
class Service {
public:
    static Interface& Get() {
        std::unique_ptr<Interface>& slot = Slot();
        if (!slot) slot = Interface::MakeLocal();
        return *slot;
    }

    static void Install(std::unique_ptr<Interface> implementation) { Slot() = std::move(implementation); }

private:
    struct Holder {
        std::unique_ptr<Interface> implementation;
    };
    static std::unique_ptr<Interface>& Slot() { return engine::LaunchState<Holder>().implementation; }
};

}  // namespace platform
