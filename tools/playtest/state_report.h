#pragma once

#include <string>

namespace playtest {

/// One line of JSON that tells what the running game holds.
std::string StateReport();

}  // namespace playtest
