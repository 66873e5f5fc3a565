/*
 * Covers the screen with one picture and uncovers it with another. Each routine ends by setting
 * the stage for the other: Cover leaves the second picture covering the screen, ready to slide
 * out, and Uncover leaves the first one at Y 0, ready to slide in. The covering heights are read
 * once at creation.
 */
#include "app/scenes/faders/fader_up_to_down_animation.h"

#include "app/scenes/faders/curtain_tweens.h"
#include "engine/content/fields.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderUpToDownAnimation);

void FaderUpToDownAnimation::Fields(engine::FieldList& fields) {
    fields.Required("upImage", upImage);
    fields.Required("downImage", downImage);
    fields.Optional("animationTime", animationTime, engine::AtLeast(0));
}

// Has to read the heights before anything moves the pictures, since later placements rely on them.
void FaderUpToDownAnimation::OnCreate() {
    upImageStartY = upImage->AnchoredPosition().y;
    downImageStartY = downImage->AnchoredPosition().y;
}

void FaderUpToDownAnimation::Show(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Cover(std::move(callback)));
}

void FaderUpToDownAnimation::Hide(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Uncover(std::move(callback)));
}

engine::Routine FaderUpToDownAnimation::Cover(engine::Action callback) {
    AnchorPosYTo(*upImage, upImageStartY, animationTime * 0.5f);
    // Matches the length of the slide, so the swap below happens when the picture has arrived:
    // after 0.5 s for an animation time of 1.
    co_await engine::Seconds(animationTime * 0.5f);
    // The second picture takes the covering place in the same step that switches the first one
    // off, so the hand-over leaves no frame between them.
    SetAnchoredPosition(*downImage, {downImage->AnchoredPosition().x, downImageStartY});
    Extensions::SetInactive(*upImage);
    co_await engine::NextFrame();
    if (callback) callback();
}

engine::Routine FaderUpToDownAnimation::Uncover(engine::Action callback) {
    AnchorPosYTo(*downImage, 0, animationTime * 0.5f);
    co_await engine::Seconds(animationTime * 0.5f);
    // Returns the first picture to where the next Cover starts its slide. It is moved before it is
    // switched on, so it does not appear in its old covering place.
    SetAnchoredPosition(*upImage, {upImage->AnchoredPosition().x, 0});
    Extensions::SetActive(*upImage);
    co_await engine::NextFrame();
    if (callback) callback();
}

void FaderUpToDownAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    StopAllRoutines();
    PlaceAtStart();
    Extensions::SetInactive(*upImage);
}

void FaderUpToDownAnimation::HideImmediately() {
    StopAllRoutines();
    PlaceAtStart();
    Extensions::SetInactive(*downImage);
}

void FaderUpToDownAnimation::PlaceAtStart() {
    SetAnchoredPosition(*upImage, {upImage->AnchoredPosition().x, upImageStartY});
    SetAnchoredPosition(*downImage, {downImage->AnchoredPosition().x, downImageStartY});
}

}  // namespace Varnel::SceneFader
