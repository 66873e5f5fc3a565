/*
 * Checks how wall health is written as text and how the wall takes damage, reports its fall and
 * revives.
 */
#include "battle/enemies/wall.h"

#include "support/engine_test.h"

namespace {

using WallTest = EngineTest;

TEST_F(WallTest, ThousandsAreWrittenWithAtMostOneDecimalAndAK) {
    const std::pair<float, std::string> rows[] = {{950, "950"},   {999.5f, "999.5"}, {1000, "1k"},
                                                  {1500, "1.5k"}, {12345, "12.3k"},  {0, "0"}};
    // For 12345 the quotient 12.345 becomes 12.3k, while 1000 loses its empty decimal.
    for (const auto& [number, text] : rows) EXPECT_EQ(Wall::FormatNumber(number), text) << number;
}

TEST_F(WallTest, EveryHitThatLeavesItDownFailsTheLevelAndARevivesRestoresIt) {
    const engine::Ref<Wall> wall = Spawn(R"({"components": {"Wall": {"wallHealth": 100}}})")->GetComponent<Wall>();
    RunFrames();
    int failures = 0;
    wall->OnLevelFailed.Subscribe(wall, [&] { ++failures; });

    wall->TakeDamage(60, {});
    EXPECT_EQ(failures, 0);
    // This hit exceeds the 40 health left, which stops at 0; the next one finds the wall already
    // down and reports again.
    wall->TakeDamage(60, {});
    wall->TakeDamage(1, {});

    EXPECT_EQ(wall->WallHealth(), 0);
    EXPECT_EQ(failures, 2);
    wall->Revive();
    EXPECT_EQ(wall->WallHealth(), 100);
}

}  // namespace
