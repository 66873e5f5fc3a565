/*
 * Switches an icon between three sprites and pulses its opacity and scale while it is the active
 * one. Each change of state first or last passes through the same stop step, which ends both
 * tweens and restores the resting look, so states may follow in any order or repeat. The two
 * tweens share duration and ease and so keep in step.
 */
#include "screens/widgets/level_in_progress_bar_ui.h"

#include "engine/content/fields.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::UI {

void LevelInProgressBarUI::Fields(engine::FieldList& fields) {
    fields.Required("icon", icon);
    fields.Required("activeSprite", activeSprite);
    fields.Required("inactiveSprite", inactiveSprite);
    fields.Required("completedSprite", completedSprite);
    fields.Optional("pulseDuration", pulseDuration, engine::AtLeast(0));
    fields.Optional("minPulseAlpha", minPulseAlpha, engine::Between(0, 1));
    fields.Optional("maxPulseAlpha", maxPulseAlpha, engine::Between(0, 1));
    fields.Optional("minPulseScale", minPulseScale);
    fields.Optional("maxPulseScale", maxPulseScale);
    fields.Optional("pulseEase", pulseEase);
}

void LevelInProgressBarUI::OnCreate() {
    // Recorded before any pulse alters the scale, as this is the value that stopping a pulse
    // restores.
    startScale = icon->GetTransform().LocalScale();
}

void LevelInProgressBarUI::SetInactive() {
    PulseStop();
    icon->SetSprite(inactiveSprite);
}

void LevelInProgressBarUI::SetCompleted() {
    PulseStop();
    icon->SetSprite(completedSprite);
}

void LevelInProgressBarUI::SetActive() {
    icon->SetSprite(activeSprite);
    PulseStart();
}

void LevelInProgressBarUI::PulseStart() {
    // Ends a running pair before its handles are overwritten, so that setting the active state
    // twice doesn't leave two pulses on one icon.
    PulseStop();
    // The tween starts from the present opacity, so this sets its upper end. With limits 1 and 0.4
    // and a duration of 0.5, the icon fades to 0.4 and is back at 1 after a second.
    SetIconAlpha(maxPulseAlpha);
    engine::Image& image = *icon;
    pulseTween =
        engine::Tween::To<float>([&image] { return image.Alpha(); }, [&image](float alpha) { image.SetAlpha(alpha); },
                                 minPulseAlpha, pulseDuration, image)
            .SetEase(pulseEase)
            .SetLoops(engine::EndlessLoops, engine::LoopType::Yoyo);
    engine::Transform& transform = icon->GetTransform();
    // Scale starts at its minimum while opacity starts at its maximum, so the two run opposite
    // ways. The limits are absolute and not multiplied by the recorded scale.
    transform.SetLocalScale(engine::Vec3(minPulseScale));
    scaleTween = engine::Tween::Scale(transform, maxPulseScale, pulseDuration)
                     .SetEase(pulseEase)
                     .SetLoops(engine::EndlessLoops, engine::LoopType::Yoyo);
}

void LevelInProgressBarUI::PulseStop() {
    // Each tween is killed before its value is reset, or its next step would overwrite the reset.
    pulseTween.Kill();
    SetIconAlpha(1);
    scaleTween.Kill();
    icon->GetTransform().SetLocalScale(startScale);
}

void LevelInProgressBarUI::SetIconAlpha(float value) {
    icon->SetColor(::Extensions::WithAlpha(icon->GetColor(), value));
}

float LevelInProgressBarUI::GetIconAlpha() const {
    return icon->Alpha();
}

CONTENT_TYPE(LevelInProgressBarUI);

}  // namespace Varnel::UI
