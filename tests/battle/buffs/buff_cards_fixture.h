#pragma once

#include <memory>
#include <string>

#include "app/saves/i_save_load_system.h"
#include "battle/buffs/buff_card.h"
#include "battle/buffs/buff_card_ui.h"
#include "battle/buffs/buff_cards_controller.h"
#include "battle/buffs/buff_cards_handler.h"
#include "battle/pause/pause_controller.h"
#include "battle/stats/weapon_stats_manager.h"
#include "battle/unlocks/unlock_weapon_controller.h"
#include "battle/unlocks/weapon_spawn_controller.h"
#include "battle/weapons/weapon_spawn_animation.h"
#include "battle/xp/xp_controller.h"
#include "engine/scene/container.h"
#include "screens/menu_ui.h"
#include "support/engine_test.h"

/// A weapon's place that counts its animations, which only mark it spawned.
class BuffTestSpawnPoint final : public WeaponSpawnAnimation {
public:
    void Fields(engine::FieldList& fields) override;
    void StartAnimation() override;

    int starts = 0;
};

/// The shipped buff-card screen on a canvas, fed by a small battle: two pistol places on the wall, a shotgun place
/// still empty, and the pistol's stats (base Damage 10, ShootRate 1, ReloadTime 2, Ammo 10). Its cards:
///   repeatable  pistol_damage (+20 % Damage), pistol_rate (−50 % ShootRate), shotgun_damage
///   one-time    pistol_ammo (+5 Ammo)
///   drops       shotgun_drop (the shotgun is unlocked in the save), minigun_drop (locked)
class BuffCardsFixture : public EngineTest {
protected:
    BuffCardsFixture();

    /// Places the battle's objects, as a battle scene does, and lets them announce themselves.
    void StartBattle();
    /// The card asset of that test file name, such as "pistol_damage".
    static engine::Ref<BuffCard> Card(const std::string& name);
    engine::Ref<BuffCardUI> Slot(int index) const { return screen->BuffCardUIs()[index]; }
    /// The slot that shows the card, or none.
    engine::Ref<BuffCardUI> SlotOf(const std::string& name) const;
    std::vector<std::string> DealtNames() const;
    /// Clicks the button of that name as a tap would: only while it can be pressed.
    void Click(const std::string& name);
    engine::Ref<engine::Button> ContinueButton() const;
    float ContinueAlpha() const;
    engine::Ref<BuffTestSpawnPoint> SpawnPoint(const std::string& name) const;
    float PistolStat(StatType stat) const;
    std::string LevelText(int slot) const;

    std::unique_ptr<engine::Container> container = std::make_unique<engine::Container>();
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saves;
    engine::Ref<PauseController> pause;
    engine::Ref<MenuUI> hub;
    engine::Ref<XpController> xp;
    engine::Ref<BuffCardsController> screen;
    engine::Ref<engine::Object> battle;
    engine::Ref<BuffCardsHandler> handler;
    engine::Ref<UnlockWeaponController> unlocks;
};
