#pragma once

#include "battle/level/battle_enums.h"

/// Which enemy a spawn attempt asks for: a stage's type with a rolled tier.
class EnemyInfo {
public:
    ::EnemyType enemyType = ::EnemyType::Warrior;
    ::EnemyTier enemyTier = ::EnemyTier::TYPE_1;
};
