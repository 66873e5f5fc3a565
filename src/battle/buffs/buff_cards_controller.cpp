/*
 * Runs the buff-card screen. A level-up pauses the battle and deals random, distinct cards into
 * the slots; the first pick is free, each further one needs a rewarded ad, and the picks take
 * effect only when `Continue` passes them to the battle's cards handler. Level-ups that arrive
 * during a deal are counted and dealt one after another. `EndDeal` is the shared reset for a new
 * deal, a new battle, `Continue` and an instant hide, and the deal number ties an ad's reward to
 * the deal it was watched in.
 */
#include "battle/buffs/buff_cards_controller.h"

#include <algorithm>

#include "battle/buffs/buff_card.h"
#include "battle/buffs/buff_card_ui.h"
#include "battle/buffs/buff_cards_handler.h"
#include "battle/buffs/buff_controller_settings.h"
#include "battle/level/ui_provider.h"
#include "battle/pause/pause_controller.h"
#include "battle/unlocks/unlock_weapon_controller.h"
#include "battle/unlocks/weapon_spawn_controller.h"
#include "battle/weapons/weapon_spawn_animation.h"
#include "battle/xp/xp_controller.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/container.h"
#include "engine/tween/tweens.h"
#include "publisher_sdk/ads/ad_controller.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "screens/menu_ui.h"

CONTENT_TYPE(BuffCardsController);

namespace {

using Cards = std::vector<engine::Ref<BuffCard>>;

bool Contains(const Cards& cards, const engine::Ref<BuffCard>& card) {
    return std::ranges::find(cards, card) != cards.end();
}

/// The cards in first-occurrence order, each once.
Cards Distinct(const Cards& cards) {
    // For cards A, B, A the result is A, B.
    Cards distinct;
    for (const engine::Ref<BuffCard>& card : cards) {
        if (!Contains(distinct, card)) distinct.push_back(card);
    }
    return distinct;
}

// Adds to what `to` already holds, so two spawn points with the same weapon add its cards twice.
// `Distinct` removes the repeats later.
void AppendCardsOf(Weapon weapon, const Cards& from, Cards& to) {
    for (const engine::Ref<BuffCard>& card : from) {
        if (card->weapon == weapon) to.push_back(card);
    }
}

}  // namespace

void BuffCardsController::Fields(engine::FieldList& fields) {
    // This override replaces the base screen's, whose fields would go undeclared without the call.
    BaseEndScreenUI::Fields(fields);
    fields.Required("buffCardUIs", buffCardUIs);
    fields.Required("buffControllerConfig", buffControllerConfig);
    fields.Required("xpController", xpController);
    fields.Required("continueButton", continueButton);
    fields.Required("continueButtonGroup", continueButtonGroup);
    fields.Optional("continueButtonFadeAppearDuration", continueButtonFadeAppearDuration, engine::AtLeast(0));
    fields.Optional("continueButtonAppearDuration", continueButtonAppearDuration, engine::AtLeast(0));
    fields.Optional("claimButtonAppearDuration", claimButtonAppearDuration, engine::AtLeast(0));
}

void BuffCardsController::Inject(engine::Container& container) {
    pauseController = container.Resolve<PauseController>();
    menuUI = container.Resolve<MenuUI>();
}

void BuffCardsController::OnStart() {
    // The kit's start hook, and with it `Init`, does not run for this screen.
    continueButton->OnClick.Subscribe(this, &BuffCardsController::Continue);
}

void BuffCardsController::OnEnable() {
    for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) {
        slot->OnButtonPress.Subscribe(this, &BuffCardsController::OnButtonPress);
    }
    UIProvider::OnBuffCardsHandlerInitialize().Subscribe(this, &BuffCardsController::BuffCardsHandlerInitialization);
    UIProvider::OnUnlockWeaponControllerInitialize().Subscribe(
        this, &BuffCardsController::UnlockWeaponControllerInitialization);
    xpController->OnLevelUp.Subscribe(this, &BuffCardsController::ActivateChooseBuffCardPanel);
}

void BuffCardsController::OnDisable() {
    for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) {
        // On teardown a slot, or the XP controller below, may be gone before this screen, so both
        // are checked.
        if (slot) slot->OnButtonPress.Unsubscribe(this);
    }
    UIProvider::OnBuffCardsHandlerInitialize().Unsubscribe(this);
    UIProvider::OnUnlockWeaponControllerInitialize().Unsubscribe(this);
    if (xpController) xpController->OnLevelUp.Unsubscribe(this);
}

void BuffCardsController::BuffCardsHandlerInitialization(BuffCardsHandler& handler) {
    // A new battle: nothing of the last one's cards is left open.
    EndDeal();
    // Counted apart from the deal, because `EndDeal` leaves the count alone: `Continue` still
    // needs it after ending a deal.
    pendingLevelUps = 0;
    buffCardsHandler = handler;
}

void BuffCardsController::UnlockWeaponControllerInitialization(UnlockWeaponController& controller) {
    unlockWeaponController = controller;
}

void BuffCardsController::ActivateChooseBuffCardPanel() {
    // One deal is open at a time. Three level-ups in a row open one deal and leave two pending,
    // which `Continue` works off.
    if (isDealt) {
        ++pendingLevelUps;
        return;
    }
    Deal();
}

// Returns false when no card is possible, without pausing or marking a deal as open, so a level-up
// with nothing to offer does not stop the battle.
bool BuffCardsController::Deal() {
    if (GetPossibleBuffCard().empty()) {
        for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) LeaveEmpty(*slot);
        return false;
    }
    pauseController->SetPause(true);
    SetBuffCards();
    return true;
}

void BuffCardsController::SetBuffCards() {
    // Has to come before the flag is set, since `EndDeal` clears it along with the picks and
    // timers of the deal before.
    EndDeal();
    isDealt = true;
    // A new number for each deal, which `OnButtonPress` compares when an ad reports back.
    ++deal;
    canvasGroup->SetInteractable(true);
    Show();
    // Repeats are removed before drawing, so that a weapon standing at two spawn points does not
    // double the chance of its cards and no card lands in two slots.
    Cards pool = Distinct(GetPossibleBuffCard());
    for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) {
        // With three slots and two possible cards, the third slot is switched off.
        if (pool.empty()) {
            LeaveEmpty(*slot);
            continue;
        }
        const int drawn = engine::Random().Range(0, static_cast<int>(pool.size()));
        const engine::Ref<BuffCard> card = pool[drawn];
        // The drawn card leaves the pool, so the next slot cannot draw it again.
        pool.erase(pool.begin() + drawn);
        // An earlier deal may have switched the slot off in `LeaveEmpty`.
        slot->GetObject().SetActive(true);
        slot->SetBuffCard(card, GetActiveBuffAmount(AppliedCards(), card->weapon));
    }
}

void BuffCardsController::LeaveEmpty(BuffCardUI& slot) {
    engine::Log::Error("Not enough buffs");
    slot.GetObject().SetActive(false);
}

// Collects the repeatable and one-time cards of each weapon spawned in the battle, and the unlock
// cards of entries marked as unlocked. One-time and unlock cards drop out once applied, while
// repeatable ones stay on offer. The result can still hold a repeatable card more than once, so
// `SetBuffCards` passes it through `Distinct`.
Cards BuffCardsController::GetPossibleBuffCard() const {
    Cards repeatable;
    Cards oneTime;
    if (buffCardsHandler && buffCardsHandler->WeaponSpawnController()) {
        for (const auto& spawnPoint : buffCardsHandler->WeaponSpawnController()->WeaponSpawnAnimations()) {
            // A weapon that is not yet on its spawn point brings no cards.
            if (!spawnPoint->IsSpawned()) continue;
            AppendCardsOf(spawnPoint->Weapon(), buffControllerConfig->repeatableBuffCards, repeatable);
            AppendCardsOf(spawnPoint->Weapon(), buffControllerConfig->OneTimeBuffCards, oneTime);
        }
    }
    if (unlockWeaponController) {
        for (const UnlockWeaponController::LockedWeapon& entry : unlockWeaponController->unlockWeaponBuffs) {
            if (entry.isUnlocked) oneTime.push_back(entry.weaponUnlockBuff);
        }
    }
    Cards candidates = repeatable;
    const Cards applied = AppliedCards();
    for (const engine::Ref<BuffCard>& card : Distinct(oneTime)) {
        if (!Contains(applied, card)) candidates.push_back(card);
    }
    return candidates;
}

// Counts by weapon, not by card: two different cards for one weapon and one card for another give
// 2 for the first weapon.
int BuffCardsController::GetActiveBuffAmount(const Cards& cards, Weapon weapon) {
    return static_cast<int>(
        std::ranges::count_if(cards, [weapon](const auto& card) { return card->weapon == weapon; }));
}

void BuffCardsController::OnButtonPress(engine::Ref<BuffCard> card, BuffCardUI& slot) {
    if (slot.IsSelected()) return;
    // An empty list means that this deal's free pick is still to be made. Only that pick starts
    // the timers for the claim and continue buttons.
    if (selectedBuffCards.empty()) {
        TakeCard(card, slot);
        // A screen's timers: another pause, such as a second level-up, must not freeze them.
        claimButtonsDelay = engine::Tween::DelayedCall(
                                continueButtonAppearDuration, [this] { ShowClaimButtons(); }, *this)
                                .SetIgnorePauseAll();
        continueButtonDelay = engine::Tween::DelayedCall(
                                  claimButtonAppearDuration, [this] { ShowContinueButton(); }, *this)
                                  .SetIgnorePauseAll();
        return;
    }
    const engine::Ref<AdController> ads = AdController::Instance();
    // Without an ad controller there is no further pick, and the free one stands.
    if (!ads) return;
    ads->TryShowRewarded(CorvaskConfig::REW_TAKE_ADDITIONAL_BUFF_CARD,
                         [self = engine::Ref(this), slot = engine::Ref(&slot), card, paidDeal = deal](bool earned) {
                             // The reward counts only if it was earned, the screen and slot still
                             // exist, no newer deal has begun and the slot was not taken
                             // meanwhile. An ad asked for in deal 3 that reports during deal 4
                             // changes nothing.
                             if (!earned || !self || !slot || self->deal != paidDeal || slot->IsSelected()) return;
                             self->TakeCard(card, *slot);
                         });
}

void BuffCardsController::TakeCard(const engine::Ref<BuffCard>& card, BuffCardUI& slot) {
    // Recorded first, because `UpdateBuffCardsLevel` reads the last pick to know which weapon's
    // count has changed.
    selectedBuffCards.push_back(card);
    UpdateBuffCardsLevel();
    slot.SelectCard();
}

void BuffCardsController::UpdateBuffCardsLevel() {
    if (selectedBuffCards.empty()) return;
    Cards all = AppliedCards();
    // Picks are not applied until `Continue`, so they are added to a copy for the preview. With
    // two applied cards of a weapon and one picked, each slot showing a card of that weapon, taken
    // or not, goes to 3.
    all.insert(all.end(), selectedBuffCards.begin(), selectedBuffCards.end());
    const Weapon weapon = selectedBuffCards.back()->weapon;
    const int count = GetActiveBuffAmount(all, weapon);
    for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) {
        if (slot->BuffCard() && slot->BuffCard()->weapon == weapon) slot->UpdateBuffCardLevel(count);
    }
}

void BuffCardsController::ShowClaimButtons() {
    for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) slot->ShowClaimButton();
}

void BuffCardsController::HideClaimButtons() {
    for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) slot->HideClaimButton();
}

void BuffCardsController::ShowContinueButton() {
    // The button can be pressed from the start of its fade, unlike the claim buttons, which wait
    // until theirs is over.
    continueButton->SetInteractable(true);
    const engine::Ref<engine::CanvasGroup> group = continueButtonGroup;
    engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.f,
                      continueButtonFadeAppearDuration, *group)
        .SetIgnorePauseAll();
}

void BuffCardsController::HideContinueButton() {
    continueButton->SetInteractable(false);
    continueButtonGroup->SetAlpha(0);
}

void BuffCardsController::DeselectCards() {
    for (const engine::Ref<BuffCardUI>& slot : buffCardUIs) slot->DeselectCard();
}

void BuffCardsController::Continue() {
    if (buffCardsHandler) {
        // The picks are applied before `EndDeal`, which empties the list.
        for (const engine::Ref<BuffCard>& card : selectedBuffCards) buffCardsHandler->ApplyBuff(card);
    }
    EndDeal();
    // A level-up that came while the cards were open keeps the battle paused and is dealt now. When nothing is left
    // to deal, the ones after it would find nothing either.
    if (pendingLevelUps > 0) {
        // With two level-ups pending, one is dealt here and the other waits for the next
        // `Continue`.
        --pendingLevelUps;
        if (Deal()) return;
        pendingLevelUps = 0;
    }
    Hide();
    // The battle stays paused if the menu UI reports that it is still held.
    if (pauseController->IsPause() && !menuUI->HoldsBattle(*this)) pauseController->SetPause(false);
}

void BuffCardsController::Hide() {
    // Input goes off before the base class hides the screen, and `SetBuffCards` turns it on again
    // for the next deal.
    canvasGroup->SetInteractable(false);
    BaseEndScreenUI::Hide();
}

// Unlike `Continue`, this drops the picks without applying them and forgets the waiting level-ups.
void BuffCardsController::HideInstant() {
    BaseEndScreenUI::HideInstant();
    EndDeal();
    pendingLevelUps = 0;
}

// May run with no deal open, as it does when a battle starts, since each step only puts something
// back to its resting state. Picks not yet applied are lost here.
void BuffCardsController::EndDeal() {
    // Both timers end first; left running, they would show the claim and continue buttons in a
    // later deal before its free pick was made.
    claimButtonsDelay.Kill();
    continueButtonDelay.Kill();
    // The continue button's fade is not kept in a field, so it is ended through its group, and
    // before `HideContinueButton` clears the alpha that it would otherwise raise again.
    engine::Tweens::Kill(*continueButtonGroup);
    DeselectCards();
    selectedBuffCards.clear();
    HideContinueButton();
    HideClaimButtons();
    isDealt = false;
}

// Returns a list of the caller's own, empty while there is no handler, so `GetActiveBuffAmount`
// then gives 0 for each weapon.
Cards BuffCardsController::AppliedCards() const {
    return buffCardsHandler ? buffCardsHandler->ActiveBuffCards() : Cards();
}
