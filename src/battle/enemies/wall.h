#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class EnemyProgressController;
class MenuUI;

/// What the player defends: enemies wear its health down, the battle HUD shows it as a bar, a number and floating
/// damage numbers, and when it reaches zero the level has failed.
class Wall final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Every hit that leaves the health at or below 0 raises `OnLevelFailed`, also one on a wall already down. The
    /// position is not used.
    void TakeDamage(int damage, engine::Vec3 position);
    /// Back to full health. The lose screen's revive calls it, from the wall's first frame until it is destroyed.
    void Revive();
    /// Below 1000 the plain number; above, thousands with at most one decimal and a "k": 1500 is "1.5k".
    static std::string FormatNumber(float number);
    /// The model shrinks a little and springs back.
    void PlayDamageAnimation();

    float WallHealth() const { return currentWallHealth; }

    engine::Event<> OnLevelFailed;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowHealth();

    float wallHealth = 1000;  ///< The most health it has.
    engine::Ref<engine::Transform> wallDamagebleModel;
    /// The battle's level runner, for designers who wire the wall beside it; nothing reads it.
    engine::Ref<EnemyProgressController> enemyProgressController;
    engine::Ref<MenuUI> menuUI;
    float currentWallHealth = 0;
    engine::Vec3 damagebleModelDefaultScale{1};
    engine::Tween punch;
};
