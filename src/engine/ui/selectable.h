#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tree.h"

namespace engine {

/// How a selectable shows that it is pressed or disabled.
enum class Transition { None, ColorTint, SpriteSwap };

/// The base of the controls that the pointer works: it keeps their looks for normal, pressed and disabled, on a
/// target graphic, and whether they can be used at all.
class Selectable : public Component,
                   public LayoutDriver,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    void Fields(FieldList& fields) override;

    /// Its own switch, without the canvas groups above it.
    bool IsInteractableSelf() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Its own switch and those of every canvas group above it, as they are at this moment.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed && inside; }

    void DriveLayout(RectTransform& rect, const UiNodeState& state) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void ShowLook(bool usable);

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  ///< The graphic on its own object when empty.
    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;
    bool pressed = false;
    bool inside = false;
};

}  // namespace engine
