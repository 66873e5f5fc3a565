/*
 * Wires the save system, scene loader, state machine and game controllers into one container for
 * tests that need the application's shell. The constructor does all its binding first, then
 * initialises the saves before it resolves the machine and the two controllers. Tests act through
 * those resolved references and check the written file through a separate reader.
 */
#pragma once

#include <memory>

#include "app/progress/game_progress_controller.h"
#include "app/progress/game_resources_controller.h"
#include "app/saves/save_load_system_binary_file.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/test_curtain.h"
#include "app/states/application_state_machine.h"
#include "engine/scene/container.h"
#include "engine/storage/files.h"

/// The application's services as the composition root binds them, on a save system that has been initialised, with
/// a curtain that is up.
class ShellTest : public CurtainTest {
protected:
    ShellTest() {
        container->BindInstance(curtain.controller);
        container->Bind<SaveLoadSystem::ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>();
        container->Bind<SceneLoader>();
        container->Bind<ApplicationStatesFactory>();
        container->Bind<ApplicationStateMachine>();
        container->Bind<GameProgressController>();
        container->Bind<GameResourcesController>();
        saves = container->Resolve<SaveLoadSystem::ISaveLoadSystem>();
        saves->Initialize();
        machine = container->Resolve<ApplicationStateMachine>();
        machine->Initialize();
        progress = container->Resolve<GameProgressController>();
        resources = container->Resolve<GameResourcesController>();
    }

    /// The game record as the file holds it.
    static SaveLoadSystem::SaveData SavedGame() {
        // A fresh reader loads from disk, so the result shows what was written and not what
        // `saves` holds in memory.
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader;
        reader.Initialize();
        return *reader.Data();
    }

    static bool GameSaved() { return engine::Files::Exists(engine::Files::InDataFolder("GameSave.dat")); }

    template <class TState>
    bool IsIn() const {
        // Another type of state, or no current state at all, gives a null cast and so false.
        return dynamic_cast<TState*>(machine->CurrentState()) != nullptr;
    }

    // Declared before the container, so the controller exists when the constructor binds it.
    TestCurtain curtain = SpawnTestCurtain();
    std::unique_ptr<engine::Container> container = std::make_unique<engine::Container>();
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saves;
    engine::Ref<ApplicationStateMachine> machine;
    engine::Ref<GameProgressController> progress;
    engine::Ref<GameResourcesController> resources;
};
