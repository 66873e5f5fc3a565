/*
 * Connects the console's buttons to the progress and resource controllers, the frame-rate object,
 * the battle's cheats and the hideable UI. Inject supplies the controllers, InitInternal
 * subscribes the buttons, and each opening refreshes the scene and build texts. The list of
 * hideable contents belongs to the launch and not to a console, so contents register through
 * static methods without needing an instance. The link to the battle's cheats is set from outside
 * and is tested before each use.
 */
#include "services/developer_tools/qa_console.h"

#include <charconv>

#include "app/progress/game_progress_controller.h"
#include "app/progress/game_resources_controller.h"
#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/launch_state.h"
#include "engine/core/math.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "services/developer_tools/scene_cheats_helper.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(QAConsole);

namespace {

// Wraps the list in a type of its own, which serves as the type argument of LaunchState.
struct HideableList {
    std::vector<engine::Ref<IQAHideableContent>> contents;
};

// Unlike std::isspace, this does not depend on the locale and accepts negative char values.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void QAConsole::Fields(engine::FieldList& fields) {
    BaseDeveloperTool::Fields(fields);
    fields.Required("levelInputField", levelInputField);
    fields.Required("loadLevelButton", loadLevelButton);
    fields.Required("levelNameText", levelNameText);
    fields.Required("levelNumberText", levelNumberText);
    fields.Required("buildVersionText", buildVersionText);
    fields.Required("addCoinsButton", addCoinsButton);
    fields.Required("removeCoinsButton", removeCoinsButton);
    // When it is left out, the amount stays 0 and the add button leaves the count as it was.
    fields.Optional("coinAmount", coinAmount);
    fields.Required("showFPSButton", showFPSButton);
    fields.Required("FPSCounter", FPSCounter);
    fields.Required("winLevelButton", winLevelButton);
    fields.Required("loseLevelButton", loseLevelButton);
    fields.Required("toggleMenuUIButton", toggleMenuUIButton);
    fields.Required("toggleMenuUIText", toggleMenuUIText);
}

void QAConsole::Inject(engine::Container& container) {
    // Resolved without an IsBound test: the console relies on both controllers being bound, and
    // its button handlers use them unchecked.
    _resourcesController = container.Resolve<GameResourcesController>();
    _progressController = container.Resolve<GameProgressController>();
}

void QAConsole::InitInternal() {
    loadLevelButton->OnClick.Subscribe(this, &QAConsole::LoadLevel);
    addCoinsButton->OnClick.Subscribe(this, &QAConsole::AddCoins);
    removeCoinsButton->OnClick.Subscribe(this, &QAConsole::ClearCoins);
    showFPSButton->OnClick.Subscribe(this, &QAConsole::ToggleFPSCounter);
    winLevelButton->OnClick.Subscribe(this, &QAConsole::WinLevel);
    loseLevelButton->OnClick.Subscribe(this, &QAConsole::LoseLevel);
    toggleMenuUIButton->OnClick.Subscribe(this, &QAConsole::ToggleMenuUI);
}

void QAConsole::TogglePanel() {
    BaseDeveloperTool::TogglePanel();
    // Tested after the base toggle, so the texts are refreshed on opening and not on closing.
    if (isOpened) ShowInformation();
}

void QAConsole::ShowInformation() {
    // One scene is loaded at a time beside the persistent objects, so the loaded one is the scene to describe.
    levelNameText->SetText(engine::Format("SCENE NAME: {0}", engine::Scenes::CurrentName()));
    levelNumberText->SetText(engine::Format("SCENE NUMBER IN BUILD: {0}", engine::Scenes::CurrentBuildIndex()));
    buildVersionText->SetText(engine::Format("BUILD VERSION: {0}", engine::App().version));
}

// Trims the text, takes off one plus sign and parses the rest as a decimal number. " +7 " gives 7
// and "-3" gives -3, while an empty text, "+-3", "1.5" and "2147483648" give none.
std::optional<int> QAConsole::ParseLevel(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is removed here.
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    // After a plus sign only digits may follow; the parser below takes a minus sign of its own.
    if (text.empty() || (plus && text.starts_with('-'))) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end must be checked as well:
    // "12a" yields 12 without an error, yet is refused because the "a" is left over.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void QAConsole::LoadLevel() {
    const std::optional<int> level = ParseLevel(levelInputField->GetText());
    if (!level) return;
    // Sets the closed state outright instead of toggling, so the panel ends up closed whatever its
    // state was before.
    isOpened = false;
    if (content) content->GetObject().SetActive(false);
    _progressController->ToLevel(*level);
}

void QAConsole::AddCoins() {
    // Near the top of the range the sum stops at the largest value instead of overflowing, which
    // for a signed integer would be undefined behaviour.
    _resourcesController->SetCoins(engine::SaturatingAdd(_resourcesController->Coins(), coinAmount));
}

void QAConsole::ClearCoins() {
    _resourcesController->SetCoins(0);
}

void QAConsole::ToggleFPSCounter() {
    // FPSCounter is the member object here, not the component class of the same name.
    FPSCounter->SetActive(!FPSCounter->IsActiveSelf());
}

void QAConsole::WinLevel() {
    if (_sceneCheatsHelper) _sceneCheatsHelper->WinUI();
}

void QAConsole::LoseLevel() {
    if (_sceneCheatsHelper) _sceneCheatsHelper->LoseUI();
}

void QAConsole::ToggleMenuUI() {
    // The label names what the next press will do. At the first press showUI goes from true to
    // false, the contents flip, and the button then reads "Show UI".
    const bool old = showUI;
    showUI = !old;
    toggleMenuUIText->SetText(old ? "Show UI" : "Hide UI");
    // A copy, so that a content which registers or leaves while it toggles cannot upset the walk.
    const std::vector<engine::Ref<IQAHideableContent>> contents = HideableContents();
    for (const engine::Ref<IQAHideableContent>& hideable : contents) {
        if (hideable) hideable->ToggleContent();
    }
}

// Returned by reference, so that registering and unregistering change the shared list itself.
std::vector<engine::Ref<IQAHideableContent>>& QAConsole::HideableContents() {
    return engine::LaunchState<HideableList>().contents;
}

// Duplicates are not filtered: a content registered twice is flipped twice by one press and ends
// where it began. Each registration therefore needs its own unregistration.
void QAConsole::RegisterContent(engine::Ref<IQAHideableContent> content) {
    HideableContents().push_back(content);
}

void QAConsole::UnregisterContent(engine::Ref<IQAHideableContent> content) {
    std::vector<engine::Ref<IQAHideableContent>>& contents = HideableContents();
    // Compared by lifetime, which still tells the content apart while it is being destroyed.
    const auto found = std::ranges::find_if(contents, [&](const engine::Ref<IQAHideableContent>& entry) {
        return entry.GetLifetime() == content.GetLifetime();
    });
    // A content that is not in the list changes nothing. Erasing keeps the order of the others.
    if (found != contents.end()) contents.erase(found);
}

}  // namespace Varnel::DeveloperUtilities
