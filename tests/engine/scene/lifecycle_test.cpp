/*
 * Records the hooks that components and entry points receive, and compares the record with the
 * expected order through launches, frames, scene loads, failures and destruction. A probe
 * component writes a note from each hook into a journal that belongs to the current launch, and
 * tests take the notes out to compare them. Installers on the application and on a scene object
 * show which bindings outlive a scene. Tests that spawn a probe empty the journal first when the
 * notes of spawning do not matter.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    LaunchState<Journal>().lines.push_back(std::move(line));
}

std::vector<std::string> TakeNotes() {
    // Leaves an empty list behind, so each call returns just what was noted since the last one.
    return std::exchange(LaunchState<Journal>().lines, {});
}

class HookProbe final : public Component {
public:
    // Names the one hook that should throw, letting a test choose the failure from JSON.
    void Fields(FieldList& fields) override { fields.Optional("failsIn", failsIn); }
    void Inject(Container&) override { Hook("inject"); }

private:
    void OnCreate() override { Hook("create"); }
    void OnEnable() override { Hook("enable"); }
    void OnStart() override { Hook("start"); }
    void OnPhysicsStep() override { Hook("step"); }
    void OnUpdate() override { Hook("update"); }
    void OnLateUpdate() override { Hook("late"); }
    void OnDisable() override { Hook("disable"); }
    void OnDestroy() override { Hook("destroy"); }

    void Hook(const std::string& name) {
        // Notes before it may throw, so a failing hook still shows up in the journal.
        Note(GetObject().Name() + " " + name);
        if (name == failsIn) throw std::runtime_error("failed in " + name);
    }

    std::string failsIn;
};
CONTENT_TYPE(HookProbe);

struct Ledger : Tracked {};

class Opener final : public EntryPoint {
public:
    // Both arguments come from the container. The second is not used, and is there to show that a
    // container can supply itself.
    Opener(Ref<Ledger> ledger, Ref<Container>) : ledger(ledger) {}
    void Initialize() override { Note(ledger ? "entry point" : "no ledger"); }

private:
    Ref<Ledger> ledger;
};

class LedgerInstaller final : public Installer {
    // Sits on the application object, so the ledger it binds lives on when scenes change.
    void InstallBindings(Container& container) override { container.Bind<Ledger>(); }
};
CONTENT_TYPE(LedgerInstaller);

class OpenerInstaller final : public Installer {
    // Sits on an object of the first scene, so its binding goes when that scene does.
    void InstallBindings(Container& container) override { container.Bind<Opener>(); }
};
CONTENT_TYPE(OpenerInstaller);

class LifecycleTest : public EngineTest {
protected:
    // Launches a game whose application object outlives its two scenes. The first scene holds two
    // active probes around an inactive one, and the second a single plain object.
    void LaunchTwoSceneGame() {
        Content::AddFile("project.json", R"({"application": "app.json", "scenes": ["first", "second"]})");
        Content::AddFile("app.json", R"({"name": "App", "components": {"LedgerInstaller": {}}})");
        Content::AddFile("scenes/first.json", R"({"children": [
            {"name": "A", "components": {"HookProbe": {}, "OpenerInstaller": {}}},
            {"name": "Off", "active": false, "components": {"HookProbe": {}}},
            {"name": "B", "components": {"HookProbe": {}}}]})");
        Content::AddFile("scenes/second.json", R"({"children": [{"name": "C"}]})");
        launch->Launch({.beforeFirstScene = [] { Note("before"); }, .afterFirstScene = [] { Note("after"); }});
    }
};

TEST_F(LifecycleTest, HooksRunInTheirOrder) {
    LaunchTwoSceneGame();
    // Each phase finishes for all objects before the next begins. "Off" is injected although it is
    // inactive, but is neither created nor enabled.
    EXPECT_THAT(TakeNotes(), ElementsAre("before", "A inject", "Off inject", "B inject", "A create", "B create",
                                         "A enable", "B enable", "entry point", "after"));

    // A frame exactly one physics step long makes the step hook run once.
    RunFrames(1, Clock::PhysicsStep);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("A start", "B start", "A step", "B step", "A update", "B update", "A late", "B late"));
}

TEST_F(LifecycleTest, StartWaitsUntilTheObjectIsActiveAndRunsOnce) {
    const Ref<Object> object = Spawn(R"({"name": "A", "components": {"HookProbe": {}}})");
    object->SetActive(false);
    TakeNotes();
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // Enable and disable follow each switch, while start waits for the next frame and runs once
    // however often the object was switched.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // A frame of no length takes no physics step, so no "step" is expected.
    RunFrames(1, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("A enable", "A disable", "A enable", "A start", "A update", "A late"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndKillsReferences) {
    const Ref<Object> parent = Spawn(R"({"children": [{"name": "A", "components": {"HookProbe": {}}}]})");
    const Ref<Transform> child = parent->GetTransform().Find("A");
    RunFrames();
    TakeNotes();

    parent->Destroy();
    // Destroying twice must have the effect of destroying once, as the single "A destroy" below
    // shows.
    parent->Destroy();
    EXPECT_TRUE(child);
    RunFrames(1, 0);

    // The object still gets its whole last frame before it is disabled and destroyed.
    EXPECT_THAT(TakeNotes(), ElementsAre("A update", "A late", "A disable", "A destroy"));
    // A new object may take the place of the dead one, and the old reference must not come to life
    // through it.
    Object::Create("Reuses the slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Position(), std::logic_error);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnHookAndNamesItsPlace) {
    Spawn(R"({"name": "A", "components": {"HookProbe": {"failsIn": "update"}}})");
    Spawn(R"({"name": "B", "components": {"HookProbe": {}}})");
    TakeNotes();

    RunFrames(1, 0);

    // The failure in A's update stops neither B's update nor A's own late update in the same
    // frame.
    EXPECT_THAT(TakeNotes(), ElementsAre("A start", "B start", "A update", "B update", "A late", "B late"));
    EXPECT_THAT(log.back().place, testing::EndsWith("HookProbe::OnUpdate on \"A\""));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("failed in update"));
}

TEST_F(LifecycleTest, ALoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    LaunchTwoSceneGame();
    const Ref<Object> doomed = FindObject("A");
    const Ref<Object> kept = FindObject("B");
    const Ref<Ledger> ledger = Scenes::CurrentContainer().Resolve<Ledger>();
    const Ref<Opener> opener = Scenes::CurrentContainer().Resolve<Opener>();
    kept->KeepAcrossScenes();

    Scenes::Load(1);
    // The load has just been asked for, so the first scene is still the current one until the
    // frame ends.
    EXPECT_EQ(Scenes::CurrentBuildIndex(), 0);
    RunFrames();

    EXPECT_EQ(Scenes::CurrentName(), "second");
    EXPECT_TRUE(kept && ledger && FindObject("C"));
    // The opener was bound by the scene that went, while the ledger belongs to the application.
    EXPECT_FALSE(doomed || opener);
    // The application object, the kept "B" and the new "C".
    EXPECT_EQ(GetWorld().ObjectCount(), 3u);
    EXPECT_THROW(Scenes::CurrentContainer().Resolve<Opener>(), std::logic_error);
    // The project lists two scenes, so 1 is the last valid index.
    EXPECT_THROW(Scenes::Load(2), std::out_of_range);
}

// Keeps the pointer across its wait, so the vector must outlive the routine.
Routine LoadThenLook(std::vector<std::string>* seen) {
    co_await Scenes::LoadAndWait(1);
    seen->push_back(Scenes::CurrentName());
}

TEST_F(LifecycleTest, AnAwaitedLoadResumesItsRoutineOnlyOnceTheSceneIsSwapped) {
    LaunchTwoSceneGame();
    const Ref<Object> host = FindObject("B");
    // The host has to survive the swap, since the routine runs on it and would otherwise not be
    // there to resume.
    host->KeepAcrossScenes();
    std::vector<std::string> seen;

    // Asked between two frames, as a start-up hook would.
    host->GetTransform().StartRoutine(LoadThenLook(&seen));
    RunFrames(3);

    EXPECT_THAT(seen, ElementsAre("second"));
}

TEST_F(LifecycleTest, ASecondLaunchKeepsNothingOfTheFirst) {
    LaunchTwoSceneGame();
    Advance(1);
    const Ref<Object> old = FindObject("App");

    Relaunch();
    // The first launch's notes were not taken, so an empty journal here shows that the relaunch
    // replaced it.
    EXPECT_THAT(TakeNotes(), IsEmpty());
    LaunchTwoSceneGame();

    EXPECT_FALSE(old);
    EXPECT_TRUE(FindObject("App"));
    EXPECT_EQ(Clock::Time(), 0);
}

TEST_F(LifecycleTest, GameTimeIsCappedAndStandsStillInTheBackground) {
    RunFrames(1, 5);
    launch->SetInBackground(true);
    RunFrames(1, 5);

    // The first frame of 5 s counts as the longest one allowed, and the second adds nothing in the
    // background. Real time counts both in full: 5 + 5 = 10.
    EXPECT_EQ(Clock::Time(), Clock::LongestFrame);
    EXPECT_EQ(Clock::RealTime(), 10);
}

}  // namespace
}  // namespace engine
