#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace platform {

class PlaceholderAds;

/// The look of the placeholder's full-screen card: it shows what kind of card is on screen, counts down in whole
/// seconds, says when a reward is earned, and closes the card from its close button. Its canvas lies above every
/// other one and takes every touch. The placeholder makes it when it first shows a card, keeps it across scenes, and
/// leaves it inactive while no card is shown.
class PlaceholderAdCard final : public engine::Component {
public:
    /// The content file of its template.
    static constexpr const char* TemplatePath = "platform/placeholder_ad_card.json";

    void Fields(engine::FieldList& fields) override;

    /// The placeholder whose card it shows; it stops showing one once the placeholder is gone.
    void Attach(engine::Ref<PlaceholderAds> owner) { ads = owner; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Refresh();

    engine::Ref<engine::Text> kindLabel;
    engine::Ref<engine::Text> countdownLabel;
    engine::Ref<engine::Text> hintLabel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<PlaceholderAds> ads;
};

}  // namespace platform
