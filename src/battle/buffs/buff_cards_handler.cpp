/*
 * Turns a picked card into changes to the running battle. The card is recorded first, then its
 * weapons are brought in through the spawn controller, and last its modifiers are added to the
 * current stats of the first listed weapon whose gun has the card's type. Base stats are only read
 * here, as the reference for percentages and for the floor.
 */
#include "battle/buffs/buff_cards_handler.h"

#include "battle/buffs/buff_card.h"
#include "battle/level/ui_provider.h"
#include "battle/stats/player_weapon_controller.h"
#include "battle/stats/stat_modifier.h"
#include "battle/stats/weapon_stats_manager.h"
#include "battle/unlocks/weapon_spawn_controller.h"
#include "battle/weapons/gun_controller.h"
#include "engine/content/fields.h"

CONTENT_TYPE(BuffCardsHandler);

void BuffCardsHandler::Fields(engine::FieldList& fields) {
    fields.Optional("weaponSpawnController", weaponSpawnController);
    fields.Optional("playerWeaponControllers", playerWeaponControllers);
    fields.Optional("minCurrentStatValueInPercentage", minCurrentStatValueInPercentage, engine::Between(0, 1));
}

void BuffCardsHandler::OnStart() {
    if (UIProvider::OnBuffCardsHandlerInitialize().HasSubscribers()) {
        UIProvider::OnBuffCardsHandlerInitialize().Raise(*this);
    }
}

void BuffCardsHandler::ApplyBuff(const engine::Ref<BuffCard>& card) {
    activeBuffCards.push_back(card);
    SpawnWeapons(*card);
    ApplyStatModifiers(*card);
}

void BuffCardsHandler::SpawnWeapons(const BuffCard& card) {
    // Without a spawn controller the card still counts as applied, and its modifiers still take
    // effect.
    if (!weaponSpawnController) return;
    for (const WeaponInfo& weapon : card.unlockWeapons) weaponSpawnController->SpawnWeapon(weapon.weaponType);
}

void BuffCardsHandler::ApplyStatModifiers(const BuffCard& card) {
    if (card.cardModifiers.empty()) return;
    const engine::Ref<PlayerWeaponController> weapon = GetWeaponController(card);
    if (!weapon) return;
    WeaponStatsManager& stats = *weapon->WeaponStatsManager();
    for (const StatInfo& line : card.cardModifiers) {
        const StatModifier& modifier = *line.statModifier;
        const float base = stats.BaseStats().at(modifier.stat.statName);
        float& current = stats.CurrentStats().at(modifier.stat.statName);
        // Cards add up on the base value: two cards of +20 % give +40 %, not +44 %.
        current += modifier.isMultiplier ? modifier.stat.value * base : modifier.stat.value;
        // The floor is checked after each modifier, and what it cuts off is lost. With a base of
        // 50 and a share of 0.1 it is 5: a current 12 under a -20 % card drops to 2 and is raised
        // to 5, so a later +20 % card gives 15.
        const float floor = base * minCurrentStatValueInPercentage;
        if (current < floor) current = floor;
    }
}

engine::Ref<PlayerWeaponController> BuffCardsHandler::GetWeaponController(const BuffCard& card) const {
    for (const engine::Ref<PlayerWeaponController>& weapon : playerWeaponControllers) {
        const engine::Ref<GunController> gun = weapon->GunController();
        if (gun && gun->WeaponType() == card.weapon) return weapon;
    }
    return {};
}
