#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/developer_tools/base_developer_tool.h"
#include "services/developer_tools/i_qa_hideable_content.h"

class GameProgressController;
class GameResourcesController;

namespace Varnel::DeveloperUtilities {

class SceneCheatsHelper;

/// The testers' console: jump to a level, add or clear coins, a frame-rate counter, a forced win or loss in the
/// running battle, hiding the UI marked as hideable, and the build version.
class QAConsole final : public BaseDeveloperTool {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// The base toggle, and the scene and build facts whenever the panel opens.
    void TogglePanel() override;
    void ShowInformation();
    /// Closes the panel and goes to the typed level; a text that is not a whole number does nothing.
    void LoadLevel();
    void AddCoins();
    void ClearCoins();
    void ToggleFPSCounter();
    /// These open the end screens of the battle whose cheats linked last, and do nothing once it has gone.
    void WinLevel();
    void LoseLevel();
    /// Flips every registered content; each flips from its own state.
    void ToggleMenuUI();
    void SetSceneCheatHelper(engine::Ref<SceneCheatsHelper> helper) { _sceneCheatsHelper = helper; }

    bool ShowsUI() const { return showUI; }

    static void RegisterContent(engine::Ref<IQAHideableContent> content);
    /// Removes the first entry of the content.
    static void UnregisterContent(engine::Ref<IQAHideableContent> content);
    /// Every registered content, in registration order; it lasts the launch.
    static std::vector<engine::Ref<IQAHideableContent>>& HideableContents();

    /// A 32-bit integer, with an optional sign and white space around it; none for anything else.
    static std::optional<int> ParseLevel(std::string_view text);

private:
    void InitInternal() override;

    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::Button> loadLevelButton;
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> buildVersionText;
    engine::Ref<engine::Button> addCoinsButton;
    engine::Ref<engine::Button> removeCoinsButton;
    int coinAmount = 0;  ///< Coins added at each press.
    engine::Ref<engine::Button> showFPSButton;
    engine::Ref<engine::Object> FPSCounter;
    engine::Ref<engine::Button> winLevelButton;
    engine::Ref<engine::Button> loseLevelButton;
    engine::Ref<engine::Button> toggleMenuUIButton;
    engine::Ref<engine::Text> toggleMenuUIText;
    engine::Ref<GameResourcesController> _resourcesController;
    engine::Ref<GameProgressController> _progressController;
    bool showUI = true;
    engine::Ref<SceneCheatsHelper> _sceneCheatsHelper;
};

}  // namespace Varnel::DeveloperUtilities
