/*
 * Passes slider moves to a callback and writes the value into the header. Init must come first,
 * since it stores the callback and the texts that the later steps use.
 */
#include "services/developer_tools/perfomance_tester_slider.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(PerfomanceTesterSlider);

void PerfomanceTesterSlider::Fields(engine::FieldList& fields) {
    fields.Required("_header", _header);
    fields.Required("_slider", _slider);
}

void PerfomanceTesterSlider::Init(std::string headerText, std::string outputFormat, float initialValue,
                                  std::function<void(float)> execute) {
    _baseHeaderText = std::move(headerText);
    _outputFormat = std::move(outputFormat);
    _execute = std::move(execute);
    _slider->OnValueChanged.Subscribe(this, &PerfomanceTesterSlider::OnSliderValueChanged);
    // Updates the header alone: neither the slider's position nor the setting is touched here.
    UpdateValueText(initialValue);
}

void PerfomanceTesterSlider::OnSliderValueChanged(float value) {
    // The callback must not be empty, as calling an empty std::function throws.
    _execute(value);
    UpdateValueText(value);
}

void PerfomanceTesterSlider::UpdateValueText(float value) {
    // Built from the stored base text each time, so values do not pile up: "DPI: " with "{0:0.0}"
    // and 1 gives "DPI: 1.0".
    _header->SetText(_baseHeaderText + engine::Format(_outputFormat, value));
}

}  // namespace Varnel::DeveloperUtilities
