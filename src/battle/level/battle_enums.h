#pragma once

// The values of these enumerations are stored in level files, in the game save and in the remote balance, so they
// must never change.

/// The player's weapon kinds. `None` means no weapon: a level that unlocks `None` unlocks nothing.
enum class Weapon { Pistol = 0, Shotgun = 1, Minigun = 2, Flamethrower = 3, Mortar = 4, None = 5 };

/// The keys of every stat table.
enum class StatType {
    Damage = 0,      ///< Damage of one hit: an enemy's on the wall, or a weapon's projectile.
    Health = 1,      ///< An enemy's hit points.
    Speed = 2,       ///< An enemy's navigation speed.
    ReloadTime = 3,  ///< Seconds a weapon needs to reload.
    ShootRate = 4,   ///< Seconds between two volleys of a weapon.
    Ammo = 5,        ///< Volleys per magazine.
    Multishot = 6,   ///< Projectiles fired per barrel in one volley.
};

enum class EnemyType { Warrior = 0, Explosive = 1, Boss = 2 };

/// Tiers within an enemy type, each with a template of its own. `None` is what a tier roll that found no share gives.
enum class EnemyTier { TYPE_1 = 0, TYPE_2 = 1, TYPE_3 = 2, TYPE_4 = 3, TYPE_5 = 4, TYPE_6 = 5, None = 6 };

/// Whom a stat modifier is meant for. Nothing depends on it.
enum class AffectedUnits { Both = 0, Player = 1, Enemies = 2 };
