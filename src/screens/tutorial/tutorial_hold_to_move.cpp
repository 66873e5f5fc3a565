/*
 * Repeats a hand animation made of one chain of routines: shrink, three slides of the pivot, grow
 * back. Each link follows the one before, and the repeat period is the length of the chain plus
 * the rest, so a round is over before the next begins.
 */
#include "screens/tutorial/tutorial_hold_to_move.h"

#include <memory>

#include "engine/content/fields.h"
#include "helpers/routines/coroutine_template.h"

namespace Varnel::UI {

using Helpers::CoroutineTemplate;

void Tutorial_HoldToMove::Fields(engine::FieldList& fields) {
    fields.Required("hand", hand);
    fields.Required("moveTime", moveTime, engine::AtLeast(0));
    fields.Required("pressTime", pressTime, engine::AtLeast(0));
    fields.Required("interval", interval, engine::AtLeast(0));
}

void Tutorial_HoldToMove::Play() {
    TutorialItem::Play();
    // With `moveTime` 1, `pressTime` 0.25 and `interval` 0.5 a round takes 3 seconds: 0.25 + 0.5 +
    // 1 + 0.5 + 0.25 of motion, then 0.5 of rest.
    CoroutineTemplate::RepeatCoroutine(*this, interval + 2 * moveTime + 2 * pressTime,
                                       [this](int) { PressAndSlide(); });
}

// The outer slides cover half the pivot's range in half the time of the middle one, which keeps
// the average speed equal. A full round ends at pivot 0.5 and scale 1, so the next one starts
// without a jump.
void Tutorial_HoldToMove::PressAndSlide() {
    const auto pivotX = [rect = hand](float x) { rect->SetPivot({x, 0.5f}); };
    const auto scale = [rect = hand](engine::Vec3 value) { rect->GetTransform().SetLocalScale(value); };
    const auto eased =
        std::make_shared<CoroutineTemplate::Settings>(false, 0, false, false, 0, CoroutineTemplate::EaseInOutCurve());
    // Moving the pivot slides the hand's picture past its anchored place: right by half its width, left by all of
    // it, then back to the middle.
    CoroutineTemplate::ScaleTo(*this, true, hand->GetTransform(), engine::Vec3(0.8f), pressTime)
        ->Then(CoroutineTemplate::LerpCoroutine(*this, false, moveTime / 2, 0.5f, 0.f, pivotX, {}, eased))
        ->Then(CoroutineTemplate::LerpCoroutine(*this, false, moveTime, 0.f, 1.f, pivotX, {}, eased))
        ->Then(CoroutineTemplate::LerpCoroutine(*this, false, moveTime / 2, 1.f, 0.5f, pivotX, {}, eased))
        ->Then(CoroutineTemplate::LerpCoroutine(*this, false, pressTime, engine::Vec3(0.8f), engine::Vec3(1), scale));
}

CONTENT_TYPE(Tutorial_HoldToMove);

}  // namespace Varnel::UI
