/*
 * Compares a typed code with one read from a build setting at creation, and reports the outcome
 * through events. Granting access and closing both hide the panel before raising their event, so a
 * listener that shows it again has the last word. A refused login raises nothing and leaves the
 * panel and the typed text as they are.
 */
#include "services/developer_tools/access_panel.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/application.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(AccessPanel);

void AccessPanel::Fields(engine::FieldList& fields) {
    fields.Required("content", content);
    fields.Required("loginButton", loginButton);
    fields.Required("closeButton", closeButton);
    fields.Required("passwordInputField", passwordInputField);
}

void AccessPanel::OnCreate() {
    PASSWORD = engine::App().BuildSetting(AccessCodeSetting);
}

void AccessPanel::OnStart() {
    loginButton->OnClick.Subscribe(this, &AccessPanel::OnLoginButtonClicked);
    closeButton->OnClick.Subscribe(this, &AccessPanel::OnCloseButtonClicked);
}

bool AccessPanel::IsValidCode(const std::string& code) {
    return code.size() == 4 && std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; });
}

void AccessPanel::OnLoginButtonClicked() {
    // The format check is on the configured code, not the typed one, for which equality is enough.
    if (!IsValidCode(PASSWORD) || passwordInputField->GetText() != PASSWORD) return;
    Hide();
    OnAccessGranted.Raise();
}

void AccessPanel::OnCloseButtonClicked() {
    Hide();
    OnExit.Raise();
}

void AccessPanel::Show() {
    content->GetObject().SetActive(true);
}

void AccessPanel::Hide() {
    content->GetObject().SetActive(false);
}

}  // namespace Varnel::DeveloperUtilities
