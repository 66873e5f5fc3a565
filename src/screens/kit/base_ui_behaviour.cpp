/*
 * Switches a screen's content on and off, raising the matching event after each switch.
 */
#include "screens/kit/base_ui_behaviour.h"

#include "engine/content/fields.h"

namespace Varnel::UI {

void BaseUIBehaviour::Fields(engine::FieldList& fields) {
    fields.Optional("hideOnInit", hideOnInit);
    fields.Optional("content", content);
}

void BaseUIBehaviour::OnStart() {
    Init();
}

void BaseUIBehaviour::Init() {
    if (hideOnInit) HideInstant();
}

void BaseUIBehaviour::Show() {
    open = true;
    content->SetActive(true);
    OnShow.Raise();
}

// The call is virtual, so a derived class's `HideInstant` runs here too, with whatever it ends or
// resets.
void BaseUIBehaviour::Hide() {
    HideInstant();
}

void BaseUIBehaviour::HideInstant() {
    open = false;
    content->SetActive(false);
    OnHide.Raise();
}

CONTENT_TYPE(BaseUIBehaviour);

}  // namespace Varnel::UI
