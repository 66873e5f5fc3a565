/*
 * Edits one edge of a rectangle at a time and returns the same rectangle, so calls can be chained.
 * Each setter writes one coordinate of an offset pair and puts the other back as it was read.
 */
#include "engine/ui/rect_transform.h"
#include "helpers/extensions/extensions.h"

engine::Ref<engine::RectTransform> Extensions::GetRectTransform(const engine::Component& component) {
    return component.GetComponent<engine::RectTransform>();
}

engine::RectTransform& Extensions::SetLeft(engine::RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
    return rect;
}

engine::RectTransform& Extensions::SetRight(engine::RectTransform& rect, float right) {
    // The sign turns an inset into an offset: a right of 10 stores x as -10.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
    return rect;
}

engine::RectTransform& Extensions::SetTop(engine::RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
    return rect;
}

engine::RectTransform& Extensions::SetBottom(engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
    return rect;
}
