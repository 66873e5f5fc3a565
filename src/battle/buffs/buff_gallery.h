#pragma once

#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

class XpController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// The buff-card gallery's controls, for trying the card screen by hand or from a playtest: a button fills the
/// experience bar, and the level-up deals the cards. The gallery's weapons count as unlocked in the game record held
/// in memory, so that their drop cards are dealt; nothing is saved.
class BuffGallery final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LevelUp();

    engine::Ref<XpController> xpController;
    engine::Ref<engine::Button> levelUpButton;
    std::vector<Weapon> unlockedWeapons;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
};
