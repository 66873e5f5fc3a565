#pragma once

#include <vector>

#include "screens/tutorial/tutorial_item.h"

class InputSystem;

namespace Varnel::UI {

/// Holds one hint for each level and plays the hint of a level when asked. The first touch of the screen that the
/// pointer input reports afterwards stops it. All hints start hidden.
class TutorialController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Plays the hint of a level, from 1 up. A level without a hint, and a number below 1, do nothing.
    void ShowTutorial(int levelNumber);
    /// Stops the hint that was asked to play last, or the first one before any was.
    void HideTutorial();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// The hints of level 1, 2 and so on; a level may have none.
    std::vector<engine::Ref<TutorialItem>> _tutorialItems;
    engine::Ref<InputSystem> _inputSystem;
    int _currentTutorialNumber = 0;  ///< The index of the hint asked to play last.
};

}  // namespace Varnel::UI
