#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Varnel::DeveloperUtilities {

/// Scrolls a tall content up and down within its own rectangle, which should carry a mask, by dragging. The content
/// hangs from the top of this rectangle, and the scroll offset is how far it has been pushed up, in canvas units.
class ScrollView final : public engine::Component, public engine::BeginDragHandler, public engine::DragHandler {
public:
    void Fields(engine::FieldList& fields) override;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

    /// The content's height changes the range; the offset is kept within it.
    void SetContentHeight(float height);
    float Offset() const { return offset; }
    /// Clamped to 0..`MaxOffset`.
    void SetOffset(float value);
    float MaxOffset() const;
    /// Goes to the end of the content and stays there as it grows, until it is dragged away.
    void ScrollToEnd();
    bool IsAtEnd() const { return offset >= MaxOffset() - 0.5f; }
    bool IsFollowing() const { return following; }

private:
    /// The rectangles are laid out late in the frame, so the range is applied again each frame.
    void OnLateUpdate() override;
    float ViewportHeight() const;

    engine::Ref<engine::RectTransform> content;
    float offset = 0;
    bool following = false;
};

}  // namespace Varnel::DeveloperUtilities
