/*
 * Resolves the save system and, by default, has the derived class build its tables on creation.
 */
#include "battle/stats/base_stats_manager.h"

#include "app/saves/i_save_load_system.h"
#include "engine/scene/container.h"

void BaseStatsManager::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void BaseStatsManager::OnCreate() {
    InitializeStats();
}
