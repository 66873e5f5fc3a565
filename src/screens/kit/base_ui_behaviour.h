#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Varnel::UI {

/// The contract of every kit screen: initialise once, show, hide (animated where the class animates) and hide at
/// once. This base shows and hides by switching its content object on and off.
///
/// Screens wire their buttons in `Init` to virtual handlers. A screen that overrides `OnStart` replaces the hook
/// that calls `Init`, and then `Init` does not run for it.
class BaseUIBehaviour : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    /// The check of the settings when content is read; nothing to check here.
    void OnValidate() override {}

    /// Runs once, before the screen's first frame: hides the screen at once when `hideOnInit` is set.
    virtual void Init();
    /// Switches the content on, then raises `OnShow`.
    virtual void Show();
    /// Ends in `HideInstant`; at once here.
    virtual void Hide();
    /// Switches the content off, then raises `OnHide`, also when it was off already.
    virtual void HideInstant();

    /// Whether the content is on: from `Show` until the screen has hidden, fade-outs included.
    bool IsShown() const { return content && content->IsActiveSelf(); }
    /// Whether it is shown and has not been asked to hide since: a screen that is fading out is closing, not open.
    bool IsOpen() const { return open && IsShown(); }

    engine::Event<> OnShow;
    engine::Event<> OnHide;

protected:
    void OnStart() override;

    bool hideOnInit = false;
    /// Set by `Show`, cleared by `Hide` and `HideInstant`.
    bool open = false;
    /// A child of the screen's object, so that the screen itself stays active while its content is off.
    engine::Ref<engine::Object> content;
};

}  // namespace Varnel::UI
