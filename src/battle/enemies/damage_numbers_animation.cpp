#include "battle/enemies/damage_numbers_animation.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

CONTENT_TYPE(DamageNumbersAnimation);

namespace {

engine::Tween Fade(engine::CanvasGroup& group, float to, float duration) {
    return engine::Tween::To<float>([&group] { return group.Alpha(); },
                                    [&group](float alpha) { group.SetAlpha(alpha); }, to, duration, group);
}

/// How far the wall's number rises on the HUD.
constexpr float HudRise = 35;

}  // namespace

void DamageNumbersAnimation::Fields(engine::FieldList& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("insectTransform", insectTransform);
    fields.Required("damageText", damageText);
    fields.Required("canvasTransform", canvasTransform);
    fields.Optional("animationDuration", animationDuration, engine::AtLeast(0));
    fields.Optional("textHeight", textHeight);
    fields.Optional("canvasScale", canvasScale);
}

void DamageNumbersAnimation::OnCreate() {
    sq = engine::Tween::Sequence(*this);
    defaultPosition = canvasTransform->LocalPosition();
    // Only a number under a canvas's layout is placed by it; a world canvas's root is not.
    const engine::Ref<engine::Transform> parent = canvasTransform->Parent();
    if (parent && parent->GetObject().GetComponent<engine::RectTransform>()) {
        canvasRect = canvasTransform->GetObject().GetComponent<engine::RectTransform>();
    }
    if (canvasRect) defaultAnchoredY = canvasRect->AnchoredPosition().y;
}

engine::Tween DamageNumbersAnimation::Rise(float worldY) {
    if (!canvasRect) return engine::Tween::MoveY(*canvasTransform, worldY, animationDuration);
    // The layout puts a UI object at its anchored position every frame, so on the HUD the number rises by its anchored
    // position, above the copy's place.
    engine::RectTransform& rect = *canvasRect;
    return engine::Tween::To<float>([&rect] { return rect.AnchoredPosition().y; },
                                    [&rect](float y) {
                                        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                                    },
                                    defaultAnchoredY + HudRise, animationDuration, *this);
}

void DamageNumbersAnimation::BeginAnimation(float damage) {
    sq.Kill();
    // A copy that comes back from the pool starts where it started the first time, not where the last number ended.
    canvasTransform->SetLocalPosition(defaultPosition);
    if (canvasRect) canvasRect->SetAnchoredPosition({canvasRect->AnchoredPosition().x, defaultAnchoredY});
    canvasTransform->SetPosition(canvasTransform->Position() - engine::Vec3(0, 1, 0));
    canvasTransform->SetLocalScale(0);
    damageText->SetText(fmt::format("-{}", engine::ToInt(damage)));
}

void DamageNumbersAnimation::StartAnimation(float damage) {
    BeginAnimation(damage);
    const engine::Vec3 top = canvasTransform->Position() + engine::Vec3(0, textHeight + 1, 0);
    sq = engine::Tween::Sequence(*this);
    sq.Append(engine::Tween::Move(*canvasTransform, top, animationDuration).SetEase(engine::Ease::OutQuint))
        .Join(engine::Tween::Scale(*canvasTransform, canvasScale, animationDuration).SetEase(engine::Ease::OutQuint))
        .Join(Fade(*canvasGroup, 1, animationDuration).SetEase(engine::Ease::OutQuint))
        .Append(engine::Tween::Scale(*canvasTransform, canvasScale + 0.1f, animationDuration * 0.1f))
        .Append(engine::Tween::Scale(*canvasTransform, canvasScale, animationDuration * 0.1f))
        .Append(Fade(*canvasGroup, 0, animationDuration));
}

void DamageNumbersAnimation::StartAnimationUI(float damage, engine::Vec3 position) {
    BeginAnimation(damage);
    sq = engine::Tween::Sequence(*this);
    sq.Append(Rise(position.y + HudRise).SetEase(engine::Ease::OutQuint))
        .Join(engine::Tween::Scale(*canvasTransform, 1, animationDuration).SetEase(engine::Ease::OutQuint))
        .Join(Fade(*canvasGroup, 1, animationDuration * 0.8f).SetEase(engine::Ease::OutQuint))
        .Append(Fade(*canvasGroup, 0, animationDuration * 0.2f))
        .OnComplete([this] { GetObject().Destroy(); });
}
