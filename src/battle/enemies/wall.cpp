/*
 * Keeps the wall's health and mirrors each change to the battle HUD. A hit lowers the health,
 * updates the bar, floats the damage, punches the model and, at zero, raises the failure event. A
 * revive refills the health and redraws. Both the menu and the model may be absent, and the health
 * logic then runs without display or animation.
 */
#include "battle/enemies/wall.h"

#include <cmath>

#include "battle/hud/battle_ui.h"
#include "battle/hud/damage_number_ui.h"
#include "battle/hud/wall_health_ui.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/container.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/menu_ui.h"

CONTENT_TYPE(Wall);

void Wall::Fields(engine::FieldList& fields) {
    fields.Optional("wallHealth", wallHealth, engine::AtLeast(0));
    fields.Optional("wallDamagebleModel", wallDamagebleModel);
    fields.Optional("enemyProgressController", enemyProgressController);
}

void Wall::Inject(engine::Container& container) {
    // A scene without the menu bound still gets a working wall.
    if (container.IsBound<MenuUI>()) menuUI = container.Resolve<MenuUI>();
}

void Wall::OnStart() {
    currentWallHealth = wallHealth;
    if (wallDamagebleModel) damagebleModelDefaultScale = wallDamagebleModel->LocalScale();
    ShowHealth();
    if (menuUI && menuUI->LoseUI()) menuUI->LoseUI()->OnReviveActivate.Subscribe(this, &Wall::Revive);
}

void Wall::OnDestroy() {
    // Balances the subscription made in `OnStart`, so the lose screen doesn't keep a wall that is
    // gone.
    if (menuUI && menuUI->LoseUI()) menuUI->LoseUI()->OnReviveActivate.Unsubscribe(*this);
}

void Wall::TakeDamage(int damage, engine::Vec3 /*position*/) {
    currentWallHealth -= static_cast<float>(damage);
    const engine::Ref<WallHealthUI> display = menuUI ? menuUI->BattleUI()->WallHealthUI() : nullptr;
    if (display) {
        display->WallHealth()->SetFillAmount(currentWallHealth / wallHealth);
        display->DamageNumberUI()->SpawnDamageNumber(static_cast<float>(damage));
    }
    PlayDamageAnimation();
    if (currentWallHealth <= 0) {
        // Clamped before the event, so subscribers read 0, and before the text below: 30 health
        // less 50 damage shows 0, not -20.
        currentWallHealth = 0;
        OnLevelFailed.Raise();
    }
    if (display) display->WallHealthText()->SetText(FormatNumber(currentWallHealth));
}

void Wall::Revive() {
    currentWallHealth = wallHealth;
    ShowHealth();
}

void Wall::ShowHealth() {
    const engine::Ref<WallHealthUI> display = menuUI ? menuUI->BattleUI()->WallHealthUI() : nullptr;
    if (!display) return;
    display->WallHealth()->SetFillAmount(currentWallHealth / wallHealth);
    display->WallHealthText()->SetText(FormatNumber(currentWallHealth));
}

std::string Wall::FormatNumber(float number) {
    if (!(number >= 1000)) return engine::ToText(number);
    // 12340 becomes 12.34 and shows as "12.3k"; 2000 shows as "2k".
    return engine::ToText(number / 1000, "0.#") + "k";
}

void Wall::PlayDamageAnimation() {
    if (!wallDamagebleModel) return;
    punch.Kill();
    // A punch cut short leaves the model at an in-between scale; without this reset, quick hits
    // would build on it and the size would drift.
    wallDamagebleModel->SetLocalScale(damagebleModelDefaultScale);
    punch = engine::Tween::PunchScale(*wallDamagebleModel, engine::Vec3(-0.15f), 0.1f, 50, 0);
}
