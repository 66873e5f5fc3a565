#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Varnel::DeveloperUtilities {

/// An on/off button of the performance tester: green while its feature is on, red while it is off.
class PerfomanceTesterButton final : public engine::Component {
public:
    static constexpr engine::Color OnColor{0, 1, 0, 1};
    static constexpr engine::Color OffColor{1, 0, 0, 1};

    /// `predicate` reads whether the feature is on, `execute` switches it. The colour shows what `predicate` reads now.
    void Init(std::string buttonText, std::function<bool()> predicate, std::function<void(bool)> execute);
    /// Switches the feature to the opposite of what `predicate` reads.
    void OnButtonClicked();
    void ChangeColor(bool enabled);

private:
    void FindParts();

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
    std::function<bool()> predicate;
    std::function<void(bool)> execute;
};

}  // namespace Varnel::DeveloperUtilities
