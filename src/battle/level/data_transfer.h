#pragma once

#include "battle/level/level_config.h"
#include "helpers/mono_singleton.h"

/// Carries the chosen mission from the planet map into the battle, and a level-won flag back. One object of it, in the
/// boot scene, is kept across every later scene load.
class DataTransfer final : public Varnel::Helpers::MonoSingleton<DataTransfer> {
public:
    /// The hand-over record.
    class LevelData {
    public:
        /// Stores the definition and the mission index; a negative index is stored as 0.
        void SetSelectedLevel(engine::Ref<LevelConfig> selectedLevel, int level);
        engine::Ref<LevelConfig> SelectedLevel() const { return selectedLevel; }
        /// The chosen mission's 0-based index, never negative.
        int Level() const { return level; }

        bool CompleteLevel() const { return completeLevel; }
        void SetCompleteLevel(bool state) { completeLevel = state; }
        /// The level-won flag, which this clears.
        bool GetAndResetCompleteLevel();

    private:
        int level = 0;
        bool completeLevel = false;
        engine::Ref<LevelConfig> selectedLevel;
    };

    LevelData& LevelDataTransfer() { return levelData; }

private:
    void OnStart() override;

    LevelData levelData;
};
