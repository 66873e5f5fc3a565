/*
 * Runs a text field from the per-frame update: it compares the focus with that of the last frame,
 * applies the typed entries, raises the events and refreshes the text, caret and placeholder. The
 * focus itself lives in EventSystem as the selected object; wasFocused only remembers it, so that
 * gaining and losing it are noticed once.
 */
#include "engine/ui/input_field.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/input/text_input.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

constexpr double BlinkPeriod = 1;  ///< Seconds of real time, half of them with the caret shown.

size_t CountCharacters(std::string_view utf8) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx; counting the others counts code points,
    // so a two-byte letter is 1.
    return static_cast<size_t>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

void InputField::Fields(FieldList& fields) {
    Selectable::Fields(fields);
    fields.Optional("textComponent", textComponent);
    fields.Optional("placeholder", placeholder);
    fields.Optional("text", text);
    fields.Optional("characterLimit", characterLimit, AtLeast(0));
}

void InputField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    OnValueChanged.Raise(text);
}

bool InputField::IsFocused() const {
    return EventSystem::Selected() == Ref<Object>(GetObject()) && IsInteractable();
}

// Appends whole code points and checks the limit before each, so text that is too long is cut
// between characters and never inside one.
void InputField::Type(std::string_view typed) {
    for (size_t at = 0; at < typed.size();) {
        size_t length = 1;
        while (at + length < typed.size() && (typed[at + length] & 0xc0) == 0x80) ++length;
        if (characterLimit > 0 && CountCharacters(text) >= static_cast<size_t>(characterLimit)) break;
        text.append(typed.substr(at, length));
        at += length;
    }
}

void InputField::EraseLast() {
    while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void InputField::OnUpdate() {
    const bool focused = IsFocused();
    // Restarting the blink here shows the caret at once.
    if (focused && !wasFocused) focusTime = Clock::RealTime();
    if (focused) {
        // Comparing across the whole frame raises one event for many entries, and none when a
        // letter is typed and erased again.
        const std::string before = text;
        for (const TextInput::Entry& entry : TextInput::ThisFrame()) {
            if (entry.key == TextInput::Key::Backspace) EraseLast();
            if (entry.key == TextInput::Key::Enter) EventSystem::SetSelected({});
            Type(entry.text);
        }
        if (text != before) OnValueChanged.Raise(text);
    }
    // Asked again because Enter or a value handler may have moved the focus during this update.
    const bool stillFocused = focused && IsFocused();
    if (wasFocused && !stillFocused) OnEndEdit.Raise(text);
    if (wasFocused != stillFocused) TextInput::SetWanted(stillFocused);
    wasFocused = stillFocused;
    Show(stillFocused);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Exchanging the flag turns text input off only if this field had the focus.
    if (std::exchange(wasFocused, false)) TextInput::SetWanted(false);
    Show(false);
}

void InputField::Show(bool focused) {
    if (textComponent) {
        textComponent->SetText(text);
        const bool blinkOn = std::fmod(Clock::RealTime() - focusTime, BlinkPeriod) < BlinkPeriod / 2;
        textComponent->SetCaretVisible(focused && blinkOn);
    }
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
}

CONTENT_TYPE(InputField);

}  // namespace engine
