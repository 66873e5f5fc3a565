/*
 * Listens to the button while enabled and writes the new total to the label at each click.
 * Disabling does not reset the count, so it goes on from there when enabled again.
 */
#include "engine/ui/click_count_label.h"

#include <fmt/format.h>

#include "engine/content/fields.h"

namespace engine {

void ClickCountLabel::Fields(FieldList& fields) {
    fields.Required("button", button);
    fields.Required("label", label);
    fields.Optional("format", format);
}

void ClickCountLabel::OnEnable() {
    button->OnClick.Subscribe(this, &ClickCountLabel::Count);
}

void ClickCountLabel::OnDisable() {
    if (button) button->OnClick.Unsubscribe(this);
}

void ClickCountLabel::Count() {
    ++clicks;
    label->SetText(fmt::format(fmt::runtime(format), clicks));
}

CONTENT_TYPE(ClickCountLabel);

}  // namespace engine
