/*
 * Scales a list of items to 1 to cover the screen and to 0 to uncover it. Show and Hide run the
 * same staggered routine with opposite targets; starting either one stops the routine before it,
 * whose callback then does not run. The immediate variants set every scale directly.
 */
#include "app/scenes/faders/fader_logos_scale_animation.h"

#include "app/scenes/faders/curtain_tweens.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderLogosScaleAnimation);

void FaderLogosScaleAnimation::Fields(engine::FieldList& fields) {
    fields.Optional("items", items);
    fields.Optional("itemAppearTime", itemAppearTime, engine::AtLeast(0));
    fields.Optional("itemHideTime", itemHideTime, engine::AtLeast(0));
    fields.Optional("itemAnimationDelay", itemAnimationDelay, engine::AtLeast(0));
    fields.Optional("itemAnimationEase", itemAnimationEase);
}

void FaderLogosScaleAnimation::Show(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Scale(engine::Vec3(1), itemAppearTime, std::move(callback)));
}

void FaderLogosScaleAnimation::Hide(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Scale(engine::Vec3(0), itemHideTime, std::move(callback)));
}

engine::Routine FaderLogosScaleAnimation::Scale(engine::Vec3 target, float time, engine::Action callback) {
    for (size_t i = 0; i < items.size(); ++i) {
        // The wait comes before the first item too. With 10 items, a delay of 0.1 and a time of 1,
        // the last item starts at 1 s and the callback runs at 2 s.
        co_await engine::Seconds(itemAnimationDelay);
        engine::Transform& item = *items[i];
        // An interrupted run may have left a tween on this item, and two tweens would compete for
        // its scale.
        engine::Tweens::Kill(item);
        Curtain(engine::Tween::Scale(item, target, time).SetEase(itemAnimationEase));
    }
    // Gives the item started last its full time before the callback.
    co_await engine::Seconds(time);
    if (callback) callback();
}

void FaderLogosScaleAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    SetAll(engine::Vec3(1));
}

void FaderLogosScaleAnimation::HideImmediately() {
    SetAll(engine::Vec3(0));
}

void FaderLogosScaleAnimation::SetAll(engine::Vec3 scale) {
    Extensions::Shuffle(items);
    for (const engine::Ref<engine::Transform>& item : items) {
        engine::Tweens::Kill(*item);
        item->SetLocalScale(scale);
    }
}

}  // namespace Varnel::SceneFader
