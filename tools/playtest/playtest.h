#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "playtest/camera_shot.h"
#include "playtest/script.h"

namespace playtest {

struct Options {
    std::filesystem::path dataFolder;  ///< A fresh temporary folder when empty.
    std::filesystem::path contentFolder;
    uint64_t seed = 0;
    int width = 540;
    int height = 960;
    std::map<std::string, std::string, std::less<>> settings;
    std::string scene;
    bool gizmos = false;
};

/// A failed command. The message says what went wrong; the runner adds the line and what was on screen.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game from boot on a virtual clock of 60 frames a second, as fast as it can, acting only as a player
/// can. JSON goes to standard output, the log to standard error.
class Playtest {
public:
    static constexpr float FrameTime = 1.f / 60;

    explicit Playtest(Options options);
    ~Playtest();

    /// Runs the commands in order and stops at the first that fails or logs an exception. Returns the exit code.
    int Run(const std::vector<Command>& commands);

    // For tools that drive the game step by step, such as the benchmarks. Each throws `Failure` as a command would.

    /// Boots the game and runs its first frame.
    void Launch();
    void Execute(const Command& command);
    /// Runs one frame and fails if it logged an exception.
    void RunFrame();
    void RunFor(float seconds);
    /// Taps the map's battle button and waits until the battle runs.
    void StartBattle();

private:
    using Handler = std::function<void(Playtest&, const Command&)>;
    static const std::map<std::string, Handler, std::less<>>& Commands();

    void Wait(const Command& command);
    void State(const Command& command);
    void Shot(const Command& command);
    void Until(const Command& command);
    void Tap(const Command& command);
    void Hold(const Command& command);
    void Type(const Command& command);
    void Expect(const Command& command);
    void See(const Command& command);
    /// Plays the running battle to its end screen and prints how it went.
    void Fight(const Command& command);
    /// From any screen, fights missions until the save counts N of them complete and the map is back; 0 only goes
    /// back to the map. After a loss of the newest mission it replays the one before, if there is one, then tries
    /// again; it fails after five such losses in a row. With +N it fights until N more are complete than when the map
    /// came back.
    void Autoplay(const Command& command);
    /// Taps, double taps and focus changes at random for so many seconds, and prints how many of each and how many
    /// game seconds it spent on each screen.
    void Monkey(const Command& command);

    /// How one battle went, as `fight` prints it.
    struct BattleReport {
        int mission = 0;  ///< 1-based, as the map shows it.
        bool won = false;
        double seconds = 0;  ///< Of game time, from the start of the command to the end screen.
        int cards = 0;
        /// Game seconds from the start of the command to the first deal of cards; negative when none was dealt.
        double firstCard = -1;
        float wallHealth = 0;
        int peakEnemies = 0;
        int spawned = 0;  ///< Enemies that came onto the field during the battle.
        int planned = 0;  ///< Enemies that the level's waves list, all of them together.
    };

    /// Plays the running battle until an end screen opens; fails when the game stops moving.
    BattleReport PlayBattle();
    /// One JSON line: `mission`, `won`, `seconds`, `cards`, `firstCard`, `wallHealth`, `peakEnemies`, `spawned`,
    /// `planned`.
    static void PrintBattle(const BattleReport& report);
    /// Taps whatever advertisement or dialog is in the way; false when there is none.
    bool CloseWhatIsInTheWay();
    /// From any screen, leaves every end screen and dialog until the map's battle button can be pressed. A battle on
    /// the way is fought to its end.
    void ReturnToTheMap();
    /// On the map: opens the shop and, weapon card by weapon card, buys levels for as long as the upgrade button
    /// can be pressed; then closes the shop again.
    void BuyWhatCanBeAfforded();
    /// Runs frames until the control can be pressed; false when the time ran out first.
    bool AwaitPress(const std::string& name, float seconds);

    /// The object of that name, which a tap at its centre reaches; fails otherwise.
    engine::Ref<engine::Object> TappableObject(const std::string& name) const;
    /// Puts the pointer down at the object's centre, keeps it there so long and lifts it.
    void Press(const std::string& name, float seconds);
    /// Whether a player could press it now: a tap at its centre reaches it, and a control on it takes input.
    static bool CanPress(const std::string& name);
    /// Taps it when it can be pressed; false otherwise.
    bool PressIfReady(const std::string& name);
    /// A tap, or two in quick succession, at a point of the screen in pixels.
    void TapAt(engine::Vec2 point, int taps);

    /// What a player would see: the scene, and whatever the game adds.
    std::string DescribeScreen() const;

    Options options;
    bool ownsDataFolder = false;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<CameraShot> camera;  ///< Opened at the first shot, after the launch.
    std::vector<engine::LogEntry> exceptions;
    /// The tool's own choices: cards, monkey taps. Seeded from the seed, and apart from the game's streams so that
    /// the tool's draws never change how the game plays.
    engine::RandomStream random;
};

/// Reads a number of seconds, or fails.
float ParseSeconds(const std::string& word);
/// Reads a whole number from 0 up, or fails.
int ParseCount(const std::string& word);

}  // namespace playtest
