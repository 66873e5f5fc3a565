#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/kit/base_ui_behaviour.h"

class GameProgressController;
class SceneLoader;

namespace Varnel::UI {

/// The level caption and its restart button. Both follow the loads made through the scene loader: the button is
/// out of use from the start of a load until its scene is there, and the caption then shows the current level.
/// Scenes changed any other way leave them as they were.
class LevelUI : public BaseUIBehaviour {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Hides at once when `hideOnInit` is set, and wires the restart button.
    void Init() override;

    void OnLevelLoaded();
    void OnLevelStartLoading();
    /// Shows the current level in `levelFormat`.
    void SetLevel();
    /// Loads the current level's scene again, through the application's states and the scene loader.
    virtual void OnRestartButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Text> levelText;
    std::string levelFormat = "Level {0}";  ///< {0} is the level number.
    engine::Ref<engine::Button> restartButton;
    engine::Ref<SceneLoader> _sceneLoader;
    engine::Ref<GameProgressController> _progressController;
};

}  // namespace Varnel::UI
