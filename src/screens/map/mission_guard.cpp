/*
 * Looks for a selected level in the data transfer as the scene starts; without the transfer or the
 * level, it logs a warning and loads the map.
 */
#include "screens/map/mission_guard.h"

#include "battle/level/data_transfer.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int MapScene = 1;

}  // namespace

void MissionGuard::OnStart() {
    const engine::Ref<DataTransfer> transfer = DataTransfer::Instance();
    if (transfer && transfer->LevelDataTransfer().SelectedLevel()) return;
    engine::Log::Warning("The battle started with no mission chosen, so the map opens");
    engine::Scenes::Load(MapScene);
}

CONTENT_TYPE(MissionGuard);
