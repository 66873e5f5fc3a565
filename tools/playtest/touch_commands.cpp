// The commands that act as a player's finger does, and read what a player sees.

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/pointer_input.h"
#include "engine/input/text_input.h"
#include "engine/ui/event_system.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

using Phase = engine::PointerInput::Phase;

/// How long `until` waits when the script does not say, in seconds of game time.
constexpr float DefaultPatience = 10;

/// Whether a text on screen contains `wanted`.
bool TextIsVisible(const std::string& wanted) {
    // The match is a case-sensitive substring: "gold" is found in "100 gold" but not in "Gold".
    const std::vector<std::string> texts = ScreenReader::VisibleTexts();
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(wanted) != std::string::npos; });
}

}  // namespace

// Never returns an empty reference: both a missing object and a covered one end in a `Failure`, so
// callers may dereference the result at once.
engine::Ref<engine::Object> Playtest::TappableObject(const std::string& name) const {
    const engine::Ref<engine::Object> object = ScreenReader::FindByName(name);
    if (!object) throw Failure(fmt::format("nothing called \"{}\" is on screen", name));
    if (!ScreenReader::CanTap(*object)) {
        throw Failure(fmt::format("\"{}\" cannot be tapped: a tap at its centre reaches {}", name,
                                  ScreenReader::WhatTakesTheTouch(*object)));
    }
    return object;
}

void Playtest::Until(const Command& command) {
    if (command.words.empty() || command.words.size() > 2) throw Failure("usage: until NAME [SECONDS]");
    const std::string& name = command.words[0];
    const float patience = command.words.size() == 2 ? ParseSeconds(command.words[1]) : DefaultPatience;
    // The wait is counted in frames, not wall-clock time. A patience worth 2 frames gives three
    // checks with two frames run between them; a patience of 0 gives a single check and runs none.
    for (int frames = engine::RoundToInt(patience / FrameTime); frames >= 0; --frames) {
        // A control that is shown but not yet interactable is not ready for the finger.
        if (CanPress(name)) return;
        // The last pass only checks, so the game does not advance past the given patience.
        if (frames > 0) RunFrame();
    }
    throw Failure(fmt::format("\"{}\" could not be tapped within {} s", name, patience));
}

void Playtest::Tap(const Command& command) {
    if (command.words.size() != 1) throw Failure("usage: tap NAME");
    Press(command.words[0], 0);
}

void Playtest::Hold(const Command& command) {
    if (command.words.size() != 2) throw Failure("usage: hold NAME SECONDS");
    Press(command.words[0], ParseSeconds(command.words[1]));
}

void Playtest::Press(const std::string& name, float seconds) {
    // The lookup throws before anything is posted, so a failed press leaves no finger down. The
    // point is kept for the release, which therefore lands where the press did even if the object
    // moves or disappears meanwhile.
    const engine::Vec2 centre = engine::EventSystem::ScreenCenter(*TappableObject(name));
    engine::PointerInput::Post(Phase::Down, centre);
    // The game gets a frame with the finger down before the release is posted, even for a plain
    // tap; a hold's seconds come on top of it.
    RunFrame();
    RunFor(seconds);
    engine::PointerInput::Post(Phase::Up, centre);
    RunFrame();
}

void Playtest::Type(const Command& command) {
    if (command.words.size() < 2) throw Failure("usage: type NAME TEXT");
    // The whole tap, release included, is played before the text is posted, so the control has
    // already reacted to it.
    Press(command.words[0], 0);
    std::string text = command.words[1];
    // Words are joined by one blank, so wider gaps survive only inside a quoted word.
    for (size_t i = 2; i < command.words.size(); ++i) text += " " + command.words[i];
    engine::TextInput::PostText(text);
    RunFrame();
}

// Looks once at the current screen and runs no frame; `See` is the one that waits.
void Playtest::Expect(const Command& command) {
    if (command.words.empty()) throw Failure("usage: expect TEXT");
    std::string wanted = command.words[0];
    for (size_t i = 1; i < command.words.size(); ++i) wanted += " " + command.words[i];
    if (!TextIsVisible(wanted)) throw Failure(fmt::format("no visible text contains \"{}\"", wanted));
}

void Playtest::See(const Command& command) {
    if (command.words.size() != 1 && command.words.size() != 2) throw Failure("usage: see TEXT [SECONDS]");
    // Only the first word is the text, since the second is read as seconds. A text with blanks
    // must be quoted here, unlike in `Expect`.
    const std::string& wanted = command.words[0];
    const float patience = command.words.size() == 2 ? ParseSeconds(command.words[1]) : DefaultPatience;
    // Counts frames as `Until` does; a text that is already visible returns without advancing the
    // game.
    for (int frames = engine::RoundToInt(patience / FrameTime); frames >= 0; --frames) {
        if (TextIsVisible(wanted)) return;
        if (frames > 0) RunFrame();
    }
    throw Failure(fmt::format("no visible text contained \"{}\" within {} s", wanted, patience));
}

}  // namespace playtest
