#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

/// The previous and next buttons beneath the planet. The map scene listens while it lives.
class LevelControllerUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    void NextLevel();
    void PreviousLevel();

    engine::Event<> OnNextLevel;
    engine::Event<> OnPreviousLevel;

private:
    void OnStart() override;

    engine::Ref<engine::Button> nextLevel;
    engine::Ref<engine::Button> previousLevel;
};
