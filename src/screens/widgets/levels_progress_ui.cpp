/*
 * Builds a row of markers once, at start, and returns them all to inactive whenever the scene
 * loader reports a loaded level. Their places are worked out from the widths of the two templates,
 * so that the row is centred on this object. Showing and hiding switch the whole object and leave
 * the markers' states alone.
 */
#include "screens/widgets/levels_progress_ui.h"

#include "app/scenes/scene_loader.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"

namespace Varnel::UI {
namespace {

/// The width of a marker template's rectangle. A template is not laid out, and a marker is anchored to one point, so
/// its width is its size.
float WidthOf(const LevelInProgressBarUI& prefab) {
    return prefab.RequireComponent<engine::RectTransform>()->SizeDelta().x;
}

}  // namespace

void LevelsProgressUI::Fields(engine::FieldList& fields) {
    fields.Required("commonLevelPrefab", commonLevelPrefab);
    fields.Required("lastLevelPrefab", lastLevelPrefab);
    fields.Optional("levelsCount", levelsCount, engine::AtLeast(1));
}

void LevelsProgressUI::Inject(engine::Container& container) {
    _sceneLoader = container.Resolve<SceneLoader>();
}

void LevelsProgressUI::OnStart() {
    CreateLevels();
    // Ends with the row.
    _sceneLoader->OnLevelLoaded.Subscribe(this, [this] { Refresh(); });
}

void LevelsProgressUI::CreateLevels() {
    const float common = WidthOf(*commonLevelPrefab);
    const float total = common * static_cast<float>(levelsCount - 1) + WidthOf(*lastLevelPrefab);
    // The row is cut into equal slots and each marker sits in the middle of its own. With 5
    // levels, a common width of 100 and a last width of 150, the total is 550 and the step 110,
    // which puts the centres at -220, -110, 0, 110 and 220. A single level skips the loop and
    // lands at 0.
    const float step = total / static_cast<float>(levelsCount);
    for (int level = 0; level < levelsCount - 1; ++level) {
        AddLevel(commonLevelPrefab, (static_cast<float>(level) + 0.5f) * step - total / 2);
    }
    AddLevel(lastLevelPrefab, total / 2 - step / 2);
    Refresh();
}

void LevelsProgressUI::AddLevel(engine::Ref<LevelInProgressBarUI> prefab, float x) {
    const engine::Ref<LevelInProgressBarUI> level = engine::Instantiate(prefab, {.parent = GetTransform()});
    level->RequireComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0});
    level->GetTransform().SetLocalPosition({x, 0, 0});
    // Appending keeps the list in left-to-right order, which callers that step through it by index
    // rely on.
    levels.push_back(level);
}

void LevelsProgressUI::Refresh() {
    for (const engine::Ref<LevelInProgressBarUI>& level : levels) level->SetInactive();
    // A refresh also undoes an earlier Hide.
    GetObject().SetActive(true);
}

void LevelsProgressUI::Refresh(int /*sceneId*/) {
    Refresh();
}

void LevelsProgressUI::Show() {
    GetObject().SetActive(true);
}

void LevelsProgressUI::Hide() {
    GetObject().SetActive(false);
}

CONTENT_TYPE(LevelsProgressUI);

}  // namespace Varnel::UI
