/*
 * Runs the rate dialog from its opening animation to its own destruction. OnStart connects the
 * buttons and calls Show; star clicks set the rating, and submit or cancel leads to Hide, whose
 * finished fade destroys the object. Show and Hide share the two tween handles, so each kills what
 * is running before it starts its own.
 */
#include "services/rate_popup/custom_rate_popup_ui.h"

#include "engine/content/content_types.h"
#include "engine/content/project.h"
#include "platform/app_store.h"
#include "platform/service.h"

namespace Varnel::Features::RatePopup {

CONTENT_TYPE(CustomRatePopupUI);

void CustomRatePopupUI::Star::Fields(engine::FieldList& fields) {
    fields.Required("icon", icon);
    fields.Required("animator", animator);
}

void CustomRatePopupUI::Fields(engine::FieldList& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("mainContent", mainContent);
    fields.Required("submitButton", submitButton);
    fields.Required("cancelButton", cancelButton);
    fields.Required("starButtons", starButtons);
    fields.Required("fullStar", fullStar);
    fields.Required("emptyStar", emptyStar);
    fields.Required("stars", stars);
}

void CustomRatePopupUI::OnValidate() {
    // Checked here because OnStart, StarClick and the star loops index both lists up to StarCount
    // without looking at their sizes.
    if (starButtons.size() != StarCount || stars.size() != StarCount) {
        throw engine::ContentError(
            fmt::format("the rate dialog needs {} star buttons and {} stars", StarCount, StarCount));
    }
}

void CustomRatePopupUI::OnStart() {
    submitButton->OnClick.Subscribe(this, &CustomRatePopupUI::OnSumbitButtonClicked);
    cancelButton->OnClick.Subscribe(this, &CustomRatePopupUI::OnCancelButtonClicked);
    for (int i = 0; i < StarCount; ++i) {
        // The index is captured by value, so each button keeps its own star number.
        starButtons[i]->OnClick.Subscribe(*this, [this, i] { StarClick(i); });
    }
    Show();
}

void CustomRatePopupUI::Show() {
    // All stars start empty, whatever sprites the template shows.
    for (Star& star : stars) SetStar(star, false);
    KillTweens();
    // The callbacks hold their own reference to the group and so do not depend on this component.
    const engine::Ref<engine::CanvasGroup> group = canvasGroup;
    fade = engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.f,
                             AnimationDuration, *group)
               .From(0.f)
               .SetEase(engine::Ease::OutBack)
               .SetIgnorePauseAll()
               .OnComplete([group] {
                   // Input is switched on only once the fade has finished.
                   group->SetInteractable(true);
                   group->SetBlocksRaycasts(true);
               });
    scale = engine::Tween::Scale(*mainContent, 1, AnimationDuration)
                .From(0.f)
                .SetEase(engine::Ease::OutBack)
                .SetIgnorePauseAll();
}

void CustomRatePopupUI::Hide() {
    // Input goes off at once, before the fade, so that a second click cannot submit or cancel
    // again while the dialog closes.
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    KillTweens();
    const engine::Ref<engine::CanvasGroup> group = canvasGroup;
    fade = engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 0.f,
                             AnimationDuration, *group)
               .From(1.f)
               .SetEase(engine::Ease::InBack)
               .SetIgnorePauseAll()
               .OnComplete([self = engine::Ref(this)] {
                   // The component may already be gone when the fade ends, so the reference is
                   // tested first.
                   if (self) self->GetObject().Destroy();
               });
    scale = engine::Tween::Scale(*mainContent, 0, AnimationDuration)
                .From(1.f)
                .SetEase(engine::Ease::InBack)
                .SetIgnorePauseAll();
}

// Star ids start at 0 and ratings at 1: a click on id 2 gives a rating of 3, fills stars 0 to 2
// and empties the rest. A later click with a lower id takes stars away again.
void CustomRatePopupUI::StarClick(int id) {
    rating = id + 1;
    for (int j = 0; j < StarCount; ++j) {
        SetStar(stars[j], j <= id);
        // The stars shine one after another from the first.
        if (j <= id) stars[j].animator->PlayFrom("Shine", 1 - static_cast<float>(j) / StarCount);
    }
}

void CustomRatePopupUI::SetStar(Star& star, bool full) {
    star.icon->SetSprite(full ? fullStar : emptyStar);
    star.animator->SetBool("Active", full);
}

void CustomRatePopupUI::OnSumbitButtonClicked() {
    // A rating of 4 or more opens the store page; 3 or less only closes the dialog.
    if (rating > 3) OpenStore();
    Hide();
}

void CustomRatePopupUI::OnCancelButtonClicked() {
    Hide();
}

void CustomRatePopupUI::OpenStore() {
    platform::Service<platform::AppStore>::Get().OpenAppPage(engine::Project::Current().identifier);
}

// Stops both animations, so that an old one does not go on writing the alpha or the scale against
// its replacement.
void CustomRatePopupUI::KillTweens() {
    fade.Kill();
    scale.Kill();
}

}  // namespace Varnel::Features::RatePopup
