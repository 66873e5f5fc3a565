/*
 * Keeps a scroll offset and writes it to the content's anchored position. Every change of the
 * offset goes through SetOffset, which clamps it, whether it comes from a drag, a new height or
 * the late update. While following is set, each late update moves the offset to the current end.
 */
#include "services/developer_tools/scroll_view.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(ScrollView);

void ScrollView::Fields(engine::FieldList& fields) {
    fields.Required("content", content);
}

float ScrollView::ViewportHeight() const {
    return RequireComponent<engine::RectTransform>()->GetRect().height;
}

float ScrollView::MaxOffset() const {
    // Content 900 high in a viewport of 300 gives 600; content shorter than the viewport gives 0,
    // which also keeps the clamp in SetOffset valid.
    return std::max(0.f, content->SizeDelta().y - ViewportHeight());
}

void ScrollView::SetContentHeight(float height) {
    // The size is set first because SetOffset reads it through MaxOffset. In a viewport of 300,
    // shrinking to 700 pulls an offset of 600 back to 400.
    content->SetSizeDelta({content->SizeDelta().x, std::max(height, 0.f)});
    SetOffset(offset);
}

void ScrollView::SetOffset(float value) {
    offset = std::clamp(value, 0.f, MaxOffset());
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

void ScrollView::ScrollToEnd() {
    following = true;
    SetOffset(MaxOffset());
}

void ScrollView::OnLateUpdate() {
    SetOffset(following ? MaxOffset() : offset);
}

// Nothing to prepare: OnDrag works from each event's own delta.
void ScrollView::OnBeginDrag(const engine::PointerEvent&) {}

void ScrollView::OnDrag(const engine::PointerEvent& event) {
    // Events come in screen pixels; the offset is in the canvas's units.
    const engine::RectTransform& viewport = *RequireComponent<engine::RectTransform>();
    const float pixels = viewport.ScreenRect().height;
    // A viewport with no height on screen would make the division below fail.
    if (pixels <= 0) return;
    // With a viewport 300 units high that covers 600 pixels, a drag of 40 pixels moves the content
    // 20 units.
    SetOffset(offset + event.delta.y * viewport.GetRect().height / pixels);
    // Dragging away from the end stops the following, or the next late update would undo the drag;
    // dragging back to the end resumes it.
    following = IsAtEnd();
}

}  // namespace Varnel::DeveloperUtilities
