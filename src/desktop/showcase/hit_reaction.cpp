/*
 * Turns collisions with projectiles into effects and a running count. OnCollisionEnter filters the
 * contacts and hands a point to React, which starts the effects and sets `flashLeft`; OnUpdate
 * then counts that down to fade the flash. The effects are optional, so each is checked before
 * use.
 */
#include "desktop/showcase/hit_reaction.h"

#include <fmt/format.h>

#include "desktop/showcase/projectile.h"
#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace showcase {

CONTENT_TYPE(HitReaction);

void HitReaction::Fields(engine::FieldList& fields) {
    fields.Optional("sparks", sparks);
    fields.Optional("player", player);
    fields.Optional("clip", clip);
    fields.Optional("flash", flash);
    fields.Optional("flashSeconds", flashSeconds, engine::AtLeast(0.01f));
    fields.Optional("counter", counter);
    fields.Optional("format", format);
}

void HitReaction::OnEnable() {
    if (flash) flash->SetEnabled(false);
    ShowCount();
}

void HitReaction::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || !collision.collider->GetComponent<Projectile>()) return;
    // A collision may carry no contact points; the object's own position then stands in.
    React(collision.contacts.empty() ? GetTransform().Position() : collision.contacts.front().point);
}

void HitReaction::React(engine::Vec3 point) {
    ++hits;
    ShowCount();
    if (sparks) {
        sparks->GetTransform().SetPosition(point);
        sparks->Play();
    }
    if (player && !clip.empty()) player->Play(clip);
    if (flash) {
        flash->SetEnabled(true);
        // A hit during a fade starts it again at full length.
        flashLeft = flashSeconds;
    }
}

void HitReaction::OnUpdate() {
    if (!flash || flashLeft <= 0) return;
    flashLeft -= engine::Clock::Delta();
    engine::Material& material = flash->OwnMaterial();
    engine::Color color = material.GetColor();
    // With 0.1 of 0.25 seconds left, alpha is 0.4. The clamp keeps it at 0 when the last step
    // overshoots.
    color.a = engine::Clamp01(flashLeft / flashSeconds);
    material.SetColor(color);
    if (flashLeft <= 0) flash->SetEnabled(false);
}

void HitReaction::ShowCount() {
    // The format comes from content, so it is parsed at run time, and fmt throws if it is
    // malformed.
    if (counter) counter->SetText(fmt::format(fmt::runtime(format), hits));
}

}  // namespace showcase
