#include "app/launch.h"

#include "app/scenes/scene_fader_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "generated/build_settings.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "screens/kit/safe_area.h"
#include "screens/menu_ui.h"
#include "services/notifications/notifications_controller.h"
#include "services/rate_popup/rate_popup_auto_shower.h"
#include "services/rate_popup/rate_popup_controller.h"

namespace {

// Runs before the first scene loads: the publisher SDK starts and asks for its banner, and then every layout made later
// finds the safe anchors ready.
void BeforeFirstScene() {
    CorvaskConfig::init();
    Varnel::Helpers::SafeArea::Refresh();
}

/// A test or gallery scene has no boot to lift the curtain, so it goes up once it has covered the screen, before the
/// scene's first frame is drawn.
engine::Routine UncoverSceneOutsideTheBuild() {
    co_await engine::NextFrame();
    if (const auto curtain = engine::FindComponent<Varnel::SceneFader::SceneFaderController>()) {
        curtain->HideImmediately();
    }
}

/// A test or gallery scene shows itself alone: the game's own screens stay out of its way.
void ClearTheWayForSceneOutsideTheBuild() {
    if (const auto menu = engine::FindComponent<MenuUI>()) menu->GetObject().SetActive(false);
    engine::StartTask(engine::Lifetime::Forever(), UncoverSceneOutsideTheBuild());
}

// Runs once the first scene has loaded: the studio's services arm themselves.
void AfterFirstScene() {
    Varnel::Features::RatePopup::RatePopupController::Initialize();
    Varnel::Features::RatePopup::RatePopupAutoShower::Initialize();
    Varnel::Features::Notifications::NotificationsController::Initialize();
    if (engine::Scenes::CurrentBuildIndex() == engine::Scenes::NoBuildIndex) ClearTheWayForSceneOutsideTheBuild();
}

}  // namespace

engine::EngineSettings DefaultEngineSettings() {
    return {.contentFolder = SourceContentFolder,
            .version = GameVersion,
            .buildSettings = {std::begin(BuildSettings), std::end(BuildSettings)}};
}

void LaunchGame(engine::Engine& engine, const std::string& firstScene) {
    engine.Launch({.beforeFirstScene = BeforeFirstScene, .afterFirstScene = AfterFirstScene, .firstScene = firstScene});
}
