#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer_handlers.h"

namespace Varnel::UI {
class BaseSettingsUI;
}

namespace Varnel::DeveloperUtilities {

class DeveloperPanel;

/// The hidden spot on the settings screen: held for five seconds while the settings are open, it brings up the
/// access gate.
class DeveloperPanelEnabler final : public engine::Component,
                                    public engine::PointerDownHandler,
                                    public engine::PointerUpHandler {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// A press starts a new hold and ends the one before, so only the press still held can open the gate.
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    static constexpr float _timeToOpen = 5.0f;  ///< Seconds of game time the spot must be held.

    engine::Routine WaitAndShowDeveloperPanel();

    engine::Ref<Varnel::UI::BaseSettingsUI> _settingsUI;
    engine::Ref<DeveloperPanel> _developerPanel;
    engine::RoutineHandle _waitAndShowCoroutine;
};

}  // namespace Varnel::DeveloperUtilities
