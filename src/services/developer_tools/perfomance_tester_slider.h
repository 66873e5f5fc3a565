#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Varnel::DeveloperUtilities {

/// A slider of the performance tester, whose header names the setting and shows the value applied last.
class PerfomanceTesterSlider final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// `outputFormat` is a composite format for the value, such as "{0:0.0}".
    void Init(std::string headerText, std::string outputFormat, float initialValue, std::function<void(float)> execute);
    void OnSliderValueChanged(float value);
    void UpdateValueText(float value);

    engine::Ref<engine::Slider> Slider() const { return _slider; }

private:
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Slider> _slider;
    std::string _baseHeaderText;
    std::string _outputFormat;
    std::function<void(float)> _execute;
};

}  // namespace Varnel::DeveloperUtilities
