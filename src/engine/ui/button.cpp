/*
 * Turns a delivered pointer click into a sound and then an `OnClick` event, or into nothing while
 * uninteractable.
 */
#include "engine/ui/button.h"

#include "engine/audio/sound_source.h"
#include "engine/content/content_types.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (const Ref<SoundSource> click = GetComponent<SoundSource>()) click->Play();
    OnClick.Raise();
}

CONTENT_TYPE(Button);

}  // namespace engine
