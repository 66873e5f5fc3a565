#pragma once

#include "engine/scene/container.h"

namespace Installers {

/// Belongs to the boot scene: binds the boot loader, which the container then starts.
class BootInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Installers
