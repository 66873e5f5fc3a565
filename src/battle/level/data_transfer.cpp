/*
 * Keeps the hand-over record alive between scenes. It starts out empty, and
 * `GetAndResetCompleteLevel` reports a win only once, clearing the flag as it reads.
 */
#include "battle/level/data_transfer.h"

#include <algorithm>

#include "engine/content/content_types.h"

CONTENT_TYPE(DataTransfer);

void DataTransfer::LevelData::SetSelectedLevel(engine::Ref<LevelConfig> selectedLevel, int level) {
    this->selectedLevel = selectedLevel;
    this->level = std::max(level, 0);
}

bool DataTransfer::LevelData::GetAndResetCompleteLevel() {
    return std::exchange(completeLevel, false);
}

void DataTransfer::OnStart() {
    GetObject().KeepAcrossScenes();
    levelData = {};
}
