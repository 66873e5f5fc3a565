/*
 * Turns script text into commands, skipping blank lines and those that start with '#'.
 * `SplitWords` cuts up each line, and `ReadScript` takes the first word as the command's name and
 * the rest as its arguments.
 */
#include "playtest/script.h"

#include <stdexcept>

#include <fmt/format.h>

namespace playtest {
namespace {

std::vector<std::string> SplitWords(const std::string& text, int line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string::npos) return words;
        // A quote counts only at the start of a word: `tap "Play Now"` gives `tap` and `Play Now`.
        if (text[at] == '"') {
            const size_t end = text.find('"', at + 1);
            if (end == std::string::npos) throw std::invalid_argument(fmt::format("line {}: unclosed quote", line));
            words.push_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            // The last word has no blank after it, so its end is the end of the text.
            const size_t end = std::min(text.find_first_of(" \t", at), text.size());
            words.push_back(text.substr(at, end - at));
            at = end;
        }
    }
}

}  // namespace

std::vector<Command> ReadScript(std::istream& input) {
    std::vector<Command> commands;
    std::string text;
    // Skipped lines are counted too, so reported numbers match the script.
    for (int line = 1; std::getline(input, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::vector<std::string> words = SplitWords(text, line);
        if (words.empty() || words.front().starts_with('#')) continue;
        Command& command = commands.emplace_back(Command{line, words.front(), {}, text});
        command.words.assign(words.begin() + 1, words.end());
    }
    return commands;
}

}  // namespace playtest
