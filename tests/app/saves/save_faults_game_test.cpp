#include <cerrno>
#include <cstring>

#include "app/launch.h"
#include "app/saves/i_save_load_system.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/storage/file_faults.h"
#include "support/engine_test.h"

namespace {

using engine::FileFaults;
using engine::Scenes;

/// Each step is failed in one of these, so that they can run side by side.
constexpr int Shards = 3;

/// What the save holds of the player's progress, whole.
struct Progress {
    bool operator==(const Progress&) const = default;

    int coins = 0;
    int completeLevels = 0;
    std::vector<WeaponData> weapons;  ///< By weapon.
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << "coins " << progress.coins << ", levels " << progress.completeLevels << ", weapons";
    for (const WeaponData& weapon : progress.weapons) {
        *out << " [" << weapon.WeaponType << ": level " << weapon.WeaponLevel << ", " << weapon.ShardAmount << " shards"
             << (weapon.IsUnlocked ? ", unlocked]" : "]");
    }
}

/// The whole game on the shipped content, with steps of its file operations made to fail. A win and a purchase each
/// have to leave, at the next launch, either the progress from before them or the one after them.
class SaveFaultsGameTest : public EngineTest {
protected:
    /// A part of the game that is played with faults: it starts on the map and ends on it.
    using Play = std::function<void()>;

    /// The errors that a fault gives, in turn.
    static constexpr int Errors[] = {ENOSPC, EIO, EROFS};

    /// Launches on an empty data folder, or on the present one, and waits until the map's battle button can be tapped.
    void BootToTheMap() {
        LaunchGame(*launch);
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
    }

    void StartNewInstallation() {
        launch.reset();
        std::filesystem::remove_all(settings.dataFolder);
        std::filesystem::create_directory(settings.dataFolder);
        Relaunch();
        BootToTheMap();
    }

    void StartTheBattle() {
        Tap("BattleButton");
        ASSERT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == "battle"; }));
        RunFrames(2);
    }

    void WinTheNextMission() {
        StartTheBattle();
        const engine::Ref<EnemyProgressController> runner = engine::FindComponent<EnemyProgressController>();
        // As the death of its last enemy does.
        runner->OnLevelComplete.Raise({}, runner->RunningLevel(), runner->Level() + 1);
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("WinContinueButton"); }, 5));
        Tap("WinContinueButton");
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
    }

    /// The pistol's second level costs the 100 coins and 5 shards of the first mission's win.
    void BuyThePistolsSecondLevel() {
        Tap("UpgradesButton");
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("WeaponCard_Pistol"); }, 2));
        Tap("WeaponCard_Pistol");
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("UpgradeButton"); }, 2));
        Tap("UpgradeButton");
        Tap("UpgradeCloseButton");
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("WeaponListCloseButton"); }, 2));
        Tap("WeaponListCloseButton");
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }, 2));
    }

    static Progress InMemory() {
        const SaveLoadSystem::SaveData& save =
            *Scenes::CurrentContainer().Resolve<SaveLoadSystem::ISaveLoadSystem>()->Data();
        Progress progress{save.Resources.Coins, save.Progress.CompleteLevels, save.Progress.WeaponData};
        std::ranges::sort(progress.weapons, {}, &WeaponData::WeaponType);
        return progress;
    }

    /// Launches again on the same folder, and gives the progress it found.
    Progress Relaunched() {
        Relaunch();
        BootToTheMap();
        return InMemory();
    }

    /// The errors and warnings logged since they were last taken.
    std::vector<std::string> Problems() {
        std::vector<std::string> problems = TakeLog(engine::LogLevel::Error);
        for (std::string& warning : TakeLog(engine::LogLevel::Warning)) problems.push_back(std::move(warning));
        return problems;
    }

    /// Plays `setUp` on a new installation, and keeps the data folder it leaves as the start of each later run.
    void Prepare(const Play& setUp) {
        StartNewInstallation();
        setUp();
        launch.reset();
        std::filesystem::remove_all(start);
        std::filesystem::copy(settings.dataFolder, start, std::filesystem::copy_options::recursive);
    }

    /// Launches on a copy of the prepared data folder.
    void BootFromThePreparedStart() {
        launch.reset();
        std::filesystem::remove_all(settings.dataFolder);
        std::filesystem::copy(start, settings.dataFolder, std::filesystem::copy_options::recursive);
        Relaunch();
        BootToTheMap();
    }

    /// Counts the steps that `play` asks of the files when nothing fails.
    int CountSteps(const Play& play, Progress& before, Progress& after) {
        BootFromThePreparedStart();
        before = InMemory();
        const int first = FileFaults::Steps();
        play();
        const int steps = FileFaults::Steps() - first;
        after = Relaunched();
        return steps;
    }

    /// For each step of `play` in the shard, fails that step alone and checks the game and the next launch.
    void FailEachStep(int shard, const Play& setUp, const Play& play) {
        Prepare(setUp);
        Progress before;
        Progress after;
        const int steps = CountSteps(play, before, after);
        ASSERT_GT(steps, 0);
        RecordProperty("steps", steps);
        ASSERT_NE(before, after);
        for (int step = 1 + shard; step <= steps; step += Shards) {
            SCOPED_TRACE(testing::Message() << "step " << step << " of " << steps);
            const int error = Errors[step % std::size(Errors)];
            BootFromThePreparedStart();
            Problems();  // those of the start, leaving any exception for the end of the test
            FileFaults::FailNth(step, error);
            play();
            EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr(std::strerror(error))));
            StartTheBattle();
            const Progress found = Relaunched();
            EXPECT_THAT(found, testing::AnyOf(before, after));
            if (HasFailure()) return;
        }
    }

    ~SaveFaultsGameTest() override { std::filesystem::remove_all(start); }

    const std::filesystem::path start = settings.dataFolder.string() + "-start";
};

class SaveFaultsEachStepTest : public SaveFaultsGameTest, public testing::WithParamInterface<int> {};

// The second mission, so that a save reset to a fresh one would differ from the progress before the win.
TEST_P(SaveFaultsEachStepTest, AWinWithAnyFileStepFailedIsKeptWholeOrNotAtAll) {
    FailEachStep(
        GetParam(), [this] { WinTheNextMission(); }, [this] { WinTheNextMission(); });
}

TEST_P(SaveFaultsEachStepTest, APurchaseWithAnyFileStepFailedIsKeptWholeOrNotAtAll) {
    FailEachStep(
        GetParam(), [this] { WinTheNextMission(); }, [this] { BuyThePistolsSecondLevel(); });
}

INSTANTIATE_TEST_SUITE_P(Shard, SaveFaultsEachStepTest, testing::Range(0, Shards));

TEST_F(SaveFaultsGameTest, AFullOrReadOnlyFolderIsLoggedAndTheGameCanStillBePlayed) {
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        StartNewInstallation();
        WinTheNextMission();
        const Progress kept = InMemory();

        Relaunch();
        FileFaults::FailAll(error);
        BootToTheMap();
        WinTheNextMission();
        EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr(std::strerror(error))));
        EXPECT_EQ(InMemory().completeLevels, 2) << "the rewards are paid in memory";
        StartTheBattle();

        EXPECT_EQ(Relaunched(), kept) << "nothing of the earlier progress is lost";
    }
}

}  // namespace
