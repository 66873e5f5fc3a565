#pragma once

#include "app/scenes/scene_fader_controller.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"

/// Loads a scene by build index behind the curtain, and tells its listeners when the load starts and when it is
/// done. Scenes loaded any other way pass it by.
class SceneLoader final : public engine::Tracked {
public:
    explicit SceneLoader(engine::Ref<Varnel::SceneFader::SceneFaderController> sceneFaderController);

    /// Covers the screen, loads the scene in place of every other, tells the listeners and starts uncovering. The
    /// load runs by itself; awaiting the handle waits for it. A failed load ends it with the screen still covered.
    engine::RoutineHandle LoadScene(int sceneId);

    /// The build index of the last scene that this loader loaded; 0 before the first.
    int CurrentScene() const { return currentScene; }

    /// After the new scene's objects exist, with `CurrentScene` set, while the screen is still covered.
    engine::Event<> OnLevelLoaded;
    /// Once the screen is covered, just before the load.
    engine::Event<> OnLevelStartLoading;

private:
    engine::Routine Load(int sceneId);

    int currentScene = 0;
    engine::Ref<Varnel::SceneFader::SceneFaderController> _sceneFaderController;
};
