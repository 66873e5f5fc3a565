#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "helpers/routines/coroutine_options.h"

namespace Varnel::Helpers {

/// Front ends that interpolate a value and hand it to a callback once a frame. Each runs the driver on the host, and
/// comes in two forms: one that starts at once, so that the first value has been delivered when it returns, and one
/// that makes a link of a chain, started only when `chainHead` is true (the first link); later links are put behind
/// it with `Then`. The factor follows the curve of `settings` and is not clamped.
class CoroutineLerps : public CoroutineOptions {
public:
    /// Hands on the factor itself. `action` may be empty.
    static Item LerpCoroutine(engine::Component& host, float time, std::function<void(float)> action,
                              engine::Action onEnd = {}, SettingsPtr settings = {});
    static ChainItem LerpCoroutine(engine::Component& host, bool chainHead, float time,
                                   std::function<void(float)> action, engine::Action onEnd = {},
                                   SettingsPtr settings = {});

    static Item LerpCoroutine(engine::Component& host, float time, float from, float to,
                              std::function<void(float)> action, engine::Action onEnd = {}, SettingsPtr settings = {});
    static ChainItem LerpCoroutine(engine::Component& host, bool chainHead, float time, float from, float to,
                                   std::function<void(float)> action, engine::Action onEnd = {},
                                   SettingsPtr settings = {});

    /// Channel by channel.
    static Item LerpCoroutine(engine::Component& host, float time, engine::Color from, engine::Color to,
                              std::function<void(engine::Color)> action, engine::Action onEnd = {},
                              SettingsPtr settings = {});
    static ChainItem LerpCoroutine(engine::Component& host, bool chainHead, float time, engine::Color from,
                                   engine::Color to, std::function<void(engine::Color)> action,
                                   engine::Action onEnd = {}, SettingsPtr settings = {});

    static Item LerpCoroutine(engine::Component& host, float time, engine::Vec2 from, engine::Vec2 to,
                              std::function<void(engine::Vec2)> action, engine::Action onEnd = {},
                              SettingsPtr settings = {});
    static ChainItem LerpCoroutine(engine::Component& host, bool chainHead, float time, engine::Vec2 from,
                                   engine::Vec2 to, std::function<void(engine::Vec2)> action, engine::Action onEnd = {},
                                   SettingsPtr settings = {});

    static Item LerpCoroutine(engine::Component& host, float time, engine::Vec3 from, engine::Vec3 to,
                              std::function<void(engine::Vec3)> action, engine::Action onEnd = {},
                              SettingsPtr settings = {});
    static ChainItem LerpCoroutine(engine::Component& host, bool chainHead, float time, engine::Vec3 from,
                                   engine::Vec3 to, std::function<void(engine::Vec3)> action, engine::Action onEnd = {},
                                   SettingsPtr settings = {});

    /// Normalised interpolation the short way round.
    static Item LerpCoroutine(engine::Component& host, float time, engine::Quat from, engine::Quat to,
                              std::function<void(engine::Quat)> action, engine::Action onEnd = {},
                              SettingsPtr settings = {});
    static ChainItem LerpCoroutine(engine::Component& host, bool chainHead, float time, engine::Quat from,
                                   engine::Quat to, std::function<void(engine::Quat)> action, engine::Action onEnd = {},
                                   SettingsPtr settings = {});
};

}  // namespace Varnel::Helpers
