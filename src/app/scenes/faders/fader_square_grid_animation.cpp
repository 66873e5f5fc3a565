/*
 * Builds a grid of squares from the screen size at creation, then fades it by walking the list of
 * squares over several frames. A derived class reorders that list before each animated fade, and
 * the walk follows the new order. Show, Hide and the immediate variants first stop a running walk,
 * so only one works on the squares at a time.
 */
#include "app/scenes/faders/fader_square_grid_animation.h"

#include <stdexcept>

#include "app/scenes/faders/curtain_tweens.h"
#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/scene/instantiate.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

void FaderSquareGridAnimation::Fields(engine::FieldList& fields) {
    fields.Required("horizontalPartPrefabs", horizontalPartPrefabs);
    fields.Required("verticalPartPrefab", verticalPartPrefab);
    fields.Required("partParrent", partParrent);
    fields.Optional("partsPerIterationCoef", partsPerIterationCoef, engine::AtLeast(0.1f));
    fields.Optional("partCountCoef", partCountCoef, engine::AtLeast(1));
    fields.Required("loadingText", loadingText);
}

// Row generation takes the template index modulo the number of templates, so the list must not be
// empty.
void FaderSquareGridAnimation::OnValidate() {
    if (horizontalPartPrefabs.empty()) throw std::invalid_argument("horizontalPartPrefabs needs a square template");
}

void FaderSquareGridAnimation::OnCreate() {
    Generate();
}

void FaderSquareGridAnimation::Generate() {
    parts.clear();
    const engine::Screen& screen = engine::App().screen;
    // A 1280 by 800 screen with a coefficient of 100 gives 12.8, rounded to 13 columns, and 8
    // rows. With a batch share of 0.5, that makes 4 squares a batch.
    const int columns = engine::RoundToInt(static_cast<float>(screen.width) / partCountCoef);
    const int rows = engine::RoundToInt(static_cast<float>(screen.height) / partCountCoef);
    partsPerIteration = engine::RoundToInt(partsPerIterationCoef * static_cast<float>(rows));
    // Leaves the list of squares empty; a fade then changes the loading text alone.
    if (rows <= 0 || horizontalPartPrefabs.empty()) return;
    const size_t prefabCount = horizontalPartPrefabs.size();
    for (int row = 0; row < rows; ++row) {
        const engine::Ref<engine::HorizontalLayoutGroup> line =
            engine::Instantiate(verticalPartPrefab, {.parent = partParrent});
        // Even rows begin with template 1 and odd rows with template 0. The modulo turns 1 into 0
        // when there is a single template.
        size_t prefab = (row % 2 == 0 ? 1 : 0) % prefabCount;
        for (int column = 0; column < columns; ++column) {
            parts.push_back(engine::Instantiate(horizontalPartPrefabs[prefab], {.parent = line->GetTransform()}));
            prefab = (prefab + 1) % prefabCount;
        }
    }
}

void FaderSquareGridAnimation::Show(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Fade(1, std::move(callback)));
}

void FaderSquareGridAnimation::Hide(engine::Action callback) {
    StopAllRoutines();
    StartRoutine(Fade(0, std::move(callback)));
}

engine::Routine FaderSquareGridAnimation::Fade(float alpha, engine::Action callback) {
    // Done once, before the loop, because the loop keeps its place by index across frames and
    // needs a settled order.
    OrderParts();
    FadeTo(*loadingText, alpha, 0.3f);
    for (size_t i = 0; i < parts.size(); ++i) {
        FadeTo(*parts[i], alpha, 0.1f);
        // With no batch size, only the first square waits for a frame of its own.
        const bool batchEnds = partsPerIteration > 0 ? i % static_cast<size_t>(partsPerIteration) == 0 : i == 0;
        // With a batch of 4, the waits follow squares 0, 4, 8 and so on: the first square goes
        // alone, then four start per frame.
        if (batchEnds) co_await engine::NextFrame();
    }
    if (callback) callback();
}

void FaderSquareGridAnimation::ShowImmediately() {
    Extensions::SetActive(*this);
    StopAllRoutines();
    FadeAllAtOnce(1);
}

void FaderSquareGridAnimation::HideImmediately() {
    // A routine left running would go on starting fades to its own target over the look set here.
    StopAllRoutines();
    FadeAllAtOnce(0);
}

void FaderSquareGridAnimation::FadeAllAtOnce(float alpha) {
    for (const engine::Ref<engine::Image>& part : parts) FadeTo(*part, alpha, 0);
    loadingText->SetAlpha(alpha);
}

}  // namespace Varnel::SceneFader
