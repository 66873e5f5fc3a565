#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "helpers/routines/coroutine_options.h"

namespace Varnel::Helpers {

/// Front ends that fade a UI graphic's colour from the one it has at the call, also for a link of a chain that
/// starts later. Each has a started form and a chain form, as the interpolations have.
class CoroutineColors : public CoroutineOptions {
public:
    static Item ChangeColor(engine::Component& host, float time, engine::Graphic& graphic, engine::Color to,
                            engine::Action onEnd = {}, SettingsPtr settings = {});
    static ChainItem ChangeColor(engine::Component& host, bool chainHead, float time, engine::Graphic& graphic,
                                 engine::Color to, engine::Action onEnd = {}, SettingsPtr settings = {});

    /// To the colour at the call with alpha `to`.
    static Item ChangeAlpha(engine::Component& host, float time, engine::Graphic& graphic, float to,
                            engine::Action onEnd = {}, SettingsPtr settings = {});
    static ChainItem ChangeAlpha(engine::Component& host, bool chainHead, float time, engine::Graphic& graphic,
                                 float to, engine::Action onEnd = {}, SettingsPtr settings = {});

    /// The body behind them, not yet started, which reads the graphic's colour when it is made.
    static engine::Routine ChangeColor(engine::Ref<engine::Graphic> graphic, engine::Color to, float time,
                                       engine::Action onEnd = {}, SettingsPtr settings = {});
};

}  // namespace Varnel::Helpers
