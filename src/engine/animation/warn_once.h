#pragma once

#include <string>

namespace engine {

/// Logs a warning the first time this launch that the key comes up, so that a fault in content shared by many copies
/// is told once.
void WarnOnce(const std::string& key, const std::string& message);

}  // namespace engine
