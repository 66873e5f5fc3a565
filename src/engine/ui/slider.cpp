/*
 * Maps a pointer position to a value in the range and the value back to the anchors of the fill
 * and handle. Presses and drags go through SetFromPointer to SetValue, which limits the value and
 * raises the event; DriveLayout then moves the parts at the next layout.
 */
#include "engine/ui/slider.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace engine {

void Slider::Fields(FieldList& fields) {
    Selectable::Fields(fields);
    fields.Optional("fillRect", fillRect);
    fields.Optional("handleRect", handleRect);
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Optional("wholeNumbers", wholeNumbers);
    fields.Optional("value", value);
}

// The range is checked first because std::clamp needs its bounds in order. The value is assigned
// directly, so loading raises no event.
void Slider::OnValidate() {
    if (maxValue < minValue) throw std::invalid_argument("maxValue must not be below minValue");
    value = Limited(value);
}

float Slider::Limited(float wanted) const {
    // NaN would pass through the clamp and differ from itself in SetValue, raising the event each
    // time.
    if (std::isnan(wanted)) wanted = minValue;
    const float clamped = std::clamp(wanted, minValue, maxValue);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float newValue) {
    const float limited = Limited(newValue);
    if (limited == value) return;
    value = limited;
    OnValueChanged.Raise(value);
}

void Slider::DriveLayout(RectTransform& rect, const UiNodeState& state) {
    Selectable::DriveLayout(rect, state);
    const float share = NormalizedValue();
    if (fillRect) fillRect->SetAnchors({0, 0}, {share, 1});
    // The handle's two anchors meet horizontally, so its width stays its own sizeDelta while the
    // fill stretches.
    if (handleRect) handleRect->SetAnchors({share, 0}, {share, 1});
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    // The handle moves within its parent, which is narrower than the slider by the handle's width.
    Ref<Transform> areaTransform = handleRect ? handleRect->GetTransform().Parent() : Ref<Transform>();
    if (!areaTransform && fillRect) areaTransform = fillRect->GetTransform().Parent();
    const Ref<RectTransform> area = areaTransform ? areaTransform->GetComponent<RectTransform>() : Ref<RectTransform>();
    const RectTransform& along = area ? *area : *RequireComponent<RectTransform>();
    const Mat4& toWorld = along.GetTransform().Matrix();
    // A transform scaled to zero has no inverse, and an area without width would divide by zero;
    // the value then stays as it is.
    if (glm::determinant(toWorld) == 0 || along.GetRect().width <= 0) return;
    const Vec2 local = glm::inverse(toWorld) * Vec4(screenPoint, 0, 1);
    const Rect extent = along.GetRect();
    // With an extent from -50 and 100 wide, a local x of 25 gives 0.75, which is 7.5 in a range of
    // 0 to 10. Points beyond either end give that end's value.
    SetValue(Lerp(minValue, maxValue, Clamp01((local.x - extent.x) / extent.width)));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

CONTENT_TYPE(Slider);

}  // namespace engine
