#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "screens/tutorial/tutorial_item.h"

namespace Varnel::UI {

/// A hand that draws a figure eight around where it stands, over and over: drag to move.
class Tutorial_DragToMove final : public TutorialItem {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the hint and starts the figure around the hand's present position.
    void Play() override;
    /// Ends the figure and hides the hint; the hand stays where it was.
    void Stop() override;

    /// The figure-eight routine, for as long as the hint's object is active.
    engine::Routine Move();

private:
    engine::Ref<engine::Transform> hand;
    /// Their distance is twice that between the figure's foci.
    engine::Ref<engine::Transform> leftInfinityCenter;
    engine::Ref<engine::Transform> rightInfinityCenter;
    float moveTime = 0;  ///< Seconds for one figure eight.
};

}  // namespace Varnel::UI
