/*
 * Repeats a tap made of two animations launched together: the hand's shrinking and the circle's
 * lighting up. They are not chained; a delay in the circle's own settings is what lines them up.
 */
#include "screens/tutorial/tutorial_tap_to_play.h"

#include <memory>

#include "engine/content/fields.h"
#include "helpers/extensions/extensions.h"
#include "helpers/routines/coroutine_template.h"

namespace Varnel::UI {

using Helpers::CoroutineTemplate;

void Tutorial_TapToPlay::Fields(engine::FieldList& fields) {
    fields.Required("hand", hand);
    fields.Required("circle", circle);
    fields.Required("moveTime", moveTime, engine::AtLeast(0));
    fields.Required("interval", interval, engine::AtLeast(0));
}

void Tutorial_TapToPlay::Play() {
    TutorialItem::Play();
    // Makes the circle invisible before the first tap, also when an earlier play was stopped while
    // it was lit.
    circle->SetColor(::Extensions::WithAlpha(engine::Color::White(), 0));
    // The hand takes `moveTime` down and the same again up, so with 0.5 seconds and an interval of
    // 1 a tap starts every 2 seconds.
    CoroutineTemplate::RepeatCoroutine(*this, 2 * moveTime + interval, [this](int) { Tap(); });
}

void Tutorial_TapToPlay::Tap() {
    const auto press =
        std::make_shared<CoroutineTemplate::Settings>(false, 0, true, false, 0, CoroutineTemplate::EaseInOutCurve());
    // The circle waits for the hand to be nearly down, lights up as it reaches its smallest, and fades as it rises.
    const auto ripple = std::make_shared<CoroutineTemplate::Settings>(false, 0.65f * moveTime, true, false, 0,
                                                                      CoroutineTemplate::EaseInOutCurve());
    CoroutineTemplate::ScaleTo(*this, hand->GetTransform(), engine::Vec3(0.9f), moveTime, CoroutineTemplate::Axis::ALL,
                               {}, press);
    // The delay and this duration add up to `moveTime`. With 1 second the circle waits 0.65,
    // brightens for 0.35 and is fully lit just as the hand reaches scale 0.9. Changing one share
    // means changing the other.
    CoroutineTemplate::ChangeAlpha(*this, 0.35f * moveTime, *circle, 1, {}, ripple);
}

CONTENT_TYPE(Tutorial_TapToPlay);

}  // namespace Varnel::UI
