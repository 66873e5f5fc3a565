#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Fades and switches the input of everything beneath it. Nested groups multiply their alpha, and any of them can
/// make what lies beneath it uninteractable or let touches through it.
class CanvasGroup final : public Component {
public:
    void Fields(FieldList& fields) override;

    float Alpha() const { return alpha; }
    /// Clamped to 0..1, with NaN as 0. Alpha 0 hides, yet still takes touches.
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
