#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

class BuffCard;
class StarControllerUI;

/// One card slot of the buff-card screen: the card itself, which the player taps to take it, and a claim button
/// that takes it as a further pick. It sits on the card's own object, ahead of the card's button, so that it takes the
/// presses and grows the card while it is held.
class BuffCardUI final : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    void Fields(engine::FieldList& fields) override;

    /// Nothing when the slot is already taken; otherwise hides the claim button and raises `OnButtonPress`.
    void UseBuffCard();
    /// Shows the card with the count of its weapon's cards already applied.
    void SetBuffCard(const engine::Ref<BuffCard>& card, int activeBuffCardAmount);
    /// The count in figures and as stars.
    void UpdateBuffCardLevel(int activeBuffCardAmount);
    /// Fades the claim button in, and lets it be pressed once the fade is over.
    void ShowClaimButton();
    /// Transparent and not pressable at once; a fade still running ends here.
    void HideClaimButton();
    /// Marks the slot taken, with the green tint.
    void SelectCard();
    /// Clears the mark and brings the claim button's object back.
    void DeselectCard();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    bool IsSelected() const { return isSelected; }
    engine::Ref<::BuffCard> BuffCard() const { return buffCard; }
    engine::Ref<engine::Button> ClaimButton() const { return claimButton; }

    /// The tint of a taken card's background.
    static constexpr engine::Color SelectedColor = engine::Color::FromBytes(72, 226, 86);

    /// Raised with the slot's card when the slot is used.
    engine::Event<engine::Ref<::BuffCard>, BuffCardUI&> OnButtonPress;

private:
    void OnStart() override;
    /// Scales the slot, ignoring the battle's pause, which is on whenever the cards are.
    void ScaleTo(float target, float duration);

    engine::Ref<engine::Button> buffCardButton;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::CanvasGroup> claimButtonGroup;
    engine::Ref<engine::Image> buffSprite;  ///< The card's picture.
    engine::Ref<engine::Image> cardSprite;  ///< The card's background.
    engine::Ref<engine::Text> cardNameText;
    engine::Ref<engine::Text> statModifiersText;
    engine::Ref<engine::Text> cardLevelText;
    engine::Ref<StarControllerUI> starControllerUI;
    float claimButtonFadeAppearDuration = 1;  ///< Seconds.
    float claimButtonScaleUpDuration = 0.2f;  ///< Seconds.
    float claimButtonScaleUpTarget = 1.05f;   ///< The card's scale while it is held.
    float claimButtonScaleDownDuration = 0.2f;
    float claimButtonScaleDownTarget = 1;  ///< The card's scale once let go.
    engine::Ref<::BuffCard> buffCard;
    bool isSelected = false;
    engine::Tween claimFade;
    engine::Tween press;
};
