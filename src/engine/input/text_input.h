#pragma once

#include <span>
#include <string>

namespace engine {

/// Typed text as the platform reports it, already composed into characters. The window and the playtest tool post
/// what is typed between frames; the frame takes it in at its start, and a focused input field reads it.
class TextInput {
public:
    enum class Key { None, Backspace, Enter };

    /// Either a piece of text or one editing key.
    struct Entry {
        std::string text;
        Key key = Key::None;
    };

    static void PostText(std::string utf8);
    static void PostKey(Key key);
    /// This frame's entries, in the order they were typed.
    static std::span<const Entry> ThisFrame();

    /// Whether something wants typed text now, so that a phone shows its keyboard.
    static bool IsWanted();
    static void SetWanted(bool wanted);
};

}  // namespace engine
