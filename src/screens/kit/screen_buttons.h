#pragma once

#include "engine/ui/button.h"
#include "screens/kit/base_ui_behaviour.h"

namespace Varnel::UI {

/// Drives one screen from buttons placed beside it, for the kit's gallery and for trying a screen by hand.
class ScreenButtons final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<BaseUIBehaviour> screen;
    engine::Ref<engine::Button> showButton;
    engine::Ref<engine::Button> hideButton;
    engine::Ref<engine::Button> hideInstantButton;  ///< Optional.
};

}  // namespace Varnel::UI
