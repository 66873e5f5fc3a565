#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A value between a minimum and a maximum, set by pressing or dragging along it from left to right. It stretches
/// its fill up to the value and puts its handle there.
class Slider final : public Selectable, public DragHandler {
public:
    void Fields(FieldList& fields) override;
    void OnValidate() override;

    float Value() const { return value; }
    /// Clamped to the range, and rounded when the slider takes whole numbers; raises `OnValueChanged` on a change.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Where the value lies in the range, 0..1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    void DriveLayout(RectTransform& rect, const UiNodeState& state) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

private:
    float Limited(float wanted) const;
    void SetFromPointer(Vec2 screenPoint);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

}  // namespace engine
