/*
 * Runs the scale tweens that show and hide a badge object. Growing restarts from 0, whereas
 * shrinking begins at whatever scale the badge has when the earlier tweens are ended.
 */
#include "screens/shop/upgrade_badge.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace UpgradeBadge {
namespace {

/// Seconds that the badge takes to grow or shrink.
constexpr float PopSeconds = 1;

}  // namespace

void Stop(engine::Object& badge) {
    engine::Tweens::Kill(badge.GetTransform());
}

void PopIn(engine::Object& badge, engine::Action popped) {
    Stop(badge);
    badge.SetActive(true);
    engine::Tween grow = engine::Tween::Scale(badge.GetTransform(), 1, PopSeconds)
                             .From(0.f)
                             .SetEase(engine::Ease::InExpo)
                             .SetIgnorePauseAll();
    if (popped) grow.OnComplete(std::move(popped));
}

void PopOut(engine::Object& badge) {
    Stop(badge);
    if (!badge.IsActiveSelf()) return;
    // The completion callback runs after this function has returned, so it holds a `Ref` and tests
    // it in case the badge has been destroyed meanwhile.
    const engine::Ref<engine::Object> shown(&badge);
    engine::Tween::Scale(badge.GetTransform(), 0, PopSeconds)
        .SetEase(engine::Ease::InBack)
        .SetIgnorePauseAll()
        .OnComplete([shown] {
            if (shown) shown->SetActive(false);
        });
}

}  // namespace UpgradeBadge
