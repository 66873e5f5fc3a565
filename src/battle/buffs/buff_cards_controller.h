#pragma once

#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "screens/kit/base_end_screen_ui.h"

class BuffCard;
class BuffCardsHandler;
class BuffCardUI;
class BuffControllerSettings;
class MenuUI;
class PauseController;
class UnlockWeaponController;
class XpController;

/// The buff-card screen. Each level-up of the battle pauses the fight and deals every slot a different card from
/// those that fit the weapons on the wall and the weapons unlocked in the save. The first pick of a deal is free; each
/// further pick costs a rewarded advertisement. Continue applies the picks, closes the screen and resumes the battle.
///
/// It lives on the persistent UI and learns each battle's card handler and unlock list when they announce
/// themselves. It replaces the kit's start hook, so its template leaves it hidden: the root active, its content off.
///
/// A deal always starts clean: picks that were never applied, their marks and the free pick's delayed buttons do not
/// carry over, and hiding the screen, by Continue or by an end screen leaving the battle, ends the deal. A level-up
/// that comes while the cards are open is dealt after Continue, with a free pick of its own.
class BuffCardsController final : public Varnel::UI::BaseEndScreenUI {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    void BuffCardsHandlerInitialization(BuffCardsHandler& handler);
    void UnlockWeaponControllerInitialization(UnlockWeaponController& controller);
    /// A level-up: pauses the battle and deals. While cards are open it is kept for after Continue. With no card to
    /// deal, every slot says so in the log and the battle goes on.
    void ActivateChooseBuffCardPanel();
    /// Shows the screen and deals each slot a card drawn evenly from the candidates not yet dealt; a slot left without
    /// one logs "Not enough buffs" and is hidden.
    void SetBuffCards();
    /// The cards that fit: the repeatable ones of each weapon on the wall, in spawn-point order, then the distinct
    /// one-time ones of those weapons and the drop cards of the unlocked weapons, less those applied in this battle.
    std::vector<engine::Ref<BuffCard>> GetPossibleBuffCard() const;
    /// How many of the cards belong to the weapon.
    static int GetActiveBuffAmount(const std::vector<engine::Ref<BuffCard>>& cards, Weapon weapon);
    /// A slot was used: the first pick of a deal is taken at once, and brings the claim buttons and the continue
    /// button in after their delays; a further pick is taken only once a rewarded advertisement has paid for it.
    void OnButtonPress(engine::Ref<BuffCard> card, BuffCardUI& slot);
    /// The slots of the last pick's weapon count that pick, and the other picks, as applied.
    void UpdateBuffCardsLevel();
    void ShowClaimButtons();
    void HideClaimButtons();
    /// Pressable at once, then fading in.
    void ShowContinueButton();
    void HideContinueButton();
    void DeselectCards();
    /// Applies the picks in order, closes the screen, and resumes the battle unless an end screen holds it. A level-up
    /// that came meanwhile is dealt at once instead.
    void Continue();
    /// The kit's fade-out, during which the cards take no more taps.
    void Hide() override;
    /// Also ends the deal, and forgets the level-ups kept for after it.
    void HideInstant() override;

    const std::vector<engine::Ref<BuffCardUI>>& BuffCardUIs() const { return buffCardUIs; }
    const std::vector<engine::Ref<BuffCard>>& SelectedBuffCards() const { return selectedBuffCards; }
    /// Whether cards are dealt and not yet closed with Continue.
    bool IsDealt() const { return isDealt; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Pauses the battle and deals; false, with nothing paused, when there is no card to deal.
    bool Deal();
    /// Logs the missing card and hides the slot.
    static void LeaveEmpty(BuffCardUI& slot);
    void TakeCard(const engine::Ref<BuffCard>& card, BuffCardUI& slot);
    /// Drops the picks, their marks and the delayed buttons.
    void EndDeal();
    /// The cards applied in this battle.
    std::vector<engine::Ref<BuffCard>> AppliedCards() const;

    std::vector<engine::Ref<BuffCardUI>> buffCardUIs;  ///< In dealing order.
    engine::Ref<BuffControllerSettings> buffControllerConfig;
    engine::Ref<::XpController> xpController;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::CanvasGroup> continueButtonGroup;
    float continueButtonFadeAppearDuration = 1;  ///< Seconds.
    // The two delays are crossed against their names, and are kept so for the content that sets them.
    float continueButtonAppearDuration = 0.5f;  ///< Seconds after the free pick until the claim buttons fade in.
    float claimButtonAppearDuration = 2.5f;     ///< Seconds after the free pick until the continue button does.
    engine::Ref<PauseController> pauseController;
    engine::Ref<MenuUI> menuUI;
    engine::Ref<BuffCardsHandler> buffCardsHandler;
    engine::Ref<UnlockWeaponController> unlockWeaponController;
    std::vector<engine::Ref<BuffCard>> selectedBuffCards;  ///< This deal's picks, in pick order.

    bool isDealt = false;
    int pendingLevelUps = 0;  ///< Level-ups that came while the cards were open.
    int deal = 0;             ///< Counts the deals, so that an advertisement's late answer finds its own.
    engine::Tween claimButtonsDelay;
    engine::Tween continueButtonDelay;
};
