/*
 * Tests the buff card screen from the level-up to the applied card. A level-up pauses the battle
 * and deals up to three cards, a pick only marks its slot, and Continue hands the picks to the
 * handler, clears them and resumes. The first pick of a deal is free, and a further one needs a
 * rewarded advertisement. Most tests start a battle through the fixture, raise the level-up by
 * hand and advance time, since Continue can be pressed only some 2.5 seconds after the pick.
 */
#include <set>

#include "battle/buffs/buff_cards_fixture.h"
#include "engine/core/random.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "platform/local/placeholder_ads.h"
#include "platform/service.h"
#include "publisher_sdk/ads/ad_controller.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/facade/corvask_config.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BuffCardsControllerTest : public BuffCardsFixture {
protected:
    // Raises the event itself instead of adding experience, so a test decides exactly when a deal
    // starts.
    void LevelUp() { xp->OnLevelUp.Raise(); }

    // Keeps the order and the duplicates, which the check of the candidates relies on.
    std::vector<std::string> Names(const std::vector<engine::Ref<BuffCard>>& cards) const {
        std::vector<std::string> names;
        for (const auto& card : cards) names.push_back(card->header);
        return names;
    }

    /// Takes the slot's card as the free pick of a deal.
    void Pick(const engine::Ref<BuffCardUI>& slot) { slot->UseBuffCard(); }

    bool ClaimPressable(int slot) const { return Slot(slot)->ClaimButton()->IsInteractable(); }
    float ClaimAlpha(int slot) const {
        // Fading and pressing are read separately, because a claim button becomes visible well
        // before it can be pressed.
        return Slot(slot)->ClaimButton()->RequireComponent<engine::CanvasGroup>()->Alpha();
    }
    bool ClaimShown(int slot) const { return Slot(slot)->ClaimButton()->GetObject().IsActiveSelf(); }

    /// The publisher SDK started, with the placeholder's rewarded advertisement loaded for the extra pick.
    void StartAds() {
        engine::Instantiate(engine::Content::LoadTemplate("publisher_sdk/AdController.json"));
        CorvaskSpace::CorvaskManager::Init();
        // Being initialised is not enough: the advertisement also has to be loaded. A failure here
        // ends only this helper, and the calling test goes on with the failure recorded.
        ASSERT_TRUE(AdvanceUntil([] {
            return CorvaskSpace::CorvaskManager::Statics().initialized &&
                   CorvaskSpace::CorvaskManager::RewardedAvailable(CorvaskConfig::REW_TAKE_ADDITIONAL_BUFF_CARD);
        }));
    }
    static platform::PlaceholderAds& Ads() {
        // A cast to a reference throws `std::bad_cast` if another mediation is in place, so there
        // is no null to check for.
        return dynamic_cast<platform::PlaceholderAds&>(platform::Service<platform::AdMediation>::Get());
    }
};

TEST_F(BuffCardsControllerTest, CandidatesFitTheWeaponsOnTheWallAndTheUnlockedDropsAndOneTimeCardsGoOnceTaken) {
    StartBattle();
    // Two pistol places list the pistol's cards twice; the locked minigun's drop card is not among them.
    EXPECT_THAT(Names(screen->GetPossibleBuffCard()), ElementsAre("Hollow points", "Hair trigger", "Hollow points",
                                                                  "Hair trigger", "Magazine", "Shotgun turret"));

    // The ammo card takes "Magazine" out of the candidates. The drop card goes too, and the
    // shotgun it starts adds its own "Buckshot".
    handler->ApplyBuff(Card("pistol_ammo"));
    handler->ApplyBuff(Card("shotgun_drop"));
    EXPECT_EQ(SpawnPoint("ShotgunPlace")->starts, 1) << "the drop card brought the shotgun in";
    EXPECT_THAT(Names(screen->GetPossibleBuffCard()),
                ElementsAre("Hollow points", "Hair trigger", "Hollow points", "Hair trigger", "Buckshot"));

    // The next battle starts afresh: the one-time cards are back.
    battle->Destroy();
    RunFrames();
    StartBattle();
    EXPECT_THAT(Names(screen->GetPossibleBuffCard()), testing::Contains("Magazine"));
    EXPECT_THAT(Names(screen->GetPossibleBuffCard()), testing::Contains("Shotgun turret"));
}

TEST_F(BuffCardsControllerTest, ALevelUpPausesAndDealsEachSlotADifferentCardAndEveryCandidateComesUp) {
    StartBattle();
    std::set<std::string> seen;
    // Forty deals of three cards from four different candidates make it very unlikely that one of
    // them never comes up.
    for (int deal = 0; deal < 40; ++deal) {
        LevelUp();
        ASSERT_TRUE(screen->IsDealt());
        EXPECT_TRUE(pause->IsPause());
        const std::vector<std::string> dealt = DealtNames();
        ASSERT_EQ(dealt.size(), 3u);
        EXPECT_EQ(std::set(dealt.begin(), dealt.end()).size(), 3u) << "a card listed for two places is one candidate";
        seen.insert(dealt.begin(), dealt.end());
        // Closed without Continue, as an end screen would: nothing is applied and the pool stays as it was.
        screen->HideInstant();
        // Lifted by hand, so that the pause checked in the next round comes from that round's
        // deal.
        pause->SetPause(false);
    }
    EXPECT_THAT(seen, UnorderedElementsAre("Hollow points", "Hair trigger", "Magazine", "Shotgun turret"));
}

TEST_F(BuffCardsControllerTest, SlotsWithoutACardSaySoAndHideAndAnEmptyDealLeavesTheBattleRunning) {
    LevelUp();  // No battle has announced itself: nothing fits.
    EXPECT_FALSE(pause->IsPause());
    EXPECT_FALSE(screen->IsShown());
    // One message for each of the three slots. Taking the log also empties it, which the single
    // message expected further down relies on.
    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                ElementsAre("Not enough buffs", "Not enough buffs", "Not enough buffs"));

    StartBattle();
    // Narrows the candidates step by step: one pistol place goes, the one-time ammo card is used
    // up, and locking the shotgun removes its drop card. That leaves two cards for three slots.
    SpawnPoint("PistolLeft")->GetObject().SetActive(false);
    handler->ApplyBuff(Card("pistol_ammo"));
    saves->Data()->Progress.UpdateWeaponUnlock(Weapon::Shotgun, false);
    unlocks->SetSavedParams();
    LevelUp();  // Only the pistol's two repeatable cards are left.
    EXPECT_TRUE(pause->IsPause());
    EXPECT_THAT(DealtNames(), UnorderedElementsAre("Hollow points", "Hair trigger"));
    EXPECT_FALSE(Slot(2)->GetObject().IsActiveSelf());
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), ElementsAre("Not enough buffs"));
}

TEST_F(BuffCardsControllerTest, TheFreePicksButtonsComeOnTheirCrossedDelaysEvenThroughAnotherPause) {
    StartBattle();
    LevelUp();
    EXPECT_FALSE(ContinueButton()->IsInteractable());
    // Times count from this pick, and the checks stand on both sides of each delay. The claim
    // buttons start to fade in between 0.45 s and 0.6 s and become pressable between 1.45 s and
    // 1.55 s. Continue becomes pressable between 2.45 s and 2.55 s and is fully opaque by 3.65 s.
    Pick(Slot(1));
    EXPECT_TRUE(Slot(1)->IsSelected());
    EXPECT_EQ(Slot(1)->RequireComponent<engine::Image>()->GetColor(), BuffCardUI::SelectedColor);
    Advance(0.2f);
    pause->SetPause(true);  // Pausing again freezes every tween that exists.

    Advance(0.25f);  // 0.45 s
    EXPECT_EQ(ClaimAlpha(0), 0);
    Advance(0.15f);  // 0.6 s
    EXPECT_GT(ClaimAlpha(0), 0);
    EXPECT_FALSE(ClaimPressable(0)) << "pressable once faded in";
    Advance(0.85f);  // 1.45 s
    EXPECT_FALSE(ClaimPressable(0));
    Advance(0.1f);  // 1.55 s
    EXPECT_TRUE(ClaimPressable(0));
    EXPECT_TRUE(ClaimPressable(2));
    EXPECT_FALSE(ClaimShown(1)) << "the picked slot's claim button is gone";

    Advance(0.9f);  // 2.45 s
    EXPECT_FALSE(ContinueButton()->IsInteractable());
    Advance(0.1f);
    EXPECT_TRUE(ContinueButton()->IsInteractable());
    Advance(1.1f);
    EXPECT_EQ(ContinueAlpha(), 1);
}

TEST_F(BuffCardsControllerTest, ContinueAppliesThePicksInOrderClosesAndResumes) {
    StartBattle();
    LevelUp();
    const engine::Ref<BuffCard> picked = Slot(2)->BuffCard();
    Pick(Slot(2));
    Pick(Slot(2));  // A taken slot ignores a second press; with no advertisement front that is all there is to see.
    EXPECT_THAT(screen->SelectedBuffCards(), ElementsAre(picked));
    // Just past the moment when Continue becomes pressable, which lies between 2.45 s and 2.55 s
    // after the pick.
    Advance(2.6f);
    Click("BuffContinueButton");

    // Picks, pause and buttons change as soon as Continue is clicked; only the fade takes time,
    // and it is over within 0.6 s.
    EXPECT_THAT(handler->ActiveBuffCards(), ElementsAre(picked));
    EXPECT_FALSE(pause->IsPause());
    EXPECT_TRUE(screen->SelectedBuffCards().empty());
    EXPECT_FALSE(Slot(2)->IsSelected());
    EXPECT_FALSE(ContinueButton()->IsInteractable());
    EXPECT_TRUE(screen->IsShown()) << "fading out";
    EXPECT_FALSE(Slot(0)->RequireComponent<engine::Button>()->IsInteractable()) << "a closing screen takes no taps";
    Advance(0.6f);
    EXPECT_FALSE(screen->IsShown());
    LevelUp();
    EXPECT_TRUE(Slot(0)->RequireComponent<engine::Button>()->IsInteractable());
}

TEST_F(BuffCardsControllerTest, ContinueLeavesThePauseToAnEndScreenThatIsShowing) {
    const engine::Ref<engine::Object> endScreen = engine::Instantiate(Template(R"({"name": "Lose",
        "components": {"RectTransform": {}, "CanvasGroup": {}, "BaseEndScreenUI": {"content": "LoseContent"}},
        "children": [{"name": "LoseContent", "active": false, "components": {"RectTransform": {}}}]})"));
    endScreen->GetTransform().SetParent(hub->GetTransform());
    StartBattle();
    LevelUp();
    Pick(Slot(0));
    Advance(2.6f);
    // Shown after the deal but before Continue, so an end screen is up at the moment the pause
    // would otherwise be lifted.
    endScreen->RequireComponent<Varnel::UI::BaseEndScreenUI>()->Show();
    Click("BuffContinueButton");

    EXPECT_TRUE(pause->IsPause());
    // The pick is still applied; only the resuming is left out.
    EXPECT_EQ(handler->ActiveBuffCards().size(), 1u);
}

TEST_F(BuffCardsControllerTest, ALevelUpWhileTheCardsAreOpenIsDealtAfterContinueWithItsOwnFreePick) {
    StartBattle();
    LevelUp();
    Pick(Slot(0));
    LevelUp();  // An enemy burns to death during the pause.
    EXPECT_THAT(screen->SelectedBuffCards().size(), 1u) << "the open deal goes on";
    Advance(2.6f);
    Click("BuffContinueButton");

    EXPECT_TRUE(screen->IsDealt());
    EXPECT_TRUE(pause->IsPause()) << "the battle waits for the second deal";
    // Only the first deal's pick has reached the handler, and the second deal needs a pick of its
    // own.
    EXPECT_EQ(handler->ActiveBuffCards().size(), 1u);
    EXPECT_FALSE(ContinueButton()->IsInteractable());
    Pick(Slot(1));
    EXPECT_TRUE(Slot(1)->IsSelected()) << "free again";
    // The delays start again with the second deal's pick, so the full wait is needed once more.
    Advance(2.6f);
    Click("BuffContinueButton");
    EXPECT_FALSE(pause->IsPause());
    EXPECT_EQ(handler->ActiveBuffCards().size(), 2u);
}

TEST_F(BuffCardsControllerTest, ScreenHiddenByAnEndScreenDropsItsPicksAndLateButtons) {
    StartBattle();
    LevelUp();
    Pick(Slot(0));
    Advance(0.2f);
    // Adds a waiting deal to the pick and its running delays, so the hide has all three to drop.
    LevelUp();
    screen->Hide();  // The win screen leaves the battle.
    Advance(0.6f);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_TRUE(screen->SelectedBuffCards().empty());
    EXPECT_FALSE(Slot(0)->IsSelected());

    battle->Destroy();
    RunFrames();
    pause->SetPause(false);
    StartBattle();
    // Longer than the 2.55 s by which Continue would be pressable, so a timer that survived would
    // show in the checks that follow.
    Advance(3);
    EXPECT_FALSE(ContinueButton()->IsInteractable()) << "the old pick's timers are gone";
    EXPECT_FALSE(ClaimPressable(1));
    EXPECT_FALSE(pause->IsPause()) << "the level-up kept for the old deal is forgotten";
    LevelUp();
    Pick(Slot(2));
    EXPECT_TRUE(Slot(2)->IsSelected()) << "the first pick of the new battle is free";
    // Neither the dropped pick nor the new one has been applied, since that happens only on
    // Continue.
    EXPECT_TRUE(handler->ActiveBuffCards().empty());
}

TEST_F(BuffCardsControllerTest, LevelCountsShowTheWeaponsAppliedCardsAndAPickNotYetApplied) {
    StartBattle();
    // Locking the shotgun removes its drop card, which leaves exactly three pistol cards for the
    // three slots.
    saves->Data()->Progress.UpdateWeaponUnlock(Weapon::Shotgun, false);
    unlocks->SetSavedParams();
    handler->ApplyBuff(Card("pistol_damage"));
    LevelUp();  // All three pistol cards.
    // The count belongs to the weapon and not to the card, so one applied damage card shows as 1
    // on all three slots. A pick raises it to 2 at once, and it is still 2 after Continue, so the
    // pick is not counted a second time when it is applied.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(LevelText(slot), "1") << slot;
    Pick(Slot(0));
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(LevelText(slot), "2") << slot;
    Advance(2.6f);
    Click("BuffContinueButton");
    LevelUp();
    EXPECT_EQ(LevelText(0), "2");
}

TEST_F(BuffCardsControllerTest, AFurtherPickIsTakenOnlyForAWatchedAdvertisement) {
    StartBattle();
    LevelUp();
    Pick(Slot(0));
    // Slot 0 has used up the free pick, so this press needs an advertisement.
    Slot(1)->UseBuffCard();  // No advertisement is ready before the SDK has started.
    EXPECT_FALSE(Slot(1)->IsSelected());
    EXPECT_FALSE(ClaimShown(1)) << "the claim button stays hidden";

    StartAds();
    Slot(1)->UseBuffCard();
    ASSERT_TRUE(Ads().ShownCard());
    Advance(1);
    Ads().Close();  // Closed early: no reward.
    RunFrames();
    EXPECT_FALSE(Slot(1)->IsSelected());

    // After the one that was closed early, another advertisement has to become available before
    // the next press can show it.
    ASSERT_TRUE(AdvanceUntil(
        [] { return CorvaskSpace::CorvaskManager::RewardedAvailable(CorvaskConfig::REW_TAKE_ADDITIONAL_BUFF_CARD); }));
    Slot(1)->UseBuffCard();
    // The reward depends on the countdown having run out before the close; the extra 0.1 s puts
    // the close clearly past its end.
    Advance(Ads().countdownSeconds + 0.1f);
    Ads().Close();
    RunFrames();
    EXPECT_TRUE(Slot(1)->IsSelected());
    EXPECT_THAT(screen->SelectedBuffCards(), ElementsAre(Slot(0)->BuffCard(), Slot(1)->BuffCard()));
    TakeLog(engine::LogLevel::Error);
}

TEST_F(BuffCardsControllerTest, ACardGrowsWhileItIsHeldAndATapTakesIt) {
    StartBattle();
    LevelUp();
    Advance(1.5f);  // The cards have popped in.
    // Pointer events are posted in screen coordinates, so the layout is refreshed before the
    // card's centre is read, and only after the pop-in has finished.
    engine::UiLayout::Refresh();
    const engine::Vec2 centre = Slot(0)->RequireComponent<engine::RectTransform>()->ScreenRect().Center();
    engine::PointerInput::Post(engine::PointerInput::Phase::Down, centre);
    Advance(0.3f);
    // The card holds a scale of 1.05 while the pointer is down. Releasing it on the same spot both
    // shrinks the card back to 1 and selects it.
    EXPECT_NEAR(Slot(0)->GetTransform().LocalScale().x, 1.05f, 1e-4f);
    engine::PointerInput::Post(engine::PointerInput::Phase::Up, centre);
    Advance(0.3f);
    EXPECT_NEAR(Slot(0)->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_TRUE(Slot(0)->IsSelected());
}

TEST_F(BuffCardsControllerTest, StatChangesAddUpOnTheBaseValueAndStopAtTheFloor) {
    StartBattle();
    handler->ApplyBuff(Card("pistol_damage"));
    handler->ApplyBuff(Card("pistol_damage"));
    // The percentages are summed before they are applied: a base of 10 gives 10 * 1.4 = 14, where
    // compounding would give 14.4.
    EXPECT_FLOAT_EQ(PistolStat(StatType::Damage), 14) << "two cards of +20 % give +40 %";
    handler->ApplyBuff(Card("pistol_rate"));
    // Each rate card takes half of the base of 1 away. One card gives 0.5, and a second would
    // reach 0, so the floor holds the value at 0.1.
    EXPECT_FLOAT_EQ(PistolStat(StatType::ShootRate), 0.5f);
    handler->ApplyBuff(Card("pistol_rate"));
    EXPECT_FLOAT_EQ(PistolStat(StatType::ShootRate), 0.1f) << "held at 10 % of the base";
    handler->ApplyBuff(Card("pistol_ammo"));
    EXPECT_FLOAT_EQ(PistolStat(StatType::Ammo), 15);

    handler->ApplyBuff(Card("shotgun_damage"));  // No shotgun stats are listed: nothing changes, nothing breaks.
    EXPECT_FLOAT_EQ(PistolStat(StatType::Damage), 14);
    // The shotgun card still counts as active although it changed no stat: two damage, two rate
    // and one ammo card plus this one make six.
    EXPECT_EQ(handler->ActiveBuffCards().size(), 6u);
}

}  // namespace
