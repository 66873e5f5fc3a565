#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace CorvaskSpace {

/// The SDK's own consent window, made from the template "GdprPopup". It holds four forms, all inactive: a release
/// pair used when the texts hold both links and a test pair otherwise; in each pair the accept form asks for consent
/// and the close form shows once it is given. This component is the window's logic; its look is the template's.
class GdprPopup final : public engine::Component {
public:
    /// The content file of the template.
    static constexpr const char* TemplatePath = "publisher_sdk/GdprPopup.json";

    struct State {
        engine::Ref<GdprPopup> instance;
    };

    static State& Statics();

    void Fields(engine::FieldList& fields) override;

    /// Opens the mediation service's consent flow where the law asks for it, and the window otherwise.
    static void ShowPopup();
    static engine::Ref<GdprPopup> getInstance();
    /// The accept button.
    void ClickAccept();
    /// The link buttons: a key of the texts, or an address. An empty address opens nothing.
    static void OpenURL(const std::string& url);

    /// The form that is shown, or none.
    engine::Ref<engine::Object> ShownForm() const;

    engine::Ref<engine::Object> releaseWindowWithAccept;
    engine::Ref<engine::Object> releaseWindowWithClose;
    engine::Ref<engine::Object> testWindowWithAccept;
    engine::Ref<engine::Object> testWindowWithClose;
    std::vector<std::string> _urls = {"gdpr_term_of_use_link", "gdpr_privacy_policy_link"};

private:
    void ShowVariant();
};

}  // namespace CorvaskSpace
