#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Varnel::DeveloperUtilities {

/// A tool behind the access gate: an overlay canvas that the panel switches on after access, holding the tool's
/// toggle button and the panel that the toggle opens and closes.
class BaseDeveloperTool : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    virtual void Show();
    virtual void Hide();
    /// Flips `IsOpened`; the panel, when there is one, is shown exactly while open.
    virtual void TogglePanel();

    bool IsOpened() const { return isOpened; }

protected:
    /// The tool's own set-up, run once before its first frame, after the toggle has been wired.
    virtual void InitInternal() = 0;

    engine::Ref<engine::Transform> content;  ///< The tool's panel; may be absent.
    engine::Ref<engine::Canvas> canvas;      ///< The whole overlay, toggle included.
    engine::Ref<engine::Button> toggleConsole;
    bool isOpened = false;

private:
    void OnStart() override;
};

}  // namespace Varnel::DeveloperUtilities
