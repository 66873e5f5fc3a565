#include "engine/scene/scenes.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/object_copier.h"
#include "engine/content/project.h"
#include "engine/core/frame_stage.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct SceneState {
    std::unique_ptr<Container> application = std::make_unique<Container>();
    std::unique_ptr<Container> scene;
    std::string currentName;
    std::string pendingName;
    Ref<Object> pending;
    int64_t loadsAsked = 0;     ///< Loads asked for since the launch.
    int64_t loadsFinished = 0;  ///< How many of those had been asked when the last load finished.
};

SceneState& State() {
    return LaunchState<SceneState>();
}

/// Brings dormant trees to life under a container that their installers fill.
void Compose(std::span<Object* const> roots, Container& container) {
    for (const Object* root : roots) {
        for (const Ref<Installer>& installer : root->GetComponentsInChildren<Installer>()) {
            World::RunHook(*installer, "InstallBindings", [&] { installer->InstallBindings(container); });
        }
    }
    for (Object* root : roots) container.InjectTree(*root);
    container.BuildNonLazy();
    GetWorld().Wake(roots);
    container.RunEntryPoints();
}

}  // namespace

void Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= CountInBuild()) {
        throw std::out_of_range(fmt::format("No scene has the build index {}", buildIndex));
    }
    Load(Project::Current().scenes[buildIndex]);
}

void Scenes::Load(const std::string& name) {
    State().pending = Content::LoadTemplate("scenes/" + name + ".json");
    State().pendingName = name;
    ++State().loadsAsked;
}

Routine Scenes::LoadAndWait(int buildIndex) {
    Load(buildIndex);
    // Asked between frames, the load happens at the end of the next one; asked inside a frame, at the end of this.
    const int64_t asked = State().loadsAsked;
    const auto loaded = [asked] { return State().loadsFinished >= asked; };
    co_await Until(loaded);
}

int Scenes::CountInBuild() {
    return static_cast<int>(Project::Current().scenes.size());
}

const std::string& Scenes::CurrentName() {
    return State().currentName;
}

int Scenes::CurrentBuildIndex() {
    const std::vector<std::string>& scenes = Project::Current().scenes;
    const auto found = std::ranges::find(scenes, CurrentName());
    return found == scenes.end() ? NoBuildIndex : static_cast<int>(found - scenes.begin());
}

Container& Scenes::CurrentContainer() {
    return State().scene ? *State().scene : *State().application;
}

void Scenes::CreateApplicationObject() {
    const std::string& path = Project::Current().application;
    if (path.empty()) return;
    Object* const roots[] = {&CopyDormant(*Content::LoadTemplate(path))};
    roots[0]->KeepAcrossScenes();
    Compose(roots, *State().application);
}

void Scenes::FinishPendingLoad() {
    SceneState& state = State();
    const Ref<Object> original = std::exchange(state.pending, {});
    if (!original) return;
    state.loadsFinished = state.loadsAsked;
    state.currentName = state.pendingName;
    GetWorld().DestroySceneObjects();
    state.scene = std::make_unique<Container>(state.application.get());

    // The file's own node only holds the scene together; its children become the roots.
    Object& holder = CopyDormant(*original);
    std::vector<Object*> roots;
    for (const Transform* child : holder.GetTransform().Children()) roots.push_back(&child->GetObject());
    for (Object* root : roots) root->GetTransform().SetParent({}, KeepPose::Local);
    holder.Destroy();
    Compose(roots, *state.scene);
    RunFrameStage(FrameStage::SceneLoaded);
}

void Scenes::UnloadEverything() {
    GetWorld().DestroyEverything();
    State().scene.reset();
    State().application = std::make_unique<Container>();
}

}  // namespace engine
