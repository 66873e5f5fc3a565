/*
 * Creates the consent window on first use, picks one of its four forms and carries out what its
 * buttons ask. A request goes either to the mediation service's flow or to this window, never to
 * both. The single instance lives in the shared state until consent is accepted; after that the
 * next request builds a new one.
 */
#include "publisher_sdk/consent/gdpr_popup.h"

#include "engine/content/content.h"
#include "engine/scene/instantiate.h"
#include "platform/ad_mediation.h"
#include "platform/links.h"
#include "platform/service.h"
#include "publisher_sdk/consent/gdpr_manager.h"
#include "publisher_sdk/localization/corvask_localization.h"

namespace CorvaskSpace {

CONTENT_TYPE(GdprPopup);

GdprPopup::State& GdprPopup::Statics() {
    return engine::LaunchState<State>();
}

void GdprPopup::Fields(engine::FieldList& fields) {
    fields.Required("releaseWindowWithAccept", releaseWindowWithAccept);
    fields.Required("releaseWindowWithClose", releaseWindowWithClose);
    fields.Required("testWindowWithAccept", testWindowWithAccept);
    fields.Required("testWindowWithClose", testWindowWithClose);
}

void GdprPopup::ShowPopup() {
    platform::AdMediation& mediation = platform::Service<platform::AdMediation>::Get();
    if (mediation.IsUserUnderGdpr()) {
        mediation.ShowConsentFlow({});
        return;
    }
    getInstance()->ShowVariant();
}

engine::Ref<GdprPopup> GdprPopup::getInstance() {
    State& state = Statics();
    // While an instance exists it is reused, so the template is not loaded a second time.
    if (state.instance) return state.instance;
    const engine::Ref<engine::Object> copy = engine::Instantiate(engine::Content::LoadTemplate(TemplatePath));
    copy->SetName("[GdprPopup]");
    copy->KeepAcrossScenes();
    state.instance = copy->RequireComponent<GdprPopup>();
    return state.instance;
}

void GdprPopup::ShowVariant() {
    // One link key without a text is enough to choose the test pair.
    const bool release = std::ranges::none_of(_urls, CorvaskLocalization::NoLocalizationKey);
    const bool given = GdprManager::gdprConsent();
    const engine::Ref<engine::Object>& form = release ? (given ? releaseWindowWithClose : releaseWindowWithAccept)
                                                      : (given ? testWindowWithClose : testWindowWithAccept);
    GetObject().SetActive(true);
    // Only switches the chosen form on and leaves the others alone, so a form shown earlier must
    // be inactive by now or two would overlap.
    form->SetActive(true);
}

engine::Ref<engine::Object> GdprPopup::ShownForm() const {
    for (const engine::Ref<engine::Object>& form :
         {releaseWindowWithAccept, releaseWindowWithClose, testWindowWithAccept, testWindowWithClose}) {
        // Looks at the form's own flag, so a form is found even while the window above it is
        // inactive.
        if (form && form->IsActiveSelf()) return form;
    }
    return {};
}

void GdprPopup::ClickAccept() {
    platform::Service<platform::AdMediation>::Get().SetUserConsent(true);
    GdprManager::SaveGDPRConsent(true);
    GetObject().SetActive(false);
    GetObject().Destroy();
    // Cleared so that getInstance builds a fresh window rather than returning the destroyed one.
    Statics().instance = {};
}

void GdprPopup::OpenURL(const std::string& url) {
    std::string address = url;
    // A text found under the key wins. Without one, the two known keys use the links in
    // GdprManager's state, and anything else is opened as an address itself.
    if (!CorvaskLocalization::NoLocalizationKey(url)) {
        address = CorvaskLocalization::GetLocalizedText(url);
    } else if (url == "gdpr_term_of_use_link") {
        address = GdprManager::Statics().gdprTermOfUseLink;
    } else if (url == "gdpr_privacy_policy_link") {
        address = GdprManager::Statics().gdprPrivacyPolicyLink;
    }
    if (address.empty()) return;
    platform::Service<platform::Links>::Get().Open(address);
}

}  // namespace CorvaskSpace
