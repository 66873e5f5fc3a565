#pragma once

#include <vector>

#include "screens/widgets/level_in_progress_bar_ui.h"

class SceneLoader;

namespace Varnel::UI {

/// A row of level markers, made from two templates before the first frame and centred on this object: one marker for
/// every level but the last, then one for the last. Every load through the scene loader shows them all inactive.
class LevelsProgressUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Makes `levelsCount` markers, spaced evenly by their mean width, then refreshes them.
    void CreateLevels();
    /// Shows every marker inactive, and this object.
    void Refresh();
    /// The same as `Refresh`; the scene is not looked at.
    void Refresh(int sceneId);
    void Show();
    void Hide();

    const std::vector<engine::Ref<LevelInProgressBarUI>>& Levels() const { return levels; }

private:
    void OnStart() override;
    /// Makes a marker as a child of this object, centred at `x` units from it.
    void AddLevel(engine::Ref<LevelInProgressBarUI> prefab, float x);

    engine::Ref<LevelInProgressBarUI> commonLevelPrefab;
    engine::Ref<LevelInProgressBarUI> lastLevelPrefab;
    int levelsCount = 7;  ///< At least 1.
    engine::Ref<SceneLoader> _sceneLoader;
    std::vector<engine::Ref<LevelInProgressBarUI>> levels;  ///< Left to right.
};

}  // namespace Varnel::UI
