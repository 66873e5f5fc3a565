/*
 * Checks how a pause treats tweens that are already running, tweens that are exempt from it and
 * tweens made while it lasts, and how often it raises its events. One controller and one bare
 * target serve each test, which compares the target before, during and after the pause.
 */
#include "battle/pause/pause_controller.h"

#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {

using engine::Tween;

class PauseControllerTest : public EngineTest {
protected:
    engine::Ref<PauseController> pause = SpawnComponent<PauseController>("Pause");
    engine::Transform& target = engine::Object::Create("Target")->GetTransform();
};

TEST_F(PauseControllerTest, FreezesTheTweensThatExistButNotThoseThatIgnoreIt) {
    const Tween battle = Tween::Move(target, {10, 0, 0}, 1).SetEase(engine::Ease::Linear);
    Tween screen = Tween::Scale(target, 2, 1);
    screen.SetIgnorePauseAll();
    RunFrames(6);

    pause->SetPause(true);
    const engine::Vec3 frozenAt = target.Position();
    // It lasts exactly as long as the advance below, so it is inactive afterwards only if it ran
    // to its end while the pause was on.
    const Tween madeDuringThePause = Tween::MoveY(target, 5, 0.5f);
    Advance(0.5f);

    EXPECT_EQ(target.Position().x, frozenAt.x);
    EXPECT_FALSE(madeDuringThePause.IsActive()) << "a tween made during the pause runs";
    EXPECT_TRUE(screen.IsPlaying());
    pause->SetPause(false);
    Advance(0.2f);
    EXPECT_GT(target.Position().x, frozenAt.x);
    EXPECT_TRUE(battle.IsActive());
}

TEST_F(PauseControllerTest, RaisesItsEventEachTimeItIsSet) {
    int starts = 0, ends = 0;
    pause->OnPauseStart.Subscribe(pause, [&] { ++starts; });
    pause->OnPauseEnd.Subscribe(pause, [&] { ++ends; });

    pause->SetPause(true);
    // A repeated value is not filtered out, so a subscriber to the start event must stand being
    // called twice before the end.
    pause->SetPause(true);
    pause->SetPause(false);

    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(pause->IsPause());
}

}  // namespace
