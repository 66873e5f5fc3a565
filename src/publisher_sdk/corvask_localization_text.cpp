/*
 * Puts the localised text for a key on a UI text, through three functions that the UI toolkit
 * installs with SetTextAccess. The functions are shared by all these components for the launch,
 * while each component remembers the UI text it found. UpdateText looks the key up, falls back to
 * the text already shown, applies the letter case and writes the result.
 */
#include "publisher_sdk/corvask_localization_text.h"

#include <algorithm>

#include "publisher_sdk/corvask_localization.h"

namespace CorvaskSpace {

CONTENT_TYPE(CorvaskLocalizationText);

namespace {

CorvaskLocalizationText::TextAccess& Access() {
    return engine::LaunchState<CorvaskLocalizationText::TextAccess>();
}

// Letter case of the Latin letters; other scripts are left as they are.
std::string Transformed(std::string text, TextTransformation transformation) {
    if (transformation == TextTransformation::AsIs) return text;
    const bool upper = transformation == TextTransformation::ToUpper;
    // The unsigned char matters: std::toupper and std::tolower are undefined for negative values,
    // which bytes above 127 become where char is signed.
    std::ranges::transform(text, text.begin(), [upper](unsigned char c) {
        return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    });
    return text;
}

}  // namespace

void CorvaskLocalizationText::SetTextAccess(TextAccess access) {
    Access() = std::move(access);
}

void CorvaskLocalizationText::Fields(engine::FieldList& fields) {
    fields.Required("key", key);
    fields.Optional("textTransformation", textTransformation);
}

void CorvaskLocalizationText::UpdateText() {
    const TextAccess& access = Access();
    // A reference that is already set is kept, so the search runs only while there is none.
    if (!textComponent && access.find) textComponent = access.find(GetObject());
    if (!textComponent || !access.get || !access.set) {
        engine::Log::Error("No Text component attached!!");
        return;
    }
    std::string text = CorvaskLocalization::GetLocalizedText(key);
    // The flag belongs to the lookup just made, so it must be read before another one. The
    // fallback text gets the letter case too: "Play" under ToUpper is written back as "PLAY".
    if (CorvaskLocalization::Statics().keyNotFound) text = access.get(*textComponent);
    access.set(*textComponent, Transformed(std::move(text), textTransformation));
}

}  // namespace CorvaskSpace
