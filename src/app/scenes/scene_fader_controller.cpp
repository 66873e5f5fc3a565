/*
 * Guards one curtain style with a covered flag, so that Show works only while uncovered and Hide
 * only while covered. The animated calls change the flag when the style calls back, the immediate
 * ones at once. Input is blocked as soon as covering begins and let through when uncovering ends.
 */
#include "app/scenes/scene_fader_controller.h"

#include "engine/content/fields.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(SceneFaderController);

void SceneFaderController::Fields(engine::FieldList& fields) {
    fields.Optional("iosFader", iosFader);
    fields.Optional("androidFader", androidFader);
}

void SceneFaderController::OnCreate() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    // Without a style here the fader stays empty, and showing and hiding do nothing.
    if (androidFader) fader = androidFader->GetObject().GetComponent<ISceneFaderAnimation>();
}

void SceneFaderController::OnStart() {
    ShowImmediately();
}

void SceneFaderController::Show(engine::Action callback) {
    if (!CanShow()) return;
    // The callback may come after this object is gone, so the lambda holds a reference it can
    // test.
    const engine::Ref<SceneFaderController> self(this);
    fader->Show([self, callback] {
        if (callback) callback();
        // Set after the callback, so a Hide called from within it is still refused.
        if (self) self->shown = true;
    });
    canvasGroup->SetBlocksRaycasts(true);
}

void SceneFaderController::Hide(engine::Action callback) {
    if (!CanHide()) return;
    const engine::Ref<SceneFaderController> self(this);
    fader->Hide([self, callback] {
        if (self && self->canvasGroup) self->canvasGroup->SetBlocksRaycasts(false);
        if (callback) callback();
        if (self) self->shown = false;
    });
}

void SceneFaderController::ShowImmediately() {
    if (!CanShow()) return;
    fader->ShowImmediately();
    canvasGroup->SetBlocksRaycasts(true);
    shown = true;
}

void SceneFaderController::HideImmediately() {
    if (!CanHide()) return;
    fader->HideImmediately();
    canvasGroup->SetBlocksRaycasts(false);
    shown = false;
}

}  // namespace Varnel::SceneFader
