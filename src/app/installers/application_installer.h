#pragma once

#include "engine/scene/container.h"

class CoinsAnimator;
class InputSystem;
class MenuUI;
class PauseController;
class SwipeSystem;

namespace Varnel::SceneFader {
class SceneFaderController;
}

namespace Varnel::Perfomance {
class AdaptivePerformanceController;
}

namespace Varnel::DeveloperUtilities {
class DeveloperPanel;
class PerfomanceTester;
class QAConsole;
}  // namespace Varnel::DeveloperUtilities

namespace Installers {

/// Binds the services that last the whole run, on the application object that every scene's container falls back on.
class ApplicationInstaller final : public engine::Installer {
public:
    void Fields(engine::FieldList& fields) override;
    void InstallBindings(engine::Container& container) override;
    /// Kept for services that may one day be bound by hand; nothing calls it.
    void InstallService() {}

private:
    // Objects of the application object, each bound from its instance.
    engine::Ref<MenuUI> _menuUI;
    engine::Ref<InputSystem> _inputSystem;
    engine::Ref<SwipeSystem> _swipeSystem;
    engine::Ref<Varnel::SceneFader::SceneFaderController> sceneFaderController;
    engine::Ref<Varnel::DeveloperUtilities::DeveloperPanel> _developerPanel;
    engine::Ref<CoinsAnimator> _coinsAnimator;
    engine::Ref<Varnel::DeveloperUtilities::PerfomanceTester> _perfomanceTester;
    engine::Ref<Varnel::DeveloperUtilities::QAConsole> _qaConsole;
    engine::Ref<Varnel::Perfomance::AdaptivePerformanceController> _adaptivePerformanceController;
    engine::Ref<PauseController> pauseController;
};

}  // namespace Installers
