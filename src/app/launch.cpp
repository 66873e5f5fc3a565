#include "app/launch.h"

#include "generated/build_settings.h"
#include "screens/kit/safe_area.h"

namespace {

// Runs before the first scene loads, so that every layout made later finds the safe anchors ready.
void BeforeFirstScene() {
    Varnel::Helpers::SafeArea::Refresh();
}

void AfterFirstScene() {}

}  // namespace

engine::EngineSettings DefaultEngineSettings() {
    return {.contentFolder = SourceContentFolder,
            .version = GameVersion,
            .buildSettings = {std::begin(BuildSettings), std::end(BuildSettings)}};
}

void LaunchGame(engine::Engine& engine, const std::string& firstScene) {
    engine.Launch({.beforeFirstScene = BeforeFirstScene, .afterFirstScene = AfterFirstScene, .firstScene = firstScene});
}
