#pragma once

#include "engine/scene/container.h"

namespace Installers {

/// Belongs to the battle scene: binds the gameplay state machine and the loader that puts it into play.
class GameplayInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

private:
    static void SetupGameplayStateMachine(engine::Container& container);
};

}  // namespace Installers
