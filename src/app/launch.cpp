#include "app/launch.h"

#include "generated/build_settings.h"
#include "publisher_sdk/corvask_config.h"
#include "screens/kit/safe_area.h"

namespace {

// Runs before the first scene loads: the publisher SDK starts and asks for its banner, and then every layout made later
// finds the safe anchors ready.
void BeforeFirstScene() {
    CorvaskConfig::init();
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
