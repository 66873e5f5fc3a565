#pragma once

#include "engine/ui/image.h"
#include "screens/tutorial/tutorial_item.h"

namespace Varnel::UI {

/// A hand that slides to one side fading out, reappears in the middle and slides to the other side: swipe.
class Tutorial_Swipe final : public TutorialItem {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the hint and swipes to both sides every `moveTime` seconds, without rest.
    void Play() override;

private:
    void SwipeBothWays();

    engine::Ref<engine::Image> hand;
    float moveTime = 0;  ///< Seconds of a swipe to both sides.
};

}  // namespace Varnel::UI
