/*
 * Checks the list of weapon records in the saved progress: updates change the first record of a
 * weapon, or append one when it has none, and added shards stop at the largest int.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/saves/save_data.h"

namespace SaveLoadSystem {
namespace {

using testing::ElementsAre;

TEST(ProgressDataTest, EachUpdateAppendsItsOwnNewRecordForAWeaponWithoutOne) {
    ProgressData progress;

    progress.UpdateWeaponData(Weapon::Pistol, 3, 4, true);
    // This and the calls below give a single value each; the rest of a new record starts at level
    // 1, no shards and locked.
    progress.UpdateWeaponLevel(Weapon::Shotgun, 5);
    progress.UpdateWeaponShards(Weapon::Minigun, 6);
    progress.AddWeaponShards(Weapon::Flamethrower, 7);
    progress.UpdateWeaponUnlock(Weapon::Mortar, true);

    EXPECT_THAT(progress.WeaponData,
                ElementsAre(WeaponData(Weapon::Pistol, 3, 4, true), WeaponData(Weapon::Shotgun, 5, 0, false),
                            WeaponData(Weapon::Minigun, 1, 6, false), WeaponData(Weapon::Flamethrower, 1, 7, false),
                            WeaponData(Weapon::Mortar, 1, 0, true)));
}

TEST(ProgressDataTest, UpdatesChangeOnlyTheFirstMatchingRecord) {
    ProgressData progress;
    // Two records of one weapon: the first goes from level 2 to 3 and from 10 shards to 15, and
    // the second must come out untouched.
    progress.WeaponData = {WeaponData(Weapon::Shotgun, 2, 10, false), WeaponData(Weapon::Shotgun, 9, 0, false)};

    progress.AddWeaponShards(Weapon::Shotgun, 5);
    progress.UpdateWeaponUnlock(Weapon::Shotgun, true);
    progress.UpdateWeaponLevel(Weapon::Shotgun, 3);

    EXPECT_THAT(progress.WeaponData,
                ElementsAre(WeaponData(Weapon::Shotgun, 3, 15, true), WeaponData(Weapon::Shotgun, 9, 0, false)));
    WeaponData* found = nullptr;
    ASSERT_TRUE(progress.GetWeaponData(Weapon::Shotgun, found));
    // The pointer leads into the vector itself, not to a copy, so appending a record may
    // invalidate it.
    EXPECT_EQ(found, &progress.WeaponData[0]);
    EXPECT_FALSE(progress.GetWeaponData(Weapon::Mortar, found));
    // It still pointed at the shotgun's record before this lookup, so a failed one clears it.
    EXPECT_EQ(found, nullptr);
}

TEST(ProgressDataTest, AddedShardsStopAtTheEndOfTheRange) {
    ProgressData progress;
    progress.UpdateWeaponShards(Weapon::Pistol, std::numeric_limits<int>::max() - 1);

    progress.AddWeaponShards(Weapon::Pistol, 10);

    EXPECT_EQ(progress.WeaponData[0].ShardAmount, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace SaveLoadSystem
