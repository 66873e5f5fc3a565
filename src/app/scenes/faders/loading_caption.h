#pragma once

#include <string>

namespace Varnel::SceneFader {

/// The caption followed by 0 to 3 dots, one more every 1 / `dotsSpeed` seconds of game time since the launch, cycling.
std::string LoadingCaption(const std::string& caption, float dotsSpeed);

}  // namespace Varnel::SceneFader
