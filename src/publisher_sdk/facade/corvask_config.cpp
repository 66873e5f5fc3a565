#include "publisher_sdk/facade/corvask_config.h"

#include "engine/core/application.h"
#include "publisher_sdk/facade/corvask.h"

std::string CorvaskConfig::gameId() {
    return engine::App().BuildSetting("PARAPET_GAME_ID");
}

std::string CorvaskConfig::BackendUrl() {
    return engine::App().BuildSetting("PARAPET_BACKEND_URL");
}

std::string CorvaskConfig::AppToken() {
    return engine::App().BuildSetting("PARAPET_APP_TOKEN");
}

std::string CorvaskConfig::MediationKey() {
    return engine::App().BuildSetting("PARAPET_MEDIATION_KEY");
}

void CorvaskConfig::init() {
    Corvask::Init();
    Corvask::ShowBanner();
}
