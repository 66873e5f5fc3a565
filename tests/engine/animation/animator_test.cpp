/*
 * Plays clips through an animator and a clip player on a small tree of objects, then reads back
 * poses, event counts and states. The fixture registers the clips and one controller as content,
 * and a test spawns an object whose children match the track paths. Time moves on through Advance
 * or RunFrames, so a change is set first, then frames run, then the result is checked. The
 * listener on the object keeps what events and float tracks delivered, which lets a test count
 * what was raised.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animated_float.h"
#include "engine/animation/animation_events.h"
#include "engine/animation/clip_player.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Counts the events of the clips played on its object, and takes a float track.
struct Listener final : Component, AnimationEventReceiver, AnimatedFloat {
    // Ties event names to handlers. A handler may take the event's value, as Mark does, or go
    // without, as Step does; an event that lists no value hands Mark a 0.
    void AnimationEvents(AnimationEventList& events) override {
        events.Add("Step", this, &Listener::Step);
        events.Add("Mark", this, &Listener::Mark);
    }
    // The name has to match the "name" of the clip's Float track, or the track finds no target
    // here.
    bool HasAnimatedFloat(std::string_view name) const override { return name == "Swell"; }
    void SetAnimatedFloat(std::string_view, float value) override { swell = value; }

    void Step() { ++steps; }
    void Mark(float value) { marks.push_back(value); }

    int steps = 0;
    std::vector<float> marks;
    float swell = 0;
};
CONTENT_TYPE(Listener);

class AnimatorTest : public EngineTest {
protected:
    // The files are registered before a test body runs, because spawning the object loads the
    // controller and, through it, the clips.
    AnimatorTest() {
        // An arm that swings and rises over one second, with a step halfway.
        Content::AddFile("clips/swing.json", R"({"type": "AnimationClip", "loop": true, "tracks": [
            {"path": "Body/Arm", "property": "Position", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]},
            {"path": "Body/Arm", "property": "Rotation", "keys": [[0, 0, 0, 0], [1, 0, 270, 0]]},
            {"path": "Body", "property": "Scale", "keys": [[0, 1, 1, 1], [1, 3, 1, 1]]},
            {"property": "Float", "name": "Swell", "keys": [[0, 0], [1, 100]]}],
            "events": [{"time": 0.5, "name": "Step"}]})");
        // One key holds the arm at y -1 for good, a height the swing (y 0 to 2) never reaches, so
        // the two poses cannot be mistaken for each other.
        Content::AddFile("clips/rest.json", R"({"type": "AnimationClip", "loop": true,
            "tracks": [{"path": "Body/Arm", "property": "Position", "keys": [[0, 0, -1, 0]]}]})");
        // There are no tracks to give a length, so it is set outright. The events sit on both ends
        // of the clip, where a pass is easily counted twice or missed, and their values tell them
        // apart.
        Content::AddFile("clips/bite.json", R"({"type": "AnimationClip", "length": 0.5,
            "events": [{"time": 0, "name": "Mark", "value": 1}, {"time": 0.5, "name": "Mark", "value": 2}]})");
        // The first state is the one the animator starts in. A transition without "from" can be
        // taken from other states, as the one to Death is. A "fade" of 0 switches the pose at
        // once, so tests can check the new state's pose without waiting.
        Content::AddFile("controllers/bug.json", R"({"type": "AnimatorController",
            "parameters": {"Attack": "Bool", "Hit": "Trigger", "Death": "Bool", "Rate": {"type": "Float", "value": 2}},
            "states": [{"name": "Walk", "clip": "clips/swing.json"},
                       {"name": "Attack", "clip": "clips/bite.json", "loop": true, "speedParameter": "Rate"},
                       {"name": "Flinch", "clip": "clips/bite.json"},
                       {"name": "Death", "clip": "clips/rest.json"}],
            "transitions": [{"from": "Walk", "to": "Attack", "conditions": [{"parameter": "Attack"}], "fade": 0},
                            {"from": "Attack", "to": "Walk", "conditions": [{"parameter": "Attack", "test": "False"}]},
                            {"from": "Walk", "to": "Flinch", "conditions": [{"parameter": "Hit"}], "fade": 0},
                            {"from": "Flinch", "to": "Walk", "exitTime": 1, "fade": 0},
                            {"to": "Death", "conditions": [{"parameter": "Death"}], "fade": 0}]})");
    }

    // The argument is spliced into the components after the Listener, so it must be a complete
    // "Name": {...} member. Body and Arm are there for the track paths "Body" and "Body/Arm" to
    // lead to.
    Ref<Object> SpawnBug(const std::string& animator = R"("Animator": {"controller": "controllers/bug.json"})") {
        return Spawn(R"({"components": {"Listener": {}, )" + animator + R"(},
            "children": [{"name": "Body", "children": [{"name": "Arm"}]}]})");
    }

    // Finds the arm by name below the root. The result is dereferenced unchecked, so the object
    // must have an Arm.
    static Transform& Arm(const Ref<Object>& bug) { return *bug->GetTransform().Find("Arm"); }
};

TEST_F(AnimatorTest, SamplesEveryTrackOfTheClipOnItsTargets) {
    const Ref<Object> bug = SpawnBug();
    Advance(0.25f);

    // A quarter of the way through: y is 2 x 0.25 = 0.5, the angle 270 x 0.25 = 67.5, the scale 1
    // + 2 x 0.25 = 1.5 and the float 100 x 0.25 = 25.
    EXPECT_THAT(Arm(bug).LocalPosition(), IsNear(Vec3(0, 0.5f, 0)));
    EXPECT_THAT(Arm(bug).LocalEulerAngles(), IsNear(Vec3(0, 67.5f, 0)));
    EXPECT_THAT(bug->GetTransform().Find("Body")->LocalScale(), IsNear(Vec3(1.5f, 1, 1)));
    EXPECT_NEAR(bug->GetComponent<Listener>()->swell, 25, 1e-3);

    // Past 180 degrees the angles are followed one by one, not the short way round.
    Advance(0.5f);
    // 270 x 0.75 = 202.5. Since 270 degrees is also -90, the short way would have given -67.5
    // instead.
    EXPECT_THAT(Arm(bug).LocalEulerAngles(), IsNear(Vec3(0, 202.5f, 0)));
}

TEST_F(AnimatorTest, RaisesAnEventOnceForEachPassHoweverLongTheFrames) {
    // Spawns a new object for each call, so its count starts at 0. The speed is set before the
    // first frame and holds for the whole run.
    const auto steps = [&](float speed, float seconds) {
        const Ref<Object> bug = SpawnBug();
        bug->GetComponent<Animator>()->SetSpeed(speed);
        Advance(seconds);
        return bug->GetComponent<Listener>()->steps;
    };
    // The step lies at 0.5 s. Stopping 0.05 s to either side of it keeps rounding in the frame
    // times from deciding the result.
    EXPECT_EQ(steps(1, 0.45f), 0);
    EXPECT_EQ(steps(1, 0.55f), 1);
    EXPECT_EQ(steps(3, 1), 3);
    // A frame of 1/60 s at 90 times the speed jumps over one and a half passes.
    EXPECT_EQ(steps(90, 1), 90);
}

TEST_F(AnimatorTest, SpeedZeroFreezesThePoseAndTheEvents) {
    const Ref<Object> bug = SpawnBug();
    const Ref<Animator> animator = bug->GetComponent<Animator>();
    Advance(0.25f);
    animator->SetSpeed(0);
    // A copy of the position, to be compared exactly below: a frozen pose may not drift even by a
    // rounding error.
    const Vec3 frozen = Arm(bug).LocalPosition();

    Advance(2);
    EXPECT_EQ(Arm(bug).LocalPosition(), frozen);
    EXPECT_EQ(bug->GetComponent<Listener>()->steps, 0);

    animator->SetSpeed(1);
    // The clip goes on from 0.25 and reaches 0.55, passing the step at 0.5 once. The two frozen
    // seconds are not made up for.
    Advance(0.3f);
    EXPECT_EQ(bug->GetComponent<Listener>()->steps, 1);
}

TEST_F(AnimatorTest, ParametersLeadFromStateToState) {
    const Ref<Object> bug = SpawnBug();
    const Ref<Animator> animator = bug->GetComponent<Animator>();
    const Ref<Listener> listener = bug->GetComponent<Listener>();
    // Holds before a frame has run: the start state is entered when the object is spawned.
    EXPECT_TRUE(animator->IsInState("Walk"));

    animator->SetBool("Attack", true);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Attack"));
    // "Rate" doubles the bite, so 0.9 s hold three passes, each with its events at 0 and at its end, and the start
    // of a fourth.
    listener->marks.clear();
    Advance(0.9f);
    // At twice the speed a pass of 0.5 s takes 0.25 s, so 0.9 s are 3.6 passes: 3 x 2 events and
    // the one that opens the fourth make 7.
    EXPECT_EQ(listener->marks.size(), 7u);

    animator->SetBool("Attack", false);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Walk"));

    // A trigger lets one transition through and is spent; the exit time brings the flinch back.
    animator->SetTrigger("Hit");
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Flinch"));
    // GetBool reads a trigger too, and shows here that the transition has used it up.
    EXPECT_FALSE(animator->GetBool("Hit"));
    // The exit time is a share of the clip, not seconds: 1 stands for the end of the bite, 0.5 s
    // at normal speed, which 0.55 s gets past.
    Advance(0.55f);
    EXPECT_TRUE(animator->IsInState("Walk"));

    animator->SetBool("Death", true);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Death"));
    // The condition for Death is still true and its transition names no state to come from, so
    // further frames check that the state stays put.
    RunFrames(5);
    EXPECT_TRUE(animator->IsInState("Death"));
    EXPECT_THAT(Arm(bug).LocalPosition(), IsNear(Vec3(0, -1, 0)));

    // Back from a pool, it walks again.
    bug->SetActive(false);
    bug->SetActive(true);
    // No frame runs in between: switching on puts the animator back into its first state at once.
    // Parameters return to the values the controller gives them, so Rate is 2 rather than 0.
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_FALSE(animator->GetBool("Death"));
    EXPECT_EQ(animator->GetFloat("Rate"), 2);
}

TEST_F(AnimatorTest, ACrossFadeBlendsTheTwoPoses) {
    const Ref<Object> bug = SpawnBug();
    const Ref<Animator> animator = bug->GetComponent<Animator>();
    // At speed 0 the frame leaves the swing at its start, so that swing and fade set out together
    // once the speed is 1 again.
    animator->SetSpeed(0);
    RunFrames();
    animator->Play("Death", 0.5f);
    animator->SetSpeed(1);

    // A quarter of a second into the fade: halfway between the swing at 0.25 (y 0.5) and the rest pose (y -1).
    Advance(0.25f);
    // Half of each pose: 0.5 x 0.5 + 0.5 x -1 = -0.25. The swing keeps moving while it fades out.
    EXPECT_THAT(Arm(bug).LocalPosition(), IsNear(Vec3(0, -0.25f, 0)));
    // The state asked for counts as the current one while the fade is still running.
    EXPECT_TRUE(animator->IsInState("Death"));
    // 0.55 s in all is past the fade of 0.5 s, so nothing of the swing may remain.
    Advance(0.3f);
    EXPECT_THAT(Arm(bug).LocalPosition(), IsNear(Vec3(0, -1, 0)));
}

TEST_F(AnimatorTest, PlayingFromAShareOfTheClipStartsThereAndPassesOverTheEventsBefore) {
    const Ref<Object> bug = SpawnBug();
    const Ref<Animator> animator = bug->GetComponent<Animator>();
    animator->PlayFrom("Walk", 0.75f);
    Advance(0.1f);

    // 0.75 + 0.1 = 0.85 of the clip, and 2 x 0.85 = 1.7. The step at 0.5 lies before the start and
    // is not raised late.
    EXPECT_THAT(Arm(bug).LocalPosition(), IsNear(Vec3(0, 1.7f, 0)));
    EXPECT_EQ(bug->GetComponent<Listener>()->steps, 0);
    EXPECT_NEAR(animator->StateNormalizedTime(), 0.85f, 1e-3);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
    // The track leads to an object that is not there and the event has no handler. Looping every
    // 0.1 s brings both up again several times within a run.
    Content::AddFile("clips/odd.json", R"({"type": "AnimationClip", "loop": true, "length": 0.1,
        "tracks": [{"path": "Body/Leg", "property": "Position", "keys": [[0, 1, 1, 1]]}],
        "events": [{"time": 0, "name": "Dance"}]})");
    // The second copy checks that a warning is not repeated for another object with the same clip.
    for (int copy = 0; copy < 2; ++copy) {
        const Ref<Object> bug = SpawnBug(R"("ClipPlayer": {"clips": ["clips/odd.json"], "playOnEnable": true})");
        bug->GetComponent<ClipPlayer>()->Play("Fly");
        Advance(0.5f);
        // A clip goes by its file's name without folder and extension. Asking for the unknown
        // "Fly" has not stopped it.
        EXPECT_TRUE(bug->GetComponent<ClipPlayer>()->IsPlaying("odd"));
    }
    // The matcher takes exactly these three warnings in any order, so a repeated one fails as
    // well.
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::UnorderedElementsAre(testing::HasSubstr("no object \"Body/Leg\""),
                                              testing::HasSubstr("no handler for the event \"Dance\""),
                                              testing::HasSubstr("no clip \"Fly\"")));
}

TEST_F(AnimatorTest, AClipPlayerPlaysClipsByNameToTheirEnd) {
    // With neither tracks nor a length the clip lasts 0 s, and its event lists no value.
    Content::AddFile("clips/blink.json", R"({"type": "AnimationClip", "events": [{"time": 0, "name": "Mark"}]})");
    const Ref<Object> bug =
        SpawnBug(R"("ClipPlayer": {"clips": ["clips/swing.json", "clips/bite.json", "clips/blink.json"]})");
    const Ref<ClipPlayer> player = bug->GetComponent<ClipPlayer>();
    const Ref<Listener> listener = bug->GetComponent<Listener>();
    EXPECT_FALSE(player->IsPlaying());

    EXPECT_TRUE(player->Play("bite"));
    // The bite lasts 0.5 s: it is still on after 0.3 s and over after 0.6 s. Without "loop" it
    // stops there, having raised the event at its very end too.
    Advance(0.3f);
    EXPECT_TRUE(player->IsPlaying("bite"));
    Advance(0.3f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(listener->marks, testing::ElementsAre(1, 2));

    // Switched off and on again, the player stays put until it is asked.
    bug->SetActive(false);
    bug->SetActive(true);
    Advance(0.5f);
    EXPECT_THAT(listener->marks, testing::ElementsAre(1, 2));

    // A clip of no length raises its events once.
    player->Play("blink");
    Advance(0.5f);
    EXPECT_THAT(listener->marks, testing::ElementsAre(1, 2, 0));
}

TEST_F(AnimatorTest, AHandlerThatSwitchesTheObjectOffEndsTheFrame) {
    // Takes the same event as the Listener and switches its own object off from within the call,
    // while the player is still working through the clip's events.
    struct Dier final : Component, AnimationEventReceiver {
        void AnimationEvents(AnimationEventList& events) override { events.Add("Mark", this, &Dier::Die); }
        void Die(float value) {
            ++calls;
            if (value == 1) GetObject().SetActive(false);
        }
        int calls = 0;
    };
    const Ref<Object> bug = SpawnBug(R"("ClipPlayer": {"clips": ["clips/bite.json"]})");
    const Ref<Dier> dier = bug->AddComponent<Dier>();
    bug->GetComponent<ClipPlayer>()->Play("bite");
    // Run the whole clip in one frame: the first event switches the object off, and the second never comes.
    bug->GetComponent<ClipPlayer>()->SetSpeed(60);
    // At speed 60 a frame of 1/60 s covers a whole second, twice the length of the clip, so both
    // events fall due in the first frame. The other frames would let a second call that was merely
    // late show up.
    RunFrames(3);

    EXPECT_EQ(dier->calls, 1);
    EXPECT_FALSE(bug->IsActive());
}

TEST_F(AnimatorTest, BadClipsAndControllersNameTheirFault) {
    // Each content text is paired with a part of the message it must cause. The parts quote what
    // the reader of the message needs, such as the missing state's name.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "AnimationClip", "tracks": [{"property": "Position", "keys": [[0, 1]]}]})", "[time, x, y, z]"},
        {R"({"type": "AnimationClip", "tracks": [{"property": "Scale", "keys": [[1, 1, 1, 1], [0, 1, 1, 1]]}]})",
         "in order of time"},
        {R"({"type": "AnimationClip", "tracks": [{"property": "Float", "keys": [[0, 1]]}]})", "needs one"},
        {R"({"type": "AnimatorController", "states": []})", "needs a state"},
        {R"({"type": "AnimatorController", "states": [{"name": "A", "clip": "clips/rest.json"}],
             "transitions": [{"to": "B", "exitTime": 1}]})",
         "no state \"B\""},
        {R"({"type": "AnimatorController", "states": [{"name": "A", "clip": "clips/rest.json"}],
             "transitions": [{"to": "A"}]})",
         "needs a condition or an exit time"},
        {R"({"type": "AnimatorController", "parameters": {"On": "Bool"},
             "states": [{"name": "A", "clip": "clips/rest.json"}],
             "transitions": [{"to": "A", "conditions": [{"parameter": "On", "test": "Greater"}]}]})",
         "cannot be tested with Greater"},
    };
    int file = 0;
    for (const auto& [json, problem] : cases) {
        // A path of its own for each case, so that none can meet what was registered for another.
        // Loading as the base type Asset serves clips and controllers alike.
        const std::string path = fmt::format("bad{}.json", ++file);
        Content::AddFile(path, json);
        EXPECT_THAT([&] { Content::LoadAsset(path, typeid(Asset)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
            << json;
    }
}

}  // namespace
}  // namespace engine
