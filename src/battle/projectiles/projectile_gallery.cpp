/*
 * Fires projectiles without a weapon: a click starts `Fire`, which calls `FireVolley` once for
 * each volley, and that takes copies from the pool and readies them in the order the projectile
 * kinds need. Clicks do not wait for each other, so several `Fire` routines may overlap, each
 * working on its own copy of the shot.
 */
#include "battle/projectiles/projectile_gallery.h"

#include <array>

#include "battle/enemies/enemy_controller.h"
#include "battle/projectiles/acid_bullet.h"
#include "battle/projectiles/path_bullet.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "helpers/pooling/i_pool_service.h"

CONTENT_TYPE(ProjectileGallery);

void GalleryShot::Fields(engine::FieldList& fields) {
    fields.Required("button", button);
    fields.Required("projectile", projectile);
    fields.Required("muzzle", muzzle);
    fields.Required("target", target);
    fields.Optional("flash", flash);
    fields.Optional("volleys", volleys, engine::AtLeast(1));
    fields.Optional("interval", interval, engine::AtLeast(0.02f));
    fields.Optional("pellets", pellets, engine::AtLeast(1));
    fields.Optional("spread", spread, engine::Between(0, 90));
    fields.Optional("lift", lift);
    fields.Optional("damage", damage);
}

void ProjectileGallery::Fields(engine::FieldList& fields) {
    fields.Required("shots", shots);
    fields.Optional("targets", targets);
    fields.Optional("targetHealth", targetHealth, engine::AtLeast(1));
}

void ProjectileGallery::Inject(engine::Container& container) {
    poolService = container.Resolve<Pooling::IPoolService>();
}

void ProjectileGallery::OnEnable() {
    for (const GalleryShot& shot : shots) {
        // The shot is captured by copy and passed by value, so the routine does not depend on a
        // reference that could end while it waits.
        shot.button->OnClick.Subscribe(this, [this, shot] { StartRoutine(Fire(shot)); });
    }
}

void ProjectileGallery::OnDisable() {
    for (const GalleryShot& shot : shots) {
        if (shot.button) shot.button->OnClick.Unsubscribe(this);
    }
}

void ProjectileGallery::OnStart() {
    for (const engine::Ref<EnemyController>& enemy : targets) {
        enemy->Agent()->SetStopped(true);
        enemy->WeaponStats()->CurrentStats().at(StatType::Health) = targetHealth;
    }
}

engine::Routine ProjectileGallery::Fire(GalleryShot shot) {
    for (int volley = 0; volley < shot.volleys; ++volley) {
        FireVolley(shot);
        // The wait also follows the last volley: three volleys at 0.1 s leave at about 0, 0.1 and
        // 0.2 s, and the routine ends at 0.3 s.
        co_await engine::Seconds(shot.interval);
    }
}

void ProjectileGallery::FireVolley(const GalleryShot& shot) {
    const engine::Vec3 from = shot.muzzle->Position();
    const engine::Vec3 to = shot.target->Position();
    // The start is not listed, since the copy is spawned there. From (0, 1, 0) to (0, 1, 20) with
    // a lift of (0, 3, 0), the points are (0, 4, 10) and (0, 1, 20).
    const std::array<engine::Vec3, 2> path{(from + to) / 2.f + shot.lift, to};
    for (int pellet = 0; pellet < shot.pellets; ++pellet) {
        // A single pellet takes the middle, which also avoids a division by zero. Five pellets
        // with a spread of 10 get shares from 0 to 1 in steps of 0.25, and so turn by -10, -5, 0,
        // 5 and 10 degrees.
        const float share =
            shot.pellets == 1 ? 0.5f : static_cast<float>(pellet) / static_cast<float>(shot.pellets - 1);
        const engine::Vec3 direction = engine::AngleAxis((share * 2 - 1) * shot.spread, engine::Up) * (to - from);
        const engine::Ref<Projectile> projectile = poolService->Spawn(shot.projectile, from, engine::NoRotation);
        if (!projectile) continue;
        projectile->ResetRigidbody();
        projectile->SetFlyDirection(direction);
        projectile->damage = shot.damage;
        // Path kinds get the same points for each pellet, so the fan does not spread their
        // flights.
        if (auto* pathBullet = dynamic_cast<PathBullet*>(projectile.Get()))
            pathBullet->DoPath(path, engine::PathType::CatmullRom);
        // `AcidBullet` derives straight from `Projectile`, so the cast above does not find it.
        if (auto* blob = dynamic_cast<AcidBullet*>(projectile.Get())) blob->DoPath(path, engine::PathType::CatmullRom);
        projectile->Initialize();
    }
    if (shot.flash) shot.flash->Play();
}
