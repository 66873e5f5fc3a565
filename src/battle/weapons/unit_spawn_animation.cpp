#include "battle/weapons/unit_spawn_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_shake_source.h"
#include "engine/tween/tween.h"

CONTENT_TYPE(UnitSpawnAnimation);

namespace {

/// Seconds the capsule hangs before it starts to fall, whatever its fall lasts.
constexpr float FallDelay = 0.4f;
/// Seconds the unit takes from the open capsule to its post.
constexpr float WalkSeconds = 1;
/// Local height the landing beacon sinks to, in `PortSeconds` seconds.
constexpr float PortDepth = -2;
constexpr float PortSeconds = 2;

}  // namespace

void UnitSpawnAnimation::Fields(engine::FieldList& fields) {
    WeaponSpawnAnimation::Fields(fields);
    fields.Required("capsuleTarget", capsuleTarget);
    fields.Required("unitTarget", unitTarget);
    fields.Required("unitPortTarget", unitPortTarget);
    fields.Required("unitTransform", unitTransform);
    fields.Optional("capsuleDuration", capsuleDuration, engine::AtLeast(0));
    fields.Required("impulseSource", impulseSource);
    fields.Required("capsuleAnimation", capsuleAnimation);
    fields.Required("landingDust", landingDust);
    fields.Optional("landingFlames", landingFlames);
}

void UnitSpawnAnimation::OnStart() {
    StartAnimation();
}

void UnitSpawnAnimation::StartAnimation() {
    const float d = capsuleDuration;
    // The effects run on timers of their own beside the fall, so they keep their times whatever the fall does.
    engine::Tween::DelayedCall(
        0.4f * d, [this] { capsuleAnimation->Play("Capsule_Landing"); }, *this);
    engine::Tween::DelayedCall(
        0.4f * d,
        [this] {
            for (const auto& flame : landingFlames) flame->Play();
        },
        *this);
    engine::Tween::DelayedCall(
        0.8f * d,
        [this] {
            for (const auto& flame : landingFlames) flame->Stop();
        },
        *this);
    engine::Tween::DelayedCall(
        0.9f * d, [this] { Land(); }, *this)
        .SetRealTime();
    engine::Tween::DelayedCall(
        0.5f * d, [this] { engine::Tween::LocalMoveY(*unitPortTarget, PortDepth, PortSeconds); }, *this)
        .SetRealTime();

    engine::Tween::Sequence(*this)
        .SetDelay(FallDelay)
        .Append(engine::Tween::Move(GetTransform(), capsuleTarget->Position(), d).SetEase(engine::Ease::OutCubic))
        .AppendCallback([this] { OpenCapsule(); })
        .Append(engine::Tween::Move(*unitTransform, unitTarget->Position(), WalkSeconds))
        .OnComplete([this] { isSpawned = true; });
}

void UnitSpawnAnimation::Land() {
    impulseSource->GenerateImpulse();
    landingDust->Play();
}

void UnitSpawnAnimation::OpenCapsule() {
    unitTransform->GetObject().SetActive(true);
    capsuleAnimation->Play("Capsule_Open");
}
