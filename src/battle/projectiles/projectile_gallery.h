#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class EnemyController;
class Projectile;

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine

namespace Pooling {
class IPoolService;
}

/// One button of the gallery: what it fires, from where, at what, and how many.
struct GalleryShot {
    engine::Ref<engine::Button> button;
    engine::Ref<Projectile> projectile;  ///< A template of any kind, the acid blob included.
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::ParticleSystem> flash;  ///< Played after each volley, as a barrel's muzzle effect.
    int volleys = 1;                            ///< Fired one after another for each tap.
    float interval = 0.1f;                      ///< Seconds between two volleys.
    int pellets = 1;                            ///< Projectiles of one volley, fanned about the up axis.
    float spread = 0;                           ///< Degrees from the middle of the fan to its edge.
    engine::Vec3 lift{0, 3, 0};  ///< Path kinds: the middle way-point's offset from halfway to the target.
    float damage = 10;

    void Fields(engine::FieldList& fields);
};

/// A scene for looking at the projectiles: each button fires one kind as its weapon would, at enemies that stand
/// still and do not run out of health.
class ProjectileGallery final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    engine::Routine Fire(GalleryShot shot);
    void FireVolley(const GalleryShot& shot);

    std::vector<GalleryShot> shots;
    std::vector<engine::Ref<EnemyController>> targets;
    float targetHealth = 100000;
    engine::Ref<Pooling::IPoolService> poolService;
};
