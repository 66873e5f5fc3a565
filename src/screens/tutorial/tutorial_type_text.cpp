/*
 * Splits a label's text into UTF-8 characters, empties the label and appends one character at each
 * tick of a repeating routine. The split comes before the clearing, since the label is the source
 * of the text. The callback owns the characters, so they outlast the call that started the typing.
 */
#include "screens/tutorial/tutorial_type_text.h"

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "helpers/routines/coroutine_template.h"

namespace Varnel::UI {
namespace {

/// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(const std::string& utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // Continuation bytes have the top bits 10. In "é", bytes C3 A9, the first starts a
        // character and the second joins it.
        const bool continues = (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
        // A continuation byte at the very start has no character to join and becomes an entry of
        // its own.
        if (continues && !characters.empty()) {
            characters.back() += byte;
        } else {
            characters.emplace_back(1, byte);
        }
    }
    return characters;
}

}  // namespace

void Tutorial_TypeText::Fields(engine::FieldList& fields) {
    fields.Required("text", text);
    fields.Required("time", time, engine::AtLeast(0));
    fields.Optional("timeType", timeType);
}

void Tutorial_TypeText::Play() {
    TutorialItem::Play();
    std::vector<std::string> characters = Characters(text->GetText());
    text->SetText("");
    const int count = static_cast<int>(characters.size());
    // A full time of 3 seconds over 60 characters gives 0.05 each. The test of `count` avoids
    // dividing by zero for an empty text.
    const float wait = timeType == TimeType::FullTime && count > 0 ? time / static_cast<float>(count) : time;
    Helpers::CoroutineTemplate::RepeatCoroutine(
        *this, count, wait, [typed = text, characters = std::move(characters)](int index) {
            typed->SetText(typed->GetText() + characters[static_cast<size_t>(index)]);
        });
}

CONTENT_TYPE(Tutorial_TypeText);

}  // namespace Varnel::UI
