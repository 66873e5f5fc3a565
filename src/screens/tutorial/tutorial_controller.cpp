/*
 * Turns a level number into a place in a list of hints, plays that hint and stops it on a touch.
 * Showing and hiding share the index of the last hint asked for. Touches are listened to only
 * while the component is enabled.
 */
#include "screens/tutorial/tutorial_controller.h"

#include "app/input/input_system.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"

namespace Varnel::UI {

void TutorialController::Fields(engine::FieldList& fields) {
    fields.Optional("_tutorialItems", _tutorialItems);
}

void TutorialController::Inject(engine::Container& container) {
    _inputSystem = container.Resolve<InputSystem>();
}

void TutorialController::OnEnable() {
    _inputSystem->OnTouch.Subscribe(this, &TutorialController::HideTutorial);
}

void TutorialController::OnDisable() {
    // The pointer input may have gone first when everything is torn down.
    if (_inputSystem) _inputSystem->OnTouch.Unsubscribe(this);
}

void TutorialController::OnStart() {
    for (const engine::Ref<TutorialItem>& item : _tutorialItems) {
        if (item) item->Stop();
    }
}

void TutorialController::ShowTutorial(int levelNumber) {
    if (levelNumber < 1) return;
    // With three hints, level 3 gives index 2 and plays, while level 4 gives 3 and returns before
    // the stored index changes.
    const int index = levelNumber - 1;
    if (index >= static_cast<int>(_tutorialItems.size())) return;
    _currentTutorialNumber = index;
    if (const engine::Ref<TutorialItem>& item = _tutorialItems[static_cast<size_t>(index)]) item->Play();
}

void TutorialController::HideTutorial() {
    // The stored index starts at 0, which would be out of range in an empty list.
    if (_tutorialItems.empty()) return;
    if (const engine::Ref<TutorialItem>& item = _tutorialItems[static_cast<size_t>(_currentTutorialNumber)]) {
        item->Stop();
    }
}

CONTENT_TYPE(TutorialController);

}  // namespace Varnel::UI
