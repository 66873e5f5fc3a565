#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "screens/map/region_controller.h"

class LevelConfig;
class MenuUI;
class PauseController;
namespace SaveLoadSystem {
class ISaveLoadSystem;
}
namespace Varnel::SceneFader {
class SceneFaderController;
}

/// The planet of the map scene. A mission is a 0-based index m: it can be played once `CompleteLevels` of the save
/// is at least m, and it plays the first level definition of region m mod R, so play goes round the R regions again
/// after the last one. The previous and next buttons step through the missions that can be played, and the battle
/// button starts the one shown.
class PlanetController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    /// Fails the load of a planet without regions.
    void OnValidate() override;
    void Inject(engine::Container& container) override;

    /// Covers the screen, hands the chosen mission to the battle and loads it.
    void StartLevel();
    void NextLevel() { ChangeLevel(1); }
    void PreviousLevel() { ChangeLevel(-1); }
    /// Steps to the mission in that direction when it can be played. The unlock test takes the step as it is, the
    /// mission shown wraps around the number of level definitions.
    void ChangeLevel(int direction);
    /// Whether `CompleteLevels` of the save, read now, is at least `level`.
    bool IsLevelUnloked(int level) const;
    int GetRegionIndex(int level) const;
    /// The level definition of the mission shown; none when its region lists none.
    engine::Ref<LevelConfig> GetSelectedLevel() const;
    /// Turns the planet to the mission's region over 0.3 s, then lets that region pulse.
    void FocusOnRegion(int level);
    /// Turns to the mission's region and fills it, then turns to the next new mission.
    void RegionCompleteAnimation(int level);
    /// Fills the regions of the completed missions from the save.
    void UpdateRegionComplete();

private:
    static constexpr float levelsInRegion = 1;  ///< Missions in each region.

    void OnStart() override;
    void OnDestroy() override;
    int CompleteLevels() const;
    RegionController& Region(int level) const { return *regions[GetRegionIndex(level)]; }
    void ShowRegion(int index);
    void LoadBattle();

    engine::Ref<engine::Transform> planetTransform;
    std::vector<engine::Ref<RegionController>> regions;  ///< In mission order.
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Ref<MenuUI> menuUI;
    engine::Ref<Varnel::SceneFader::SceneFaderController> sceneFaderController;
    engine::Ref<PauseController> pauseController;
    int currentLevel = 0;        ///< The mission shown.
    int previousLevel = 0;       ///< The mission shown before the last step.
    int maxLevelAmount = 0;      ///< Level definitions in all regions together, counted when the map starts.
    engine::Tween planetTurn;    ///< The turn toward the region in focus, until it ends.
    bool battleLoading = false;  ///< Set once the covered screen has begun to load the battle.
};
