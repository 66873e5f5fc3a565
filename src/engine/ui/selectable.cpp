/*
 * Tracks whether the pointer holds a control and shows the result as a tint or an override sprite.
 * The pointer handlers set two flags and nothing else; DriveLayout reads them, so the look follows
 * at the next layout and not within the event.
 */
#include "engine/ui/selectable.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::Fields(FieldList& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("transition", transition);
    fields.Optional("targetGraphic", targetGraphic);
    fields.Optional("normalColor", normalColor);
    fields.Optional("pressedColor", pressedColor);
    fields.Optional("disabledColor", disabledColor);
    fields.Optional("pressedSprite", pressedSprite);
    fields.Optional("disabledSprite", disabledSprite);
}

// Asks the canvas groups directly, from its own object up to the root, so the answer does not wait
// for a layout. One enabled group that is not interactable is enough to refuse.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        for (const auto& component : at->GetObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsActiveAndEnabled() && !group->IsInteractable()) return false;
        }
    }
    return true;
}

void Selectable::DriveLayout(RectTransform&, const UiNodeState& state) {
    ShowLook(interactable && state.interactable);
}

void Selectable::ShowLook(bool usable) {
    Graphic* target = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>().Get();
    if (!target) return;
    // A press that slides off the control loses the pressed look and regains it when the pointer
    // returns before release, because leaving clears only the inside flag.
    const bool down = usable && IsPressed();
    if (transition == Transition::ColorTint) {
        target->SetTint(!usable ? disabledColor : down ? pressedColor : normalColor);
    } else if (auto* image = dynamic_cast<Image*>(target); image && transition == Transition::SpriteSwap) {
        image->SetOverrideSprite(!usable ? disabledSprite : down ? pressedSprite : Ref<Sprite>());
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed = true;
    inside = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    inside = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    inside = false;
}

// Without this, a control disabled in the middle of a press could still count as pressed once it
// is enabled again.
void Selectable::OnDisable() {
    pressed = false;
    inside = false;
}

}  // namespace engine
