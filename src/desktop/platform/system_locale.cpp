/*
 * Asks SDL for the preferred languages and takes the first, falling back to the local device when
 * there is none.
 */
#include "desktop/platform/system_locale.h"

#include <SDL.h>

#include "platform/local/local_device.h"

namespace desktop {

SystemLocale::SystemLocale() : local(platform::DeviceInfo::MakeLocal()) {}

std::string SystemLocale::LanguageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return local->LanguageCode();
    std::string code;
    if (locales[0].language) {
        // Copied into the string, because the list is freed before returning. For Chinese with
        // country TW, the lookup below receives "zh_TW".
        code = locales[0].language;
        // Chinese names its script by country, as the local stand-in does.
        if (code == "zh" && locales[0].country)
            code = platform::LocalDevice::LanguageOfLocale("zh_" + std::string(locales[0].country));
    }
    SDL_free(locales);
    return code.empty() ? local->LanguageCode() : code;
}

}  // namespace desktop
