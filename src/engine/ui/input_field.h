#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// A line of typed text. A press on it gives it the focus, a press elsewhere or Enter takes the focus away; while it
/// has the focus it takes what the platform reports as typed and shows a blinking caret.
class InputField final : public Selectable {
public:
    void Fields(FieldList& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    bool IsFocused() const;

    Event<const std::string&> OnValueChanged;
    /// Raised when the focus leaves it.
    Event<const std::string&> OnEndEdit;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Type(std::string_view typed);
    void EraseLast();
    void Show(bool focused);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;  ///< Characters at most; 0 for no limit.
    bool wasFocused = false;
    double focusTime = 0;
};

}  // namespace engine
