/*
 * Moves two images vertically in turn, using the heights they had when the component was created.
 * `Show` runs `Cover` and `Hide` runs `Uncover`; each tweens one image, waits for it, sets the
 * other image at once and calls back a frame later. The immediate versions skip the tween and put
 * both images at their starting heights.
 */
#include "app/scenes/fader_up_to_down_animation.h"

#include "app/scenes/curtain_tweens.h"
#include "engine/content/fields.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderUpToDownAnimation);

void FaderUpToDownAnimation::Fields(engine::FieldList& fields) {
    fields.Required("upImage", upImage);
    fields.Required("downImage", downImage);
    fields.Optional("animationTime", animationTime, engine::AtLeast(0));
}

void FaderUpToDownAnimation::OnCreate() {
    // Taken before any animation moves the images, because `Cover` and `PlaceAtStart` return to
    // these heights.
    upImageStartY = upImage->AnchoredPosition().y;
    downImageStartY = downImage->AnchoredPosition().y;
}

void FaderUpToDownAnimation::Show(engine::Action callback) {
    // Stopping the running routine also drops its callback, so an interrupted `Hide` never reports
    // completion.
    StopAllRoutines();
    StartRoutine(Cover(std::move(callback)));
}

void FaderUpToDownAnimation::Hide(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Uncover(std::move(callback)));
}

engine::Routine FaderUpToDownAnimation::Cover(engine::Action callback) {
    AnchorPosYTo(*upImage, upImageStartY, animationTime * 0.5f);
    // The wait matches the tween's length: an `animationTime` of 1 gives 0.5 seconds for both.
    co_await engine::Seconds(animationTime * 0.5f);
    SetAnchoredPosition(*downImage, {downImage->AnchoredPosition().x, downImageStartY});
    upImage->GetObject().SetActive(false);
    co_await engine::NextFrame();
    if (callback) callback();
}

engine::Routine FaderUpToDownAnimation::Uncover(engine::Action callback) {
    AnchorPosYTo(*downImage, 0, animationTime * 0.5f);
    co_await engine::Seconds(animationTime * 0.5f);
    SetAnchoredPosition(*upImage, {upImage->AnchoredPosition().x, 0});
    upImage->GetObject().SetActive(true);
    co_await engine::NextFrame();
    if (callback) callback();
}

void FaderUpToDownAnimation::ShowImmediately() {
    GetObject().SetActive(true);
    StopAllRoutines();
    PlaceAtStart();
    upImage->GetObject().SetActive(false);
}

void FaderUpToDownAnimation::HideImmediately() {
    StopAllRoutines();
    PlaceAtStart();
    downImage->GetObject().SetActive(false);
}

void FaderUpToDownAnimation::PlaceAtStart() {
    SetAnchoredPosition(*upImage, {upImage->AnchoredPosition().x, upImageStartY});
    SetAnchoredPosition(*downImage, {downImage->AnchoredPosition().x, downImageStartY});
}

}  // namespace Varnel::SceneFader
