#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace showcase {

/// Shows one of several objects at a time, such as the lighting of day and of dusk, and moves on to the next at each
/// click of a button, naming the one shown on a text.
class ObjectSwitch final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the next object, after the last the first.
    void Next();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(size_t index);

    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Object>> choices;  ///< The first is shown at first.
    engine::Ref<engine::Text> label;
    std::string format = "{}";  ///< {} stands for the shown object's name.

    size_t shown = 0;
};

}  // namespace showcase
