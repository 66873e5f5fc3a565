#include "publisher_sdk/localization/corvask_localization_text.h"

#include "engine/ui/text_shaper.h"
#include "publisher_sdk/localization/corvask_localization.h"

namespace CorvaskSpace {

CONTENT_TYPE(CorvaskLocalizationText);

namespace {

engine::LetterCase LetterCaseOf(TextTransformation transformation) {
    switch (transformation) {
        case TextTransformation::ToUpper: return engine::LetterCase::Upper;
        case TextTransformation::ToLower: return engine::LetterCase::Lower;
        case TextTransformation::AsIs: break;
    }
    return engine::LetterCase::AsWritten;
}

}  // namespace

void CorvaskLocalizationText::Fields(engine::FieldList& fields) {
    fields.Required("key", key);
    fields.Optional("textTransformation", textTransformation);
    fields.Optional("textComponent", textComponent);
}

void CorvaskLocalizationText::UpdateText() {
    if (!textComponent) textComponent = GetComponent<engine::Text>();
    if (!textComponent) {
        engine::Log::Error("No Text component attached!!");
        return;
    }
    std::string text = CorvaskLocalization::GetLocalizedText(key);
    if (CorvaskLocalization::Statics().keyNotFound) text = textComponent->GetText();
    textComponent->SetText(engine::ToLetterCase(text, LetterCaseOf(textTransformation)));
}

}  // namespace CorvaskSpace
