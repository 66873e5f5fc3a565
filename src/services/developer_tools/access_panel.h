#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace Varnel::DeveloperUtilities {

/// The gate in front of the developer tools: a code field, a login button and a close button.
class AccessPanel final : public engine::Component {
public:
    /// The build setting that holds the access code.
    static constexpr const char* AccessCodeSetting = "PARAPET_ACCESS_CODE";

    void Fields(engine::FieldList& fields) override;

    /// Grants access when the typed text is the code exactly: same characters, no trimming. A build whose code is
    /// not four decimal digits refuses every text, the empty one included.
    void OnLoginButtonClicked();
    void OnCloseButtonClicked();
    void Show();
    void Hide();
    bool IsShown() const { return content->GetObject().IsActiveSelf(); }

    engine::Event<> OnAccessGranted;
    engine::Event<> OnExit;

private:
    void OnCreate() override;
    void OnStart() override;
    static bool IsValidCode(const std::string& code);

    std::string PASSWORD;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> loginButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::InputField> passwordInputField;
};

}  // namespace Varnel::DeveloperUtilities
