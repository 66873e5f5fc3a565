/*
 * Passes a non-empty address to SDL; a failure is logged and not reported to the caller.
 */
#include "desktop/platform/system_links.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace desktop {

void SystemLinks::Open(const std::string& address) {
    if (address.empty()) return;
    if (SDL_OpenURL(address.c_str()) != 0) engine::Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace desktop
