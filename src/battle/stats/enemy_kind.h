#pragma once

#include "battle/level/battle_enums.h"

/// What an enemy's stats need to know of the enemy: its type and tier, which select its remote balance row. The
/// enemy's hub component, `EnemyController`, is one.
class EnemyKind {
public:
    virtual ::EnemyType EnemyType() const = 0;
    virtual ::EnemyTier EnemyTier() const = 0;

protected:
    ~EnemyKind() = default;
};
