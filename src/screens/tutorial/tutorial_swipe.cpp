/*
 * Drives a hand's pivot and opacity from a single running value, in two chained halves of equal
 * length. Together they last exactly one repeat period, so the swipes follow one another without a
 * gap.
 */
#include "screens/tutorial/tutorial_swipe.h"

#include <memory>

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "helpers/extensions/extensions.h"
#include "helpers/routines/coroutine_template.h"

namespace Varnel::UI {

using Helpers::CoroutineTemplate;

void Tutorial_Swipe::Fields(engine::FieldList& fields) {
    fields.Required("hand", hand);
    // The repeat period is `moveTime` itself, and the lower bound keeps it above zero.
    fields.Required("moveTime", moveTime, engine::AtLeast(0.01f));
}

void Tutorial_Swipe::Play() {
    TutorialItem::Play();
    CoroutineTemplate::RepeatCoroutine(*this, moveTime, [this](int) { SwipeBothWays(); });
}

void Tutorial_Swipe::SwipeBothWays() {
    const auto eased =
        std::make_shared<CoroutineTemplate::Settings>(false, 0, false, false, 0, CoroutineTemplate::EaseInOutCurve());
    // Here `p` falls from 1 to 0: the pivot goes from the middle to the left edge, which pushes
    // the picture right. At 0.5 the pivot is 0.25 and the opacity one half.
    const auto toTheRight = [image = hand](float p) {
        image->Rect().SetPivot({0.5f * p, 0.5f});
        image->SetColor(::Extensions::WithAlpha(image->GetColor(), p));
    };
    // Here `p` rises from 0 to 1. Its first value gives pivot 0.5 and full opacity, which is what
    // brings the faded hand back in the middle.
    const auto toTheLeft = [image = hand](float p) {
        image->Rect().SetPivot({0.5f * p + 0.5f, 0.5f});
        image->SetColor(::Extensions::WithAlpha(image->GetColor(), 1 - p));
    };
    CoroutineTemplate::LerpCoroutine(*this, true, moveTime / 2, 1.f, 0.f, toTheRight, {}, eased)
        ->Then(CoroutineTemplate::LerpCoroutine(*this, false, moveTime / 2, 0.f, 1.f, toTheLeft, {}, eased));
}

CONTENT_TYPE(Tutorial_Swipe);

}  // namespace Varnel::UI
