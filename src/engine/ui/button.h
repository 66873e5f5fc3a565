#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Raises `OnClick` when it is pressed and released, if it is interactable at the moment of the click, after playing
/// the `SoundSource` beside it, if any.
class Button final : public Selectable, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;
};

}  // namespace engine
