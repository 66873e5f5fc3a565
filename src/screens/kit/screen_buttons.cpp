/*
 * Forwards button clicks to one screen's virtual show and hide methods, so the screen's own
 * animations run. Clicks are wired only while this component is enabled, with the component itself
 * as the key for removal.
 */
#include "screens/kit/screen_buttons.h"

#include "engine/content/fields.h"

namespace Varnel::UI {

void ScreenButtons::Fields(engine::FieldList& fields) {
    fields.Required("screen", screen);
    fields.Required("showButton", showButton);
    fields.Required("hideButton", hideButton);
    fields.Optional("hideInstantButton", hideInstantButton);
}

void ScreenButtons::OnEnable() {
    showButton->OnClick.Subscribe(this, [this] { screen->Show(); });
    hideButton->OnClick.Subscribe(this, [this] { screen->Hide(); });
    if (hideInstantButton) hideInstantButton->OnClick.Subscribe(this, [this] { screen->HideInstant(); });
}

void ScreenButtons::OnDisable() {
    for (const engine::Ref<engine::Button>& button : {showButton, hideButton, hideInstantButton}) {
        // The optional button may be absent, hence the test.
        if (button) button->OnClick.Unsubscribe(this);
    }
}

CONTENT_TYPE(ScreenButtons);

}  // namespace Varnel::UI
