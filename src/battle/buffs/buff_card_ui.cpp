/*
 * Runs one card slot: it shows a card, reports presses and animates the claim button and the held
 * card. Both buttons lead to `UseBuffCard`, which raises `OnButtonPress`; the listener decides
 * whether the press counts and calls `SelectCard`, after which presses are ignored until
 * `DeselectCard`. Each of the two kept tweens is killed before another takes its place, so two
 * never drive the same value.
 */
#include "battle/buffs/buff_card_ui.h"

#include "battle/buffs/buff_card.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "screens/shop/star_controller_ui.h"

CONTENT_TYPE(BuffCardUI);

void BuffCardUI::Fields(engine::FieldList& fields) {
    fields.Required("buffCardButton", buffCardButton);
    fields.Required("claimButton", claimButton);
    fields.Required("claimButtonGroup", claimButtonGroup);
    fields.Required("buffSprite", buffSprite);
    fields.Required("cardSprite", cardSprite);
    fields.Required("cardNameText", cardNameText);
    fields.Required("statModifiersText", statModifiersText);
    fields.Required("cardLevelText", cardLevelText);
    fields.Required("starControllerUI", starControllerUI);
    fields.Optional("claimButtonFadeAppearDuration", claimButtonFadeAppearDuration, engine::AtLeast(0));
    fields.Optional("claimButtonScaleUpDuration", claimButtonScaleUpDuration, engine::AtLeast(0));
    fields.Optional("claimButtonScaleUpTarget", claimButtonScaleUpTarget);
    fields.Optional("claimButtonScaleDownDuration", claimButtonScaleDownDuration, engine::AtLeast(0));
    fields.Optional("claimButtonScaleDownTarget", claimButtonScaleDownTarget);
}

void BuffCardUI::OnStart() {
    buffCardButton->OnClick.Subscribe(this, &BuffCardUI::UseBuffCard);
    claimButton->OnClick.Subscribe(this, &BuffCardUI::UseBuffCard);
}

void BuffCardUI::UseBuffCard() {
    if (isSelected) return;
    claimButton->GetObject().SetActive(false);
    OnButtonPress.Raise(buffCard, *this);
}

void BuffCardUI::SetBuffCard(const engine::Ref<::BuffCard>& card, int activeBuffCardAmount) {
    buffCard = card;
    buffSprite->SetSprite(card->buffSprite);
    cardNameText->SetText(card->header);
    UpdateBuffCardLevel(activeBuffCardAmount);
    // Weapon lines come before stat lines, and each label ends with a line break, so one weapon
    // and two stats give three lines.
    std::string lines;
    for (const WeaponInfo& weapon : card->unlockWeapons) lines += weapon.weaponLabel + "\n";
    for (const StatInfo& modifier : card->cardModifiers) lines += modifier.modifierLabel + "\n";
    statModifiersText->SetText(std::move(lines));
}

void BuffCardUI::UpdateBuffCardLevel(int activeBuffCardAmount) {
    cardLevelText->SetText(std::to_string(activeBuffCardAmount));
    starControllerUI->SetStarsProgress(activeBuffCardAmount);
    starControllerUI->PlayAnimation(activeBuffCardAmount);
}

void BuffCardUI::ShowClaimButton() {
    // The lambdas capture this copy of the reference, not the slot, so the fade reads and writes
    // the group without going through the slot.
    const engine::Ref<engine::CanvasGroup> group = claimButtonGroup;
    claimFade.Kill();
    claimFade = engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
                                  1.f, claimButtonFadeAppearDuration, *group)
                    .SetIgnorePauseAll()
                    .OnComplete([button = claimButton] {
                        // The button may be gone by the time the fade ends, hence the check.
                        if (button) button->SetInteractable(true);
                    });
}

void BuffCardUI::HideClaimButton() {
    // The fade ends before the two settings below, so that it can neither raise the alpha again
    // nor enable the button after they are made.
    claimFade.Kill();
    claimButtonGroup->SetAlpha(0);
    claimButton->SetInteractable(false);
}

void BuffCardUI::SelectCard() {
    isSelected = true;
    cardSprite->SetColor(SelectedColor);
}

void BuffCardUI::DeselectCard() {
    isSelected = false;
    cardSprite->SetColor(engine::Color::White());
    // `UseBuffCard` switched this object off, and this is where it comes back. Its alpha and
    // whether it can be pressed are separate, and are left to `HideClaimButton` and
    // `ShowClaimButton`.
    claimButton->GetObject().SetActive(true);
}

void BuffCardUI::OnPointerDown(const engine::PointerEvent&) {
    ScaleTo(claimButtonScaleUpTarget, claimButtonScaleUpDuration);
}

void BuffCardUI::OnPointerUp(const engine::PointerEvent&) {
    ScaleTo(claimButtonScaleDownTarget, claimButtonScaleDownDuration);
}

void BuffCardUI::ScaleTo(float target, float duration) {
    // A release while the card is still growing ends the growth, so that the shrinking does not
    // compete with it.
    press.Kill();
    press = engine::Tween::Scale(GetTransform(), target, duration).SetIgnorePauseAll();
}
