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

    engine::Event<> OnShow;
    engine::Event<> OnHide;

protected:
    void OnStart() override;

    bool hideOnInit = false;
    /// A child of the screen's object, so that the screen itself stays active while its content is off.
    engine::Ref<engine::Object> content;
};

}  // namespace Varnel::UI
