/*
 * Checks the row of reload gauges: which weapon gets which slot, how a gauge fills over its reload
 * time, and what a new level clears. The fixture builds a row of two slots, calls SetDefaultParams
 * to free them, and reads fill, icon and transparency straight from the slots' images. Tests start
 * reloads, advance the clock and compare the fill with elapsed time divided by duration. A
 * tolerance of 0.02 allows an error of 0.04 s on a reload of 2 s.
 */
#include "battle/hud/weapon_reload_ui.h"

#include <fmt/format.h>

#include "screens/shop/weapon_info_config.h"
#include "support/engine_test.h"

namespace {

/// A row of two gauge slots from the shipped slot template, freed as a level start frees them.
class WeaponReloadUITest : public EngineTest {
protected:
    WeaponReloadUITest() {
        const engine::Ref<engine::Object> row = Spawn(R"({
            "name": "Screens", "components": { "RectTransform": {}, "Canvas": {} },
            "children": [{ "name": "Row",
                "components": { "RectTransform": {}, "WeaponReloadUI": { "weaponRealoadPanelUis": ["A", "B"] } },
                "children": [{ "name": "A", "template": "templates/hud/reload_slot.json" },
                             { "name": "B", "template": "templates/hud/reload_slot.json" }] }]
        })");
        reloads = row->GetTransform().Find("Row")->RequireComponent<WeaponReloadUI>();
        // Follows the order of weaponRealoadPanelUis, so index 0 here is the slot that is claimed
        // first.
        for (const char* name : {"A", "B"}) {
            slots.push_back(row->GetTransform().Find(name)->RequireComponent<WeaponRealoadPanelUI>());
        }
        RunFrames();
        reloads->SetDefaultParams();
    }

    float Gauge(size_t slot) const {
        return slots[slot]->GetTransform().Find("Gauge")->RequireComponent<engine::Image>()->FillAmount();
    }
    engine::Ref<engine::Sprite> Icon(size_t slot) const {
        return slots[slot]->GetTransform().Find("Icon")->RequireComponent<engine::Image>()->GetSprite();
    }
    float IconAlpha(size_t slot) const {
        return slots[slot]->GetTransform().Find("Icon")->RequireComponent<engine::Image>()->Alpha();
    }

    engine::Ref<WeaponReloadUI> reloads;
    std::vector<engine::Ref<WeaponRealoadPanelUI>> slots;
};

TEST_F(WeaponReloadUITest, WeaponsClaimSlotsInTheOrderTheyFirstReloadAndKeepThemForTheLevel) {
    reloads->StartReload(1, Weapon::Shotgun);
    reloads->StartReload(1, Weapon::Pistol);
    // Both slots are taken by now, so the mortar gets none and must not push out another weapon.
    reloads->StartReload(1, Weapon::Mortar);
    // A weapon that already holds a slot reuses it, so this reload must not claim a second one.
    reloads->StartReload(1, Weapon::Shotgun);

    EXPECT_EQ(slots[0]->WeaponType(), Weapon::Shotgun);
    EXPECT_EQ(slots[1]->WeaponType(), Weapon::Pistol);
    EXPECT_EQ(IconAlpha(0), 1);
    EXPECT_EQ(IconAlpha(1), 1);
    const auto names = engine::Content::Load<WeaponInfoConfig>("ui/weapon_info_config.json");
    EXPECT_EQ(Icon(0), names->GetWeaponSprite(Weapon::Shotgun));
    EXPECT_EQ(Icon(1), names->GetWeaponSprite(Weapon::Pistol));
    // Two missing sprites would also compare equal, so this proves that the icon exists.
    EXPECT_TRUE(Icon(1));
    Advance(0.5f);
    EXPECT_GT(Gauge(0), 0.4f);
    EXPECT_GT(Gauge(1), 0.4f);

    // A new level frees them all, and the first to reload then takes the first slot.
    reloads->SetDefaultParams();
    EXPECT_EQ(slots[0]->WeaponType(), Weapon::None);
    EXPECT_EQ(Gauge(0), 0);
    EXPECT_EQ(IconAlpha(0), 0);
    // The mortar found no room before; now that the slots are free it takes the first one.
    reloads->StartReload(1, Weapon::Mortar);
    EXPECT_EQ(slots[0]->WeaponType(), Weapon::Mortar);
    EXPECT_EQ(slots[1]->WeaponType(), Weapon::None);
}

TEST_F(WeaponReloadUITest, AnotherWeaponsReloadLeavesARunningGaugeAlone) {
    reloads->StartReload(2, Weapon::Pistol);
    Advance(1);
    const float running = Gauge(0);
    ASSERT_NEAR(running, 0.5f, 0.02f);

    reloads->StartReload(4, Weapon::Minigun);
    Advance(0.2f);

    // The 0.2 s add 0.1 to the pistol's 2 s reload but only 0.05 to the minigun's 4 s one, so each
    // gauge must keep its own duration.
    EXPECT_NEAR(Gauge(0), running + 0.1f, 0.02f);
    EXPECT_NEAR(Gauge(1), 0.05f, 0.02f);
}

TEST_F(WeaponReloadUITest, AGaugeFillsStepByStepStaysFullAndStartsAgainAtTheNextReload) {
    reloads->StartReload(2, Weapon::Flamethrower);
    Advance(1.5f);
    EXPECT_NEAR(Gauge(0), 0.75f, 0.02f);
    // That makes 2.5 s of a 2 s reload, so the fill has to stop at 1 instead of reaching 1.25.
    Advance(1);
    EXPECT_EQ(Gauge(0), 1);
    Advance(1);
    EXPECT_EQ(Gauge(0), 1) << "full until the next reload";

    reloads->StartReload(2, Weapon::Flamethrower);
    Advance(0.5f);
    EXPECT_NEAR(Gauge(0), 0.25f, 0.02f);
    Advance(0.5f);
    reloads->StartReload(2, Weapon::Flamethrower);
    Advance(0.1f);
    // A restart gives 0.1 / 2 = 0.05; had the gauge run on from its half-way point it would read
    // 0.55.
    EXPECT_NEAR(Gauge(0), 0.05f, 0.02f) << "a reload while the gauge runs starts it again";
}

}  // namespace
