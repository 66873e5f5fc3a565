/*
 * Supplies the local haptics, which record what is played instead of vibrating.
 */
#include "platform/local/silent_haptics.h"

namespace platform {

std::unique_ptr<Haptics> Haptics::MakeLocal() {
    return std::make_unique<SilentHaptics>();
}

}  // namespace platform
