#include "app/launch.h"

#include "generated/build_settings.h"

namespace {

void BeforeFirstScene() {}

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
