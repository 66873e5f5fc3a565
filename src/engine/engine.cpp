/*
 * Drives a launch from its settings to its teardown. The constructor fills the launch state and
 * seeds the random streams, `Launch` brings up the first scene between two guarded callbacks, and
 * `RunFrame` advances the game in a fixed order. Pending scene loads and scheduled destruction are
 * handled near the end of a frame, before layout.
 */
#include "engine/engine.h"

#include "engine/content/content.h"
#include "engine/core/frame_stage.h"
#include "engine/core/random.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

Engine::Engine(EngineSettings settings) {
    Application& app = App();
    app.version = std::move(settings.version);
    app.dataFolder = std::move(settings.dataFolder);
    app.buildSettings = std::move(settings.buildSettings);
    app.screen = settings.screen;
    Content::SetFolder(std::move(settings.contentFolder));
    Clock::Get().launchTime = settings.launchTime;
    SeedRandom(settings.seed);
}

Engine::~Engine() {
    Scenes::UnloadEverything();
    LaunchState<RoutineRunner>().StopAll();
}

void Engine::Launch(const StartUp& startUp) {
    if (startUp.beforeFirstScene) Guarded(Place::current(), startUp.beforeFirstScene);
    Scenes::CreateApplicationObject();
    if (startUp.firstScene.empty()) {
        Scenes::Load(0);
    } else {
        Scenes::Load(startUp.firstScene);
    }
    // Completes the load at once, so that `afterFirstScene` runs after it instead of ahead of it.
    Scenes::FinishPendingLoad();
    if (startUp.afterFirstScene) Guarded(Place::current(), startUp.afterFirstScene);
}

void Engine::RunFrame(float realSeconds) {
    Application& app = App();
    // In the background only real time moves on; posted callbacks stay queued until a foreground
    // frame.
    if (app.inBackground) {
        Clock::Get().realTime += realSeconds;
        return;
    }
    World& world = GetWorld();
    Clock::BeginFrame(realSeconds);

    // The queue is swapped for an empty one first, so callbacks posted while these run wait for
    // the next frame.
    std::exchange(app.posted, {}).Raise();
    app.OnFrameBegin.Raise();
    RunFrameStage(FrameStage::Messages);
    world.RunPendingStarts();
    RunFrameStage(FrameStage::Pointer);
    RunPhysicsSteps();
    world.RunUpdates();
    LaunchState<RoutineRunner>().Update();
    RunFrameStage(FrameStage::Tweens);
    RunFrameStage(FrameStage::Navigation);
    RunFrameStage(FrameStage::Animation);
    RunFrameStage(FrameStage::Particles);
    world.RunLateUpdates();
    FinishFrame();
    RunFrameStage(FrameStage::Layout);
}

void Engine::RunPhysicsSteps() {
    // The clock decides how many steps a frame gets, which may be none.
    while (Clock::NextPhysicsStep()) {
        GetWorld().RunPhysicsStepHooks();
        RunFrameStage(FrameStage::PhysicsStep);
    }
}

void Engine::FinishFrame() {
    World& world = GetWorld();
    Scenes::FinishPendingLoad();
    // Nothing is drawn before it has started, not even a scene that has only just been loaded.
    world.RunPendingStarts();
    world.DestroyScheduled();
}

void Engine::SetFocused(bool focused) {
    // `std::exchange` returns the old value, so setting the present state again announces nothing.
    if (std::exchange(App().focused, focused) != focused) GetWorld().AnnounceFocus(focused);
}

void Engine::SetInBackground(bool inBackground) {
    if (std::exchange(App().inBackground, inBackground) != inBackground) GetWorld().AnnounceBackground(inBackground);
}

}  // namespace engine
