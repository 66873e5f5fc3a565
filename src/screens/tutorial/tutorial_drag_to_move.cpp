/*
 * Leads a hand along a figure eight by a chain of short linear tweens, one for each generated
 * point. Playing switches the object on before the routine starts, because the routine loops only
 * while the object is active. The points are worked out once per run, around the place where the
 * hand then stands, and reused for each lap.
 */
#include "screens/tutorial/tutorial_drag_to_move.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "screens/tutorial/bernoulli_lemniscate.h"

namespace Varnel::UI {
namespace {

/// Puts the hand at a local position. On a canvas the layout places a rectangle by its anchored position, so that
/// moves by the same amount.
void SetLocalPosition(engine::Transform& hand, engine::Vec3 position) {
    // The offset has to be taken before the local position is overwritten below, or it would be
    // zero. A hand going from local x 10 to 13 with an anchored x of 4 ends at an anchored x of 7.
    if (const engine::Ref<engine::RectTransform> rect = hand.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2(position - hand.LocalPosition()));
    }
    hand.SetLocalPosition(position);
}

}  // namespace

void Tutorial_DragToMove::Fields(engine::FieldList& fields) {
    fields.Required("hand", hand);
    fields.Required("leftInfinityCenter", leftInfinityCenter);
    fields.Required("rightInfinityCenter", rightInfinityCenter);
    fields.Required("moveTime", moveTime, engine::AtLeast(0.01f));
}

void Tutorial_DragToMove::Play() {
    TutorialItem::Play();
    StartRoutine(Move());
}

void Tutorial_DragToMove::Stop() {
    StopAllRoutines();
    TutorialItem::Stop();
}

engine::Routine Tutorial_DragToMove::Move() {
    // Only the distance between the two markers counts, not where they stand: markers 200 units
    // apart put the foci 100 units to each side of the hand.
    const float a = glm::distance(leftInfinityCenter->LocalPosition(), rightInfinityCenter->LocalPosition()) / 2;
    const std::vector<engine::Vec2> points = BernoulliLemniscate::GeneratePoint(hand->LocalPosition(), a);
    // The 63 points share the lap evenly, so a `moveTime` of 6.3 seconds gives 0.1 seconds each.
    const float step = moveTime / static_cast<float>(points.size());
    engine::Transform& moved = *hand;
    while (GetObject().IsActive()) {
        for (const engine::Vec2 point : points) {
            engine::Tween::To<engine::Vec3>([&moved] { return moved.LocalPosition(); },
                                            [&moved](engine::Vec3 at) { SetLocalPosition(moved, at); },
                                            engine::Vec3(point, 0), step, moved)
                .SetEase(engine::Ease::Linear);
            // Waits as long as the tween lasts, so that two tweens don't pull the hand towards
            // different points.
            co_await engine::Seconds(step);
        }
        co_await engine::NextFrame();
    }
}

CONTENT_TYPE(Tutorial_DragToMove);

}  // namespace Varnel::UI
