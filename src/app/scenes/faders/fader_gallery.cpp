/*
 * Walks through curtain templates by button, keeping one live instance at a time. Step wraps the
 * index and passes it to Select, which swaps the instance and keeps its controller for the show
 * and hide buttons. The button subscriptions last from enable to disable and are keyed by this
 * object.
 */
#include "app/scenes/faders/fader_gallery.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/instantiate.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderGallery);

void FaderGallery::Fields(engine::FieldList& fields) {
    fields.Required("curtains", curtains);
    fields.Required("styleName", styleName);
    fields.Required("previousButton", previousButton);
    fields.Required("nextButton", nextButton);
    fields.Required("showButton", showButton);
    fields.Required("hideButton", hideButton);
}

void FaderGallery::OnEnable() {
    previousButton->OnClick.Subscribe(this, [this] { Step(-1); });
    nextButton->OnClick.Subscribe(this, [this] { Step(1); });
    showButton->OnClick.Subscribe(this, [this] {
        if (controller) controller->Show();
    });
    hideButton->OnClick.Subscribe(this, [this] {
        if (controller) controller->Hide();
    });
}

void FaderGallery::OnDisable() {
    for (const auto& button : {previousButton, nextButton, showButton, hideButton}) {
        if (button) button->OnClick.Unsubscribe(this);
    }
}

void FaderGallery::OnStart() {
    Select(0);
}

void FaderGallery::Step(int by) {
    const int count = static_cast<int>(curtains.size());
    // Adding the count keeps a backward step in range: with 3 curtains, going from 0 by -1 gives
    // (-1 + 3) % 3 = 2.
    if (count > 0) Select(((selected + by) % count + count) % count);
}

void FaderGallery::Select(int index) {
    if (curtains.empty()) return;
    if (curtain) curtain->Destroy();
    selected = index;
    curtain = engine::Instantiate(curtains[static_cast<size_t>(index)]);
    // Looked up again for each instance, so that the show and hide buttons drive the curtain now
    // in the scene.
    controller = curtain->RequireComponent<SceneFaderController>();
    styleName->SetText(engine::Format("{0}/{1}  {2}", index + 1, curtains.size(), curtain->Name()));
}

}  // namespace Varnel::SceneFader
