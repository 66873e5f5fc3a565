/*
 * Fades a panel by its canvas group while a circle turns. `Show` starts both the fade and an
 * endless rotation, and keeps the rotation's handle so that `Hide` can end it. The immediate
 * versions set the panel's alpha without a tween.
 */
#include "app/scenes/faders/fader_black_screen_animation.h"

#include "app/scenes/faders/curtain_tweens.h"
#include "app/scenes/faders/loading_caption.h"
#include "engine/content/fields.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderBlackScreenAnimation);

void FaderBlackScreenAnimation::Fields(engine::FieldList& fields) {
    fields.Optional("fadeTime", fadeTime, engine::AtLeast(0));
    fields.Optional("fadeEase", fadeEase);
    fields.Required("content", content);
    fields.Required("circle", circle);
    fields.Required("loadingText", loadingText);
    fields.Optional("loadingTextStr", loadingTextStr);
    fields.Optional("dotsSpeed", dotsSpeed);
    fields.Optional("circleRotateTime", circleRotateTime, engine::AtLeast(0));
}

void FaderBlackScreenAnimation::Show(engine::Action callback) {
    FadeTo(*content, 1, fadeTime).SetEase(fadeEase).OnUpdate([this] { LoadingText(); }).OnComplete([callback] {
        if (callback) callback();
    });
    // This tween is made directly by the engine, so it needs `Curtain` to keep turning during a
    // global pause. An end angle of -360 is the same orientation as 0, hence the mode that counts
    // whole turns.
    rotateCircleTween = Curtain(
        engine::Tween::Rotate(circle->GetTransform(), {0, 0, -360}, circleRotateTime, engine::RotateMode::Beyond360)
            .SetLoops(engine::EndlessLoops, engine::LoopType::Restart));
}

void FaderBlackScreenAnimation::Hide(engine::Action callback) {
    FadeTo(*content, 0, fadeTime).SetEase(fadeEase).OnComplete([this, callback] {
        // Killed only once the fade is over, so the circle keeps turning until the panel is
        // invisible.
        rotateCircleTween.Kill();
        if (callback) callback();
    });
}

void FaderBlackScreenAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    content->SetAlpha(1);
}

void FaderBlackScreenAnimation::HideImmediately() {
    content->SetAlpha(0);
}

void FaderBlackScreenAnimation::LoadingText() {
    loadingText->SetText(LoadingCaption(loadingTextStr, dotsSpeed));
}

}  // namespace Varnel::SceneFader
