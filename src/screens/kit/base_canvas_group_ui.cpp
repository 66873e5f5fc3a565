#include "screens/kit/base_canvas_group_ui.h"

#include "engine/content/fields.h"

namespace Varnel::UI {

void BaseCanvasGroupUI::Fields(engine::FieldList& fields) {
    BaseUIBehaviour::Fields(fields);
    fields.Optional("canvasGroup", canvasGroup);
    fields.Optional("fadeTime", fadeTime, engine::AtLeast(0));
}

void BaseCanvasGroupUI::OnValidate() {
    canvasGroup = RequireComponent<engine::CanvasGroup>();
}

void BaseCanvasGroupUI::Init() {
    if (hideOnInit) HideInstant();
    canvasGroup->SetAlpha(0);
}

void BaseCanvasGroupUI::Show() {
    KillFade();
    BaseUIBehaviour::Show();
    fade = Fade(0, 1);
}

void BaseCanvasGroupUI::Hide() {
    // A fade-out under way goes on: starting it again from full alpha would keep a screen whose close button is
    // tapped quickly on screen for as long as the taps come.
    if (!open && fade.IsActive()) return;
    open = false;
    KillFade();
    fade = Fade(1, 0).OnComplete([self = engine::Ref(this)] {
        if (self) self->BaseUIBehaviour::Hide();
    });
}

void BaseCanvasGroupUI::HideInstant() {
    KillFade();
    BaseUIBehaviour::HideInstant();
}

engine::Tween BaseCanvasGroupUI::Fade(float from, float to) {
    const engine::Ref<engine::CanvasGroup> group = canvasGroup;
    return engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, to,
                             fadeTime, *group)
        .From(from)
        .SetIgnorePauseAll();
}

void BaseCanvasGroupUI::KillFade() {
    fade.Kill();
    fade = {};
}

CONTENT_TYPE(BaseCanvasGroupUI);

}  // namespace Varnel::UI
