/*
 * Turns a press into one of three actions, chosen by the content fields, and listens to its button
 * only while enabled.
 */
#include "publisher_sdk/consent/gdpr_popup_button.h"

#include "engine/content/fields.h"
#include "publisher_sdk/consent/gdpr_popup.h"

namespace CorvaskSpace {

CONTENT_TYPE(GdprPopupButton);

void GdprPopupButton::Fields(engine::FieldList& fields) {
    fields.Required("action", action);
    // Optional because only the OpenLink action reads it.
    fields.Optional("url", url);
}

void GdprPopupButton::OnEnable() {
    button = RequireComponent<engine::Button>();
    button->OnClick.Subscribe(this, &GdprPopupButton::Press);
}

void GdprPopupButton::OnDisable() {
    if (button) button->OnClick.Unsubscribe(this);
}

void GdprPopupButton::Press() {
    // Handled before the search for the window, since opening a link needs none.
    if (action == Action::OpenLink) {
        GdprPopup::OpenURL(url);
        return;
    }
    const engine::Ref<GdprPopup> popup = GetObject().GetComponentInParents<GdprPopup>();
    if (!popup) return;
    if (action == Action::Accept) {
        popup->ClickAccept();
        return;
    }
    // Closing leaves the consent as it was, and a later request shows the window again.
    if (const engine::Ref<engine::Object> form = popup->ShownForm()) form->SetActive(false);
    // The form was switched off first, so the next request can show a different one alone.
    popup->GetObject().SetActive(false);
}

}  // namespace CorvaskSpace
