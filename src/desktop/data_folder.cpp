/*
 * Picks the data folder from `XDG_DATA_HOME`, then `HOME`, then the working directory; an empty
 * variable counts as unset.
 */
#include "desktop/data_folder.h"

#include <cstdlib>

namespace desktop {

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "parapet";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "parapet";
}

}  // namespace desktop
