/*
 * Cycles through a list of objects, keeping one index active. A click reaches Next through the
 * subscription held while the component is enabled, and Next passes the new index to Show.
 */
#include "desktop/showcase/object_switch.h"

#include <fmt/format.h>

#include "engine/content/content_types.h"
#include "engine/content/fields.h"

namespace showcase {

CONTENT_TYPE(ObjectSwitch);

void ObjectSwitch::Fields(engine::FieldList& fields) {
    fields.Required("button", button);
    fields.Required("choices", choices);
    fields.Optional("label", label);
    fields.Optional("format", format);
}

void ObjectSwitch::OnEnable() {
    button->OnClick.Subscribe(this, &ObjectSwitch::Next);
    // `shown` outlives disabling, so enabling again brings back the same choice.
    Show(shown);
}

void ObjectSwitch::OnDisable() {
    if (button) button->OnClick.Unsubscribe(this);
}

void ObjectSwitch::Next() {
    // With three choices, 2 is followed by 0. The check also avoids a remainder by zero.
    if (!choices.empty()) Show((shown + 1) % choices.size());
}

void ObjectSwitch::Show(size_t index) {
    shown = index;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i]) choices[i]->SetActive(i == shown);
    }
    if (label && shown < choices.size()) label->SetText(fmt::format(fmt::runtime(format), choices[shown]->Name()));
}

}  // namespace showcase
