/*
 * Binds a UI button to a pair of callbacks, one that reads a feature's state and one that sets it.
 * Init must come before any click, because it stores the callbacks and subscribes to the button.
 * The component keeps no on/off flag of its own.
 */
#include "services/developer_tools/perfomance_tester_button.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(PerfomanceTesterButton);

void PerfomanceTesterButton::FindParts() {
    // A set button reference marks the search as done.
    if (button) return;
    const std::vector<engine::Ref<engine::Text>> texts = GetObject().GetComponentsInChildren<engine::Text>(true);
    if (!texts.empty()) text = texts.front();
    button = RequireComponent<engine::Button>();
}

void PerfomanceTesterButton::Init(std::string buttonText, std::function<bool()> predicate,
                                  std::function<void(bool)> execute) {
    // A button made under a hidden panel has not been created yet, so it looks for its parts here.
    FindParts();
    if (text) text->SetText(std::move(buttonText));
    this->predicate = std::move(predicate);
    this->execute = std::move(execute);
    button->OnClick.Subscribe(this, &PerfomanceTesterButton::OnButtonClicked);
    // Calls the member, because the parameter of the same name has been moved from.
    ChangeColor(this->predicate());
}

void PerfomanceTesterButton::OnButtonClicked() {
    // Read afresh at each click, so a change made elsewhere counts: a feature now off gives true,
    // is switched on and turns the button green.
    const bool on = !predicate();
    execute(on);
    ChangeColor(on);
}

void PerfomanceTesterButton::ChangeColor(bool enabled) {
    const engine::Ref<engine::Image> image = GetComponent<engine::Image>();
    // The image is optional; without one the switch still works but shows no colour.
    if (image) image->SetColor(enabled ? OnColor : OffColor);
}

}  // namespace Varnel::DeveloperUtilities
