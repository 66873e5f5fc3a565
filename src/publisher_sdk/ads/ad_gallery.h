#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// The advertisement gallery's buttons, for trying the advertisements and the consent window by hand or from a
/// playtest: one asks the game's front for a rewarded advertisement, the other asks for the consent window, and a text
/// tells how each ended.
class AdGallery final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void AskForRewarded();

    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Button> consentButton;
    engine::Ref<engine::Text> outcome;  ///< How the last rewarded advertisement ended.
    engine::Ref<engine::Text> consent;  ///< Whether consent is stored.
    std::string placement = "rew_revive";
};
