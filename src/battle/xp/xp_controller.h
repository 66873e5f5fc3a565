#pragma once

#include <cstdint>

#include "battle/xp/xp_bar_ui.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Counts the experience that kills bring during one battle and levels the battle up each time the bar is full.
/// The first threshold and its growth come from the game's balance as it stands when the controller first starts;
/// a balance that arrives later does not reach it. It hears kills only while it is enabled.
class XpController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Adds a kill's experience, then checks for a level-up.
    void AddXp(int xpAmount);
    /// Raises at most one level, carrying the surplus over, and redraws the bar. A bar may stay over-full until the
    /// next call.
    void UpdateXpBar();
    /// Back to the start of a battle: no experience and the first threshold. The growth stays.
    void SerDefaultParams();

    int64_t Xp() const { return xp; }
    int64_t XpForNextLevel() const { return xpForNextLevel; }

    /// Once for every level gained.
    engine::Event<> OnLevelUp;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<::XpBarUI> xpBarUI;
    int defaultXpAmountForLevel = 0;     ///< Experience the first level of a battle takes.
    float xpMultiplierForNextLevel = 1;  ///< Each threshold is this many times the one before.
    int64_t xp = 0;                      ///< Gathered toward the next level.
    int64_t xpForNextLevel = 0;
};
