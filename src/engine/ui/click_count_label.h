#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// Counts the clicks of a button on a text, for the kit's test scene and for checking a build by hand.
class ClickCountLabel final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Count();

    Ref<Button> button;
    Ref<Text> label;
    std::string format = "Clicked {}";  ///< {} stands for the number of clicks.
    int clicks = 0;
};

}  // namespace engine
