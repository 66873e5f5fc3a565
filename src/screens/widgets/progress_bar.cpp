/*
 * Writes the caption at once and lets the bar's fill run to its new amount over the set duration.
 */
#include "screens/widgets/progress_bar.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"

namespace Varnel::UI {

void ProgressBar::Fields(engine::FieldList& fields) {
    fields.Required("bar", bar);
    fields.Required("text", text);
    fields.Optional("format", format);
    fields.Optional("fillDuration", fillDuration, engine::AtLeast(0));
}

void ProgressBar::SetProgress(float progress) {
    FillTo(progress);
    text->SetText(engine::Format(format, progress * 100));
}

// The casts keep the division from dropping the fraction: 1 of 4 runs the fill to 0.25. `count` is
// the divisor, so it must not be 0.
void ProgressBar::SetProgress(int current, int count) {
    FillTo(static_cast<float>(current) / static_cast<float>(count));
    text->SetText(engine::Format(format, current, count));
}

void ProgressBar::ResetProgress() {
    SetProgress(0.f);
}

void ProgressBar::FillTo(float amount) {
    // The tween's functions hold this reference, so the image must outlive the run.
    engine::Image& image = *bar;
    engine::Tween::To<float>([&image] { return image.FillAmount(); },
                             [&image](float fill) { image.SetFillAmount(fill); }, amount, fillDuration, image);
}

CONTENT_TYPE(ProgressBar);

}  // namespace Varnel::UI
