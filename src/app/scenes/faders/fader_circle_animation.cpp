/*
 * Scales and fades a list of images together in one sequence held in `animationSequence`. `Show`
 * and `Hide` each kill the previous sequence, build a new one from the items and call back when it
 * completes. The immediate versions set scale and alpha directly through `SetAll`.
 */
#include "app/scenes/faders/fader_circle_animation.h"

#include "app/scenes/faders/curtain_tweens.h"
#include "engine/content/fields.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderCircleAnimation);

void AnimationData::Fields(engine::FieldList& fields) {
    fields.Required("image", image);
    fields.Optional("showScaleSize", showScaleSize);
    fields.Optional("hideScaleSize", hideScaleSize);
    fields.Optional("showScaleDuration", showScaleDuration, engine::AtLeast(0));
    fields.Optional("hideScaleDuration", hideScaleDuration, engine::AtLeast(0));
    fields.Optional("showFadeDuration", showFadeDuration, engine::AtLeast(0));
    fields.Optional("hideFadeDuration", hideFadeDuration, engine::AtLeast(0));
    fields.Optional("showFadeOut", showFadeOut);
    fields.Optional("scaleEase", scaleEase);
    fields.Optional("fadeEase", fadeEase);
}

void FaderCircleAnimation::Fields(engine::FieldList& fields) {
    fields.Optional("animationItems", animationItems);
    fields.Optional("logo", logo);
}

void FaderCircleAnimation::Show(engine::Action callback) {
    // Without this, an unfinished `Hide` would go on driving the same images against the new
    // sequence.
    animationSequence.Kill();
    animationSequence = Curtain(engine::Tween::Sequence(*this));
    for (const AnimationData& item : animationItems) {
        engine::Image& image = *item.image;
        // Everything is inserted at time 0, so all the tweens start together and the sequence
        // lasts as long as the longest. With a scale of 0.5 seconds and a fade of 0.8, the
        // callback comes at 0.8.
        animationSequence.Insert(0,
                                 engine::Tween::Scale(image.GetTransform(), item.showScaleSize, item.showScaleDuration)
                                     .SetEase(item.scaleEase));
        // Two yoyo loops of half the duration take as long as the plain fade: 0.5 seconds become
        // 0.25 up and 0.25 back. The image ends at the alpha it started from, not at 1.
        if (item.showFadeOut) {
            animationSequence.Insert(
                0,
                FadeTo(image, 1, item.showFadeDuration / 2).SetEase(item.fadeEase).SetLoops(2, engine::LoopType::Yoyo));
        } else {
            animationSequence.Insert(0, FadeTo(image, 1, item.showFadeDuration).SetEase(item.fadeEase));
        }
    }
    animationSequence.OnComplete([callback] {
        if (callback) callback();
    });
}

void FaderCircleAnimation::Hide(engine::Action callback) {
    animationSequence.Kill();
    animationSequence = Curtain(engine::Tween::Sequence(*this));
    for (const AnimationData& item : animationItems) {
        engine::Image& image = *item.image;
        // The scale starts from the show size, whatever the image's scale is at that moment.
        animationSequence.Insert(0,
                                 engine::Tween::Scale(image.GetTransform(), item.hideScaleSize, item.hideScaleDuration)
                                     .From(item.showScaleSize)
                                     .SetEase(item.scaleEase));
        animationSequence.Insert(0, FadeTo(image, 0, item.hideFadeDuration).SetEase(item.fadeEase));
    }
    animationSequence.OnComplete([this, callback] {
        if (callback) callback();
        // `hideScaleSize` need not be 0, so an image may end the tween at another size; this
        // brings them all to scale 0 once the callback has run.
        SetAll(0, 0);
    });
}

void FaderCircleAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    // This sets the alpha, and the loop below then replaces the scale of 1 with each item's own.
    // In the other order an item with a show size of 20 would end at 1.
    SetAll(1, 1);
    for (const AnimationData& item : animationItems) item.image->GetTransform().SetLocalScale(item.showScaleSize);
    // The logo is optional content, so it may be null.
    if (logo) logo->GetTransform().SetLocalScale(0);
}

void FaderCircleAnimation::HideImmediately() {
    Extensions::SetInactive(*this);
    SetAll(0, 0);
}

void FaderCircleAnimation::SetAll(float scale, float alpha) {
    for (const AnimationData& item : animationItems) {
        item.image->GetTransform().SetLocalScale(scale);
        item.image->SetAlpha(alpha);
    }
}

}  // namespace Varnel::SceneFader
