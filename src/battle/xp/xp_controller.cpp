#include "battle/xp/xp_controller.h"

#include "battle/level/ui_provider.h"
#include "engine/content/fields.h"
#include "publisher_sdk/core/corvask_manager.h"

void XpController::Fields(engine::FieldList& fields) {
    fields.Required("xpBarUI", xpBarUI);
}

void XpController::OnStart() {
    const RemoteGameConfig& balance = CorvaskSpace::CorvaskManager::Statics().remoteConfig;
    // A record whose values would stall or shrink the thresholds gives way to what the game ships with.
    const RemoteGameConfig builtIn;
    defaultXpAmountForLevel = balance.FirstLevelXpAmount >= 1 ? balance.FirstLevelXpAmount : builtIn.FirstLevelXpAmount;
    // Written so that NaN gives way too.
    xpMultiplierForNextLevel =
        balance.XpMultiplierForNextLevel >= 1 ? balance.XpMultiplierForNextLevel : builtIn.XpMultiplierForNextLevel;
    xpForNextLevel = defaultXpAmountForLevel;
}

void XpController::OnEnable() {
    UIProvider::OnEnemyDied().Subscribe(this, &XpController::AddXp);
}

void XpController::OnDisable() {
    UIProvider::OnEnemyDied().Unsubscribe(GetLifetime());
}

void XpController::AddXp(int xpAmount) {
    xp += xpAmount;
    UpdateXpBar();
}

void XpController::UpdateXpBar() {
    if (xp >= xpForNextLevel) {
        xp -= xpForNextLevel;
        const float next = xpMultiplierForNextLevel * static_cast<float>(xpForNextLevel);
        xpForNextLevel = engine::ToInt<int64_t>(next);
        // The buff-card screen listens here: it pauses the battle and deals its cards.
        OnLevelUp.Raise();
    }
    xpBarUI->XpBar()->SetFillAmount(static_cast<float>(xp) / static_cast<float>(xpForNextLevel));
}

void XpController::SerDefaultParams() {
    xp = 0;
    xpForNextLevel = defaultXpAmountForLevel;
    UpdateXpBar();
}

CONTENT_TYPE(XpController);
