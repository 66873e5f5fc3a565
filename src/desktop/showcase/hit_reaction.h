#pragma once

#include <string>

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace showcase {

/// Shows each bullet that strikes its object: a burst of sparks where it struck, a clip (a swell, say), a glowing
/// shell that fades out, and the count of hits on a text. A bullet is anything with a `Projectile`.
class HitReaction final : public engine::Component, public engine::ContactHandler {
public:
    void Fields(engine::FieldList& fields) override;

    int Hits() const { return hits; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void React(engine::Vec3 point);
    void ShowCount();

    engine::Ref<engine::ParticleSystem> sparks;  ///< Moved to the point struck, then played.
    engine::Ref<engine::ClipPlayer> player;
    std::string clip;                         ///< The clip that `player` plays at each hit.
    engine::Ref<engine::MeshRenderer> flash;  ///< Shown at each hit, its material's alpha fading from 1 to 0.
    float flashSeconds = 0.25f;
    engine::Ref<engine::Text> counter;
    std::string format = "Hits: {}";  ///< {} stands for the number of hits.

    int hits = 0;
    float flashLeft = 0;  ///< Seconds.
};

}  // namespace showcase
