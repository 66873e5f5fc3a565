#pragma once

#include "engine/ui/rect_transform.h"
#include "screens/tutorial/tutorial_item.h"

namespace Varnel::UI {

/// A hand that presses, slides to one side and the other while held, and lets go: hold to move.
class Tutorial_HoldToMove final : public TutorialItem {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the hint and plays the press and slide, then rests `interval` seconds, over and over.
    void Play() override;

private:
    /// One press, slide and release, of 2 × (`moveTime` + `pressTime`) seconds.
    void PressAndSlide();

    engine::Ref<engine::RectTransform> hand;
    float moveTime = 0;   ///< Seconds of the slide from one side to the other.
    float pressTime = 0;  ///< Seconds of the press, and of the release.
    float interval = 0;   ///< Seconds of rest after each release.
};

}  // namespace Varnel::UI
