/*
 * Fades a picture, a circle and a caption together, and on Show also starts a long drift of the
 * picture and a turn of the circle. The animation counts as over when the picture's own fade
 * completes, so its tween carries the callback. The drift and the turn outlast that fade.
 */
#include "app/scenes/faders/fader_scrolling_animation.h"

#include "app/scenes/faders/curtain_tweens.h"
#include "app/scenes/faders/loading_caption.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderScrollingAnimation);

void FaderScrollingAnimation::Fields(engine::FieldList& fields) {
    fields.Optional("fadeTime", fadeTime, engine::AtLeast(0));
    fields.Optional("fadeEase", fadeEase);
    fields.Required("fadeImage", fadeImage);
    fields.Required("loadingCircle", loadingCircle);
    fields.Required("loadingTextCanvas", loadingTextCanvas);
    fields.Required("loadingText", loadingText);
    fields.Optional("loadingTextStr", loadingTextStr);
    fields.Optional("dotsSpeed", dotsSpeed);
}

void FaderScrollingAnimation::Show(engine::Action callback) {
    engine::RectTransform& picture = RectOf(*fadeImage);
    // Must come before the position is reset, or a drift still running from an earlier Show would
    // pull the picture away from its start again.
    engine::Tweens::Kill(fadeImage->GetTransform());
    SetAnchoredPosition(picture, AnchoredPositionAt(picture, engine::Vec3(0)));
    FadeTo(*loadingTextCanvas, 1, fadeTime).SetEase(fadeEase);
    FadeTo(*loadingCircle, 1, fadeTime).SetEase(fadeEase);
    // This tween has two more jobs: each of its updates rewrites the caption, and its end runs the
    // callback.
    FadeTo(*fadeImage, 1, fadeTime).SetEase(fadeEase).OnUpdate([this] { LoadingText(); }).OnComplete([callback] {
        if (callback) callback();
    });
    const float width = fadeImage->PreferredSize().x;
    // With a fade time of 0.5 and a picture 2000 wide, the drift covers 2000 units in 10 s, while
    // the circle turns towards a Z of -2000 in the same time.
    MoveTo(picture, {-width, 0, 0}, fadeTime * 20);
    Curtain(engine::Tween::Rotate(loadingCircle->GetTransform(), {0, 0, -width}, fadeTime * 20)
                .SetEase(engine::Ease::Linear));
}

void FaderScrollingAnimation::Hide(engine::Action callback) {
    FadeTo(*loadingTextCanvas, 0, fadeTime);
    FadeTo(*loadingCircle, 0, fadeTime);
    // All three fades last equally long, so one callback on the picture's fade stands for them
    // all.
    FadeTo(*fadeImage, 0, fadeTime).SetEase(fadeEase).OnComplete([callback] {
        if (callback) callback();
    });
}

void FaderScrollingAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    fadeImage->SetAlpha(1);
    loadingTextCanvas->SetAlpha(1);
    loadingText->SetText("");
}

void FaderScrollingAnimation::HideImmediately() {
    fadeImage->SetAlpha(0);
    loadingTextCanvas->SetAlpha(0);
    loadingText->SetText("");
}

void FaderScrollingAnimation::LoadingText() {
    loadingText->SetText(LoadingCaption(loadingTextStr, dotsSpeed));
}

}  // namespace Varnel::SceneFader
