/*
 * Checks how weapon unlocks and weapon drops change a running battle. A test prepares the records
 * in the save, starts the battle, then calls the unlock list or the weapon places directly and
 * reads the effect back from the list, the records and the spawn points. The battle has to be
 * started before the list is replaced, because its start fills the list anew.
 */
#include <fstream>

#include "battle/buffs/buff_cards_fixture.h"

namespace {

using testing::ElementsAre;

/// The unlock list and the weapon places of the card fixture's battle, on a save whose records the tests set.
class UnlocksTest : public BuffCardsFixture {
protected:
    // Keeps the list's order and its duplicates, so one matcher can check the whole list by
    // position.
    std::vector<bool> Flags() const {
        std::vector<bool> flags;
        for (const UnlockWeaponController::LockedWeapon& entry : unlocks->unlockWeaponBuffs) {
            flags.push_back(entry.isUnlocked);
        }
        return flags;
    }

    /// A battle whose unlock list names the shotgun twice and the minigun and the mortar once.
    void StartWithEntries() {
        StartBattle();
        // The mortar starts as true although the save holds no record for it, so a later read of
        // the save has to turn it to false.
        unlocks->unlockWeaponBuffs = {{false, Card("shotgun_drop")},
                                      {false, Card("minigun_drop")},
                                      {false, Card("shotgun_drop")},
                                      {true, Card("mortar_drop")}};
    }

    const std::vector<::WeaponData>& Records() const { return saves->Data()->Progress.WeaponData; }

    /// The game save file as it is on disk; empty when there is none.
    std::string SavedFile() const {
        std::ifstream file(settings.dataFolder / "GameSave.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(UnlocksTest, TheSavedFlagsAreReadAtTheBattleStartAndAWeaponWithoutARecordIsLocked) {
    engine::Content::AddFile("buffs/mortar_drop.json", R"({"type": "BuffCard", "weapon": "Mortar"})");
    StartBattle();
    EXPECT_THAT(Flags(), ElementsAre(true, false));

    StartWithEntries();
    unlocks->SetSavedParams();
    EXPECT_THAT(Flags(), ElementsAre(true, false, true, false)) << "the mortar has no record";
}

TEST_F(UnlocksTest, UnlockingMarksEveryEntryOfTheWeaponAndItsRecordAndAnUnlistedWeaponChangesNothing) {
    engine::Content::AddFile("buffs/mortar_drop.json", R"({"type": "BuffCard", "weapon": "Mortar"})");
    // The record would otherwise start unlocked, as the first test shows for the same weapon.
    saves->Data()->Progress.UpdateWeaponUnlock(Weapon::Shotgun, false);
    StartWithEntries();
    const std::string saved = SavedFile();

    unlocks->UnlockWeapon(Weapon::Shotgun);
    EXPECT_THAT(Flags(), ElementsAre(true, false, true, true));
    unlocks->UnlockWeapon(Weapon::Mortar);
    // The save starts with two records, and unlocking the shotgun adds none. The assertion also
    // guards the index 2 used below.
    ASSERT_EQ(Records().size(), 3u) << "a record with level 1 and no shards is added";
    EXPECT_EQ(Records()[2].WeaponType, static_cast<int>(Weapon::Mortar));
    EXPECT_EQ(Records()[2].WeaponLevel, 1);
    EXPECT_TRUE(Records()[2].IsUnlocked);

    for (const Weapon weapon : {Weapon::None, Weapon::Flamethrower}) {
        unlocks->UnlockWeapon(weapon);
        EXPECT_EQ(Records().size(), 3u) << static_cast<int>(weapon);
    }
    EXPECT_THAT(Flags(), ElementsAre(true, false, true, true));
    EXPECT_EQ(SavedFile(), saved) << "the caller saves";
}

TEST_F(UnlocksTest, ADropBringsInTheFirstPlaceOfItsWeaponAloneAndAWeaponWithoutAPlaceIsIgnored) {
    StartBattle();
    const engine::Ref<WeaponSpawnController> places = handler->WeaponSpawnController();
    places->SpawnWeapon(Weapon::Pistol);
    places->SpawnWeapon(Weapon::Minigun);
    places->SpawnWeapon(Weapon::None);
    // The pistol has two places, and the drop starts the left one alone.
    EXPECT_EQ(SpawnPoint("PistolLeft")->starts, 1);
    EXPECT_EQ(SpawnPoint("PistolRight")->starts, 0);
    EXPECT_EQ(SpawnPoint("ShotgunPlace")->starts, 0);
}

}  // namespace
