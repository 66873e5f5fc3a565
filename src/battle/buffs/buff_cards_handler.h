#pragma once

#include <vector>

#include "engine/scene/component.h"

class BuffCard;
class PlayerWeaponController;
class WeaponSpawnController;

/// Applies the buff cards that the player takes during one battle and remembers them until the battle ends. It
/// announces itself to the persistent card screen before its first frame.
class BuffCardsHandler final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Remembers the card, drops its weapons onto the wall, then changes its weapon's stats.
    void ApplyBuff(const engine::Ref<BuffCard>& card);
    /// Brings in every weapon the card names, in its order.
    void SpawnWeapons(const BuffCard& card);
    /// Adds the card's changes to its weapon's current stats, each kept at or above
    /// `minCurrentStatValueInPercentage` of the base value. A weapon the handler does not list is left alone.
    void ApplyStatModifiers(const BuffCard& card);
    /// The first listed weapon of the card's weapon type; none when there is no such weapon.
    engine::Ref<PlayerWeaponController> GetWeaponController(const BuffCard& card) const;

    engine::Ref<::WeaponSpawnController> WeaponSpawnController() const { return weaponSpawnController; }
    const std::vector<engine::Ref<BuffCard>>& ActiveBuffCards() const { return activeBuffCards; }
    const std::vector<engine::Ref<PlayerWeaponController>>& PlayerWeaponControllers() const {
        return playerWeaponControllers;
    }

private:
    void OnStart() override;

    engine::Ref<::WeaponSpawnController> weaponSpawnController;
    std::vector<engine::Ref<PlayerWeaponController>> playerWeaponControllers;  ///< One for each weapon on the field.
    /// The lowest share of its base value, 0 to 1, that cards can bring a current stat down to.
    float minCurrentStatValueInPercentage = 0.1f;
    std::vector<engine::Ref<BuffCard>> activeBuffCards;  ///< Every card applied in this battle, repeats included.
};
