#pragma once

#include <filesystem>

namespace desktop {

/// Where the game keeps its saves: $XDG_DATA_HOME/parapet, or ~/.local/share/parapet when that is not set.
std::filesystem::path DefaultDataFolder();

}  // namespace desktop
