#pragma once

#include <istream>
#include <string>
#include <vector>

namespace playtest {

/// One line of a playtest script: a command and its words. A quoted word may hold blanks.
struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> words;
    std::string text;  ///< The line as written, for messages.
};

/// Reads a script. Blank lines and lines that start with '#' are skipped. Throws `std::invalid_argument` with the line
/// number for a quote that is not closed.
std::vector<Command> ReadScript(std::istream& input);

}  // namespace playtest
