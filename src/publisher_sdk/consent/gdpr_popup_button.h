#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/button.h"

namespace CorvaskSpace {

/// One button of the consent window: it accepts, opens one of the two links, or closes the window until it is asked
/// for again. It works on the window above it.
class GdprPopupButton final : public engine::Component {
public:
    enum class Action { Accept, OpenLink, Close };

    void Fields(engine::FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Press();

    Action action = Action::Accept;
    std::string url;  ///< For a link: a key of the texts, or an address.
    engine::Ref<engine::Button> button;
};

}  // namespace CorvaskSpace
