// The commands that play whole battles as a player would: only through taps on what is on screen.

#include <algorithm>
#include <cmath>
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/saves/i_save_load_system.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/wall.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/core/clock.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"
#include "screens/settings/settings_ui.h"

namespace playtest {
namespace {

/// Game seconds without any change on screen or in the battle after which the game counts as stuck.
constexpr double StuckSeconds = 60;
/// Game seconds between two looks for a change.
constexpr double ProgressLookSeconds = 0.5;
/// Game seconds that a battle may take before `fight` gives up on it.
constexpr double LongestBattle = 30 * 60;
/// Game seconds to wait for a battle to begin, or for the map to come back.
constexpr float SceneChangePatience = 30;
/// Lost battles of the newest mission in a row, replays between them aside, after which `autoplay` gives up.
constexpr int MostLossesInARow = 5;

/// What a player taps to get an advertisement or a dialog out of the way, in the order tried.
constexpr const char* Closers[] = {"CloseAdButton", "ConsentAcceptButton", "ConsentCloseButton", "RateLaterButton"};
/// What leaves the shop, from its innermost screen out: the map's battle button is beneath them.
constexpr const char* ShopClosers[] = {"UpgradeCloseButton", "WeaponListCloseButton"};
constexpr const char* Cards[] = {"BuffCard1", "BuffCard2", "BuffCard3"};
/// The shop's weapon cards, in the order that `autoplay` spends on them.
constexpr const char* WeaponCards[] = {"WeaponCard_Pistol", "WeaponCard_Shotgun", "WeaponCard_Minigun",
                                       "WeaponCard_Flamethrower", "WeaponCard_Mortar"};
/// Game seconds to wait for a shop screen to open or close.
constexpr float ShopPatience = 3;
/// Levels bought for one weapon in one visit at most, beyond any the shop allows.
constexpr int MostLevelsAtOnce = 30;

engine::Ref<EnemyProgressController> RunningBattle() {
    if (engine::Scenes::CurrentName() != "battle") return {};
    return engine::FindComponent<EnemyProgressController>();
}

int CompleteLevels() {
    engine::Container& container = engine::Scenes::CurrentContainer();
    if (!container.IsBound<SaveLoadSystem::ISaveLoadSystem>()) return 0;
    const auto& data = container.Resolve<SaveLoadSystem::ISaveLoadSystem>()->Data();
    return data ? data->Progress.CompleteLevels : 0;
}

/// Every enemy that the level's waves place, all stages together.
int PlannedEnemies(const EnemyProgressController& runner) {
    int planned = 0;
    for (const LevelConfig::Wave& wave : runner.RunningLevel()->Waves) {
        for (const LevelConfig::EnemySettings& stage : wave.TypeSettings) planned += std::max(stage.EnemyAmount, 0);
    }
    return planned;
}

bool OnTheMap() {
    return engine::Scenes::CurrentName() == "map";
}

/// What changes while a game moves on: the scene, what is written and tappable on screen, the wall, and where the
/// enemies stand, to a tenth of a metre.
std::string ProgressMark() {
    nlohmann::ordered_json mark;
    mark["scene"] = engine::Scenes::CurrentName();
    mark["texts"] = ScreenReader::VisibleTexts();
    mark["tappable"] = ScreenReader::TappableNames();
    if (const engine::Ref<Wall> wall = engine::FindComponent<Wall>()) mark["wall"] = wall->WallHealth();
    if (const engine::Ref<EnemyProgressController> runner = RunningBattle()) {
        nlohmann::ordered_json& enemies = mark["enemies"] = nlohmann::ordered_json::array();
        for (const engine::Ref<EnemyController>& enemy : runner->SpawnedEnemies()) {
            if (!enemy) continue;
            const engine::Vec3 at = enemy->GetTransform().Position();
            enemies.push_back({std::lround(at.x * 10), std::lround(at.z * 10)});
        }
    }
    return mark.dump();
}

/// Fails once the progress mark has stood still for `StuckSeconds`.
class StuckWatch {
public:
    StuckWatch() : mark(ProgressMark()), since(engine::Clock::Time()), lookedAt(since) {}

    void Look(const char* doing) {
        const double now = engine::Clock::Time();
        if (now - lookedAt < ProgressLookSeconds) return;
        lookedAt = now;
        std::string latest = ProgressMark();
        if (latest != mark) {
            mark = std::move(latest);
            since = now;
        } else if (now - since >= StuckSeconds) {
            throw Failure(
                fmt::format("the game is stuck: nothing has changed for {:.0f} s while {}", now - since, doing));
        }
    }

private:
    std::string mark;
    double since;
    double lookedAt;
};

}  // namespace

bool Playtest::CanPress(const std::string& name) {
    const engine::Ref<engine::Object> object = ScreenReader::FindByName(name);
    if (!object || !ScreenReader::CanTap(*object)) return false;
    const engine::Ref<engine::Selectable> control = object->GetComponent<engine::Selectable>();
    return !control || control->IsInteractable();
}

bool Playtest::PressIfReady(const std::string& name) {
    if (!CanPress(name)) return false;
    Press(name, 0);
    return true;
}

bool Playtest::CloseWhatIsInTheWay() {
    if (std::ranges::any_of(Closers, [this](const char* closer) { return PressIfReady(closer); })) return true;
    // The open settings hang over the top of the screen, over the shop's close button among others. Their button
    // toggles them, so it is tapped only while they are open, and not again while they fade out.
    const engine::Ref<Varnel::UI::SettingsUI> settings = engine::FindComponent<Varnel::UI::SettingsUI>();
    return settings && settings->IsOpened() && PressIfReady("SettingsButton");
}

void Playtest::Fight(const Command& command) {
    if (!command.words.empty()) throw Failure("usage: fight");
    PrintBattle(PlayBattle());
}

void Playtest::PrintBattle(const BattleReport& report) {
    nlohmann::ordered_json line;
    line["mission"] = report.mission;
    line["won"] = report.won;
    line["seconds"] = report.seconds;
    line["cards"] = report.cards;
    line["firstCard"] = report.firstCard;
    line["wallHealth"] = report.wallHealth;
    line["peakEnemies"] = report.peakEnemies;
    line["spawned"] = report.spawned;
    line["planned"] = report.planned;
    std::cout << line.dump() << std::endl;
}

Playtest::BattleReport Playtest::PlayBattle() {
    // A battle that is still loading behind the curtain is the running one.
    for (int frames = engine::RoundToInt(SceneChangePatience / FrameTime); !RunningBattle(); --frames) {
        if (frames <= 0) throw Failure("no battle is running");
        RunFrame();
    }
    BattleReport report;
    report.mission = RunningBattle()->Level() + 1;
    report.planned = PlannedEnemies(*RunningBattle());
    const double start = engine::Clock::Time();
    std::vector<engine::Ref<EnemyController>> seen;  // The enemies on the field at the last look.
    StuckWatch watch;
    bool cardTaken = false;  // A card of this deal has been taken, and its continue is still to come.
    while (true) {
        const engine::Ref<EnemyProgressController> runner = RunningBattle();
        if (!runner) throw Failure("the battle ended without an end screen");
        const std::vector<engine::Ref<EnemyController>>& enemies = runner->SpawnedEnemies();
        report.peakEnemies = std::max(report.peakEnemies, static_cast<int>(enemies.size()));
        report.spawned +=
            static_cast<int>(std::ranges::count_if(enemies, [&](const engine::Ref<EnemyController>& enemy) {
                return std::ranges::find(seen, enemy) == seen.end();
            }));
        seen = enemies;
        if (CanPress("WinContinueButton") || CanPress("LoseContinueButton")) {
            report.won = CanPress("WinContinueButton");
            break;
        }
        if (engine::Clock::Time() - start > LongestBattle) {
            throw Failure(fmt::format("the battle has not ended within {:.0f} s", LongestBattle));
        }
        if (!CloseWhatIsInTheWay()) {
            std::vector<const char*> offered;
            for (const char* card : Cards) {
                if (CanPress(card)) offered.push_back(card);
            }
            if (!offered.empty() && report.firstCard < 0) {
                report.firstCard = std::round((engine::Clock::Time() - start) * 100) / 100;
            }
            if (!cardTaken && !offered.empty()) {
                Press(offered[static_cast<size_t>(random.Range(0, static_cast<int>(offered.size())))], 0);
                cardTaken = true;
                ++report.cards;
            } else if (cardTaken && PressIfReady("BuffContinueButton")) {
                cardTaken = false;
            } else {
                // A deal that closed by itself, as under an end screen, takes no continue.
                if (offered.empty() && !CanPress("BuffContinueButton")) cardTaken = false;
                RunFrame();
            }
        }
        watch.Look("fighting");
    }
    report.seconds = std::round((engine::Clock::Time() - start) * 100) / 100;
    if (const engine::Ref<Wall> wall = engine::FindComponent<Wall>()) report.wallHealth = wall->WallHealth();
    return report;
}

void Playtest::ReturnToTheMap() {
    StuckWatch watch;
    while (!(OnTheMap() && CanPress("BattleButton"))) {
        if (RunningBattle() && !CanPress("WinContinueButton") && !CanPress("LoseContinueButton")) {
            PrintBattle(PlayBattle());
            continue;
        }
        if (!PressIfReady("WinContinueButton") && !PressIfReady("LoseContinueButton") && !CloseWhatIsInTheWay() &&
            !std::ranges::any_of(ShopClosers, [this](const char* closer) { return PressIfReady(closer); })) {
            RunFrame();
        }
        watch.Look("going back to the map");
    }
}

void Playtest::StartBattle() {
    Press("BattleButton", 0);
    for (int frames = engine::RoundToInt(SceneChangePatience / FrameTime); !RunningBattle(); --frames) {
        if (frames <= 0)
            throw Failure(fmt::format("no battle began within {} s of the battle button", SceneChangePatience));
        if (!CloseWhatIsInTheWay()) RunFrame();
    }
}

void Playtest::Autoplay(const Command& command) {
    if (command.words.size() != 1) throw Failure("usage: autoplay N | +N");
    const std::string& word = command.words[0];
    // +N counts from the missions complete once the map is back, so that N whole missions are fought from it.
    const bool more = word.starts_with('+');
    const int count = ParseCount(more ? word.substr(1) : word);
    ReturnToTheMap();
    const int wanted = more ? CompleteLevels() + count : count;
    int lossesInARow = 0;
    bool replayFirst = false;
    while (CompleteLevels() < wanted) {
        BuyWhatCanBeAfforded();
        const int newest = CompleteLevels();
        const bool replaying = replayFirst && newest > 0;
        replayFirst = false;
        if (replaying) Press("PreviousButton", 0);
        StartBattle();
        const BattleReport report = PlayBattle();
        PrintBattle(report);
        ReturnToTheMap();
        if (replaying) continue;
        if (report.won) {
            lossesInARow = 0;
        } else if (++lossesInARow >= MostLossesInARow) {
            throw Failure(fmt::format("mission {} was lost {} times in a row", newest + 1, lossesInARow));
        } else {
            replayFirst = true;
        }
    }
}

bool Playtest::AwaitPress(const std::string& name, float seconds) {
    for (int frames = engine::RoundToInt(seconds / FrameTime); !CanPress(name); --frames) {
        if (frames <= 0) return false;
        // A dialog that opens meanwhile, such as the rate dialog, is closed as a player would.
        if (!CloseWhatIsInTheWay()) RunFrame();
    }
    return true;
}

void Playtest::BuyWhatCanBeAfforded() {
    if (!PressIfReady("UpgradesButton")) return;
    if (!AwaitPress("WeaponListCloseButton", ShopPatience)) throw Failure("the weapon list did not open");
    for (const char* card : WeaponCards) {
        // A locked weapon's card is not shown.
        if (!CanPress(card)) continue;
        Press(card, 0);
        if (!AwaitPress("UpgradeCloseButton", ShopPatience)) throw Failure(fmt::format("{} opened nothing", card));
        for (int bought = 0; bought < MostLevelsAtOnce && CanPress("UpgradeButton"); ++bought) {
            Press("UpgradeButton", 0);
        }
        // The settings may have dropped down over the close button meanwhile; the wait gets them out of the way.
        if (!AwaitPress("UpgradeCloseButton", ShopPatience)) throw Failure("the upgrade screen cannot be closed");
        Press("UpgradeCloseButton", 0);
        if (!AwaitPress("WeaponListCloseButton", ShopPatience)) throw Failure("the upgrade screen did not close");
    }
    Press("WeaponListCloseButton", 0);
    if (!AwaitPress("BattleButton", ShopPatience)) throw Failure("the weapon list did not close");
}

}  // namespace playtest
