#pragma once

#include "engine/scene/container.h"

class EnemyTargetPointGenerator;

/// Belongs to the battle scene: binds the wall's slots, which every enemy that walks to the wall asks for.
class GameInstaller final : public engine::Installer {
public:
    void Fields(engine::FieldList& fields) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<EnemyTargetPointGenerator> enemyTargetPointGenerator;
};
