/*
 * Creates a copy of the dialog's template and keeps it across scene loads; the dialog's own
 * component then shows it and destroys it.
 */
#include "services/rate_popup/android_custom_rate_popup_provider.h"

#include "engine/content/content.h"
#include "engine/scene/instantiate.h"
#include "services/rate_popup/custom_rate_popup_ui.h"

namespace Varnel::Features::RatePopup {

void AndroidCustomRatePopupProvider::ShowRatePopup() {
    const engine::Ref<engine::Object> popup = engine::Instantiate(engine::Content::LoadTemplate(TemplatePath));
    // The result is not used: the call only demands that the template carry the dialog's
    // component.
    popup->RequireComponent<CustomRatePopupUI>();
    popup->KeepAcrossScenes();
}

}  // namespace Varnel::Features::RatePopup
