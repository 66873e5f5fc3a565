#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/tutorial/tutorial_item.h"

namespace Varnel::UI {

/// A hand that taps, with a ripple circle that lights up as it presses: tap to play.
class Tutorial_TapToPlay final : public TutorialItem {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the hint, clears the circle, and taps every 2 × `moveTime` + `interval` seconds.
    void Play() override;

private:
    void Tap();

    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::Image> circle;
    float moveTime = 0;  ///< Seconds of the press, and again of the release.
    float interval = 0;  ///< Seconds of rest after each tap.
};

}  // namespace Varnel::UI
