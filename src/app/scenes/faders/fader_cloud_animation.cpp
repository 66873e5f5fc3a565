/*
 * Slides two groups of clouds sideways while a background and a caption fade. The horizontal
 * position each cloud has at creation is its covering place, and 0 is its place when the curtain
 * is open. `Show` and `Hide` share the `Animate` routine, which differs only in its targets, and
 * the immediate versions use `PlaceClouds` for the same two places.
 */
#include "app/scenes/faders/fader_cloud_animation.h"

#include "app/scenes/faders/curtain_tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderCloudAnimation);

void FaderCloudAnimation::Fields(engine::FieldList& fields) {
    fields.Optional("minMaxMoveTime", minMaxMoveTime);
    fields.Optional("leftParts", leftParts);
    fields.Optional("rightParts", rightParts);
    fields.Required("bgImage", bgImage);
    fields.Required("loadingText", loadingText);
}

void FaderCloudAnimation::OnCreate() {
    // This must run before anything moves the clouds, since `Show` brings them back to the
    // positions stored here.
    for (const engine::Ref<engine::Image>& cloud : leftParts) {
        startLeftPartPos.push_back({cloud, RectOf(*cloud).AnchoredPosition().x});
    }
    for (const engine::Ref<engine::Image>& cloud : rightParts) {
        startRightPartPos.push_back({cloud, RectOf(*cloud).AnchoredPosition().x});
    }
}

void FaderCloudAnimation::Show(engine::Action callback) {
    // Ends an earlier `Animate` before its callback, so only the latest request reports
    // completion.
    StopAllRoutines();
    StartRoutine(Animate(false, std::move(callback)));
}

void FaderCloudAnimation::Hide(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Animate(true, std::move(callback)));
}

engine::Routine FaderCloudAnimation::Animate(bool hide, engine::Action callback) {
    const float alpha = hide ? 0.f : 1.f;
    FadeTo(*bgImage, alpha, minMaxMoveTime.y);
    FadeTo(*loadingText, alpha, minMaxMoveTime.y);
    for (const auto* list : {&startLeftPartPos, &startRightPartPos}) {
        for (const CloudStartPos& part : *list) {
            // Each cloud draws its own time, so they do not move in step. With a range of (0.5, 1)
            // one may take 0.7 seconds, while the fades take the full 1.
            const float duration = Extensions::GetRandom(minMaxMoveTime);
            AnchorPosXTo(RectOf(*part.cloud), hide ? 0 : part.startPosX, duration);
        }
    }
    // The wait is the upper end of the range, so the callback comes after the slowest cloud and
    // not after the first to arrive.
    co_await engine::Seconds(minMaxMoveTime.y);
    if (callback) callback();
}

void FaderCloudAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    StopAllRoutines();
    bgImage->SetAlpha(1);
    loadingText->SetAlpha(1);
    PlaceClouds(true);
}

void FaderCloudAnimation::HideImmediately() {
    StopAllRoutines();
    bgImage->SetAlpha(0);
    loadingText->SetAlpha(0);
    PlaceClouds(false);
}

void FaderCloudAnimation::PlaceClouds(bool covering) {
    for (const auto* list : {&startLeftPartPos, &startRightPartPos}) {
        for (const CloudStartPos& part : *list) {
            engine::RectTransform& rect = RectOf(*part.cloud);
            // Only the horizontal position is set; each cloud keeps its current height.
            SetAnchoredPosition(rect, {covering ? part.startPosX : 0, rect.AnchoredPosition().y});
        }
    }
}

}  // namespace Varnel::SceneFader
