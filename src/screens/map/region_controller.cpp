/*
 * Animates one region of the planet: its scale, a repeating pulse of the material's fresnel power,
 * and a mask that shows completion. The scale tweens are ended through their transform, the pulse
 * through its kept handle. Showing and hiding both end what ran before, so they can follow each
 * other in any order.
 */
#include "screens/map/region_controller.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

void RegionController::Fields(engine::FieldList& fields) {
    fields.Required("regionTranform", regionTranform);
    fields.Required("meshRenderer", meshRenderer);
    fields.Required("targetPlanetRotation", targetPlanetRotation);
    fields.Optional("levels", levels);
}

void RegionController::ShowRegionAnimation() {
    // A second pulse on top of the first could never be stopped, since only the latest is kept.
    regionPulse.Kill();
    // A scale tween still running from a hide would pull against the new one.
    engine::Tweens::Kill(*regionTranform);
    engine::Tween::Scale(*regionTranform, focusScale, 0.3f);

    engine::MeshRenderer& renderer = *meshRenderer;
    const auto getter = [&renderer] { return renderer.OwnMaterial().GetFloat(FresnelPower); };
    const auto setter = [&renderer](float power) { renderer.OwnMaterial().SetFloat(FresnelPower, power); };
    regionPulse = engine::Tween::Sequence(renderer);
    // One second to the pulse power and one second back, repeated without end until `Kill`.
    regionPulse
        .Append(engine::Tween::To<float>(getter, setter, pulseFresnelPower, 1, renderer).SetEase(engine::Ease::InCubic))
        .Append(
            engine::Tween::To<float>(getter, setter, defaultFresnelPower, 1, renderer).SetEase(engine::Ease::InCubic))
        .SetLoops(engine::EndlessLoops, engine::LoopType::Yoyo);
}

void RegionController::HideRegionAnimation() {
    engine::Tweens::Kill(*regionTranform);
    engine::Tween::Scale(*regionTranform, 1, 0.1f);
    regionPulse.Kill();
    // A killed pulse stops wherever it was, so the power is set back by hand.
    meshRenderer->OwnMaterial().SetFloat(FresnelPower, defaultFresnelPower);
}

void RegionController::SetRegionComplete(float percentage) {
    meshRenderer->OwnMaterial().SetFloat(RegionMask, percentage);
}

void RegionController::RegionCompleteAnimation(engine::Action OnAnimationComplete) {
    engine::MeshRenderer& renderer = *meshRenderer;
    const auto setter = [&renderer](float mask) { renderer.OwnMaterial().SetFloat(RegionMask, mask); };
    engine::Tween::Value(0.f, 1.f, 2, setter, renderer).OnComplete([this, OnAnimationComplete] {
        // The callback comes before the hide: if it turns the planet to this same region, the new
        // pulse starts only after the turn and so is not stopped here.
        if (OnAnimationComplete) OnAnimationComplete();
        HideRegionAnimation();
    });
}

CONTENT_TYPE(RegionController);
