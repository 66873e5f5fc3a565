/*
 * Builds a stack of stripes at creation and covers the screen by driving their fill amount to 1,
 * or uncovers it by driving it to 0. The loading text fades to the same target over the same time,
 * and one wait of that length decides when the callback runs. Starting another animation stops the
 * earlier wait, and with it that callback.
 */
#include "app/scenes/faders/fader_wave_animation.h"

#include "app/scenes/faders/curtain_tweens.h"
#include "engine/content/fields.h"
#include "engine/scene/instantiate.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderWaveAnimation);

void FaderWaveAnimation::Fields(engine::FieldList& fields) {
    fields.Required("wavePrefabs", wavePrefabs);
    fields.Required("waveParrent", waveParrent);
    fields.Optional("animationTime", animationTime, engine::AtLeast(0));
    fields.Optional("waveCount", waveCount);
    fields.Required("loadingText", loadingText);
}

void FaderWaveAnimation::OnCreate() {
    Generate();
}

void FaderWaveAnimation::Generate() {
    parts.clear();
    // Without stripes the animations still fade the text, wait their full time and call back.
    if (waveCount <= 0 || wavePrefabs.empty()) return;
    size_t prefab = 0;
    // Comparing as floats rounds a fractional count up: 2.5 lets k be 0, 1 and 2, which makes
    // three stripes.
    for (int k = 0; static_cast<float>(k) < waveCount; ++k) {
        const engine::Ref<engine::Image> part =
            engine::Instantiate(wavePrefabs[prefab], {.parent = waveParrent->GetTransform()});
        // The fill amount that the animations change takes effect on an image of the filled type,
        // so the type is set here whatever the template has.
        part->SetType(engine::ImageType::Filled);
        part->SetFillMethod(engine::FillMethod::Horizontal);
        // The side follows the template's index, not the stripe's: two templates alternate right
        // and left, while a single one makes every stripe fill from the right.
        part->SetFillOrigin(prefab % 2 == 0 ? engine::FillOrigin::Right : engine::FillOrigin::Left);
        parts.push_back(part);
        prefab = (prefab + 1) % wavePrefabs.size();
    }
}

void FaderWaveAnimation::Show(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Fill(1, std::move(callback)));
}

void FaderWaveAnimation::Hide(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Fill(0, std::move(callback)));
}

engine::Routine FaderWaveAnimation::Fill(float target, engine::Action callback) {
    for (const engine::Ref<engine::Image>& part : parts) {
        FillTo(*part, target, animationTime).SetEase(engine::Ease::Linear);
    }
    FadeTo(*loadingText, target, animationTime);
    // The stripes' tweens run by themselves; this wait equals their length and stands in for their
    // completion.
    co_await engine::Seconds(animationTime);
    if (callback) callback();
}

void FaderWaveAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    StopAllRoutines();
    SetAll(1);
}

void FaderWaveAnimation::HideImmediately() {
    StopAllRoutines();
    SetAll(0);
}

void FaderWaveAnimation::SetAll(float amount) {
    for (const engine::Ref<engine::Image>& part : parts) part->SetFillAmount(amount);
    loadingText->SetAlpha(amount);
}

}  // namespace Varnel::SceneFader
