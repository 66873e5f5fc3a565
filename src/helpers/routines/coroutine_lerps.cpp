/*
 * Runs an interpolation as a routine on a host component, for a bare factor, floats, colours,
 * vectors and quaternions. Every overload hands its arguments, in the order
 * `CoroutineTemplate::Base` takes them, to one of two helpers that build the body and wrap it in a
 * handle. The types of `from` and `to` decide which `Base` is called. `Started` returns a handle
 * that it starts at once, `Chained` a link that starts now or when the link before it has ended.
 */
#include "helpers/routines/coroutine_lerps.h"

#include "helpers/routines/coroutine_template.h"

namespace Varnel::Helpers {
namespace {

// Perfect forwarding keeps the callers' types for the choice of `Base`, and lets moved callbacks
// and settings through without a copy at this level.
template <class... Args>
std::shared_ptr<CoroutineItem> Started(engine::Component& host, Args&&... args) {
    return CoroutineItem::Create(host, CoroutineTemplate::Base(std::forward<Args>(args)...));
}

// The flag stays outside the pack because it concerns the link and not the body: the same
// arguments build the same body in both forms.
template <class... Args>
std::shared_ptr<CoroutineChainItem> Chained(engine::Component& host, bool chainHead, Args&&... args) {
    return CoroutineChainItem::Create(host, CoroutineTemplate::Base(std::forward<Args>(args)...), chainHead);
}

}  // namespace

CoroutineLerps::Item CoroutineLerps::LerpCoroutine(engine::Component& host, float time,
                                                   std::function<void(float)> action, engine::Action onEnd,
                                                   SettingsPtr settings) {
    // With no `from` and `to` there is nothing to blend, so the callback receives the factor and
    // can do its own mapping.
    return Started(host, time, std::move(action), std::move(onEnd), std::move(settings));
}

// The bool in second place is what selects the chain form, since a return type cannot tell
// overloads apart.
CoroutineLerps::ChainItem CoroutineLerps::LerpCoroutine(engine::Component& host, bool chainHead, float time,
                                                        std::function<void(float)> action, engine::Action onEnd,
                                                        SettingsPtr settings) {
    return Chained(host, chainHead, time, std::move(action), std::move(onEnd), std::move(settings));
}

// From 2 to 6, a factor of 0.5 hands on 4. A curve that overshoots to 1.25 hands on 7, because the
// factor is not clamped.
CoroutineLerps::Item CoroutineLerps::LerpCoroutine(engine::Component& host, float time, float from, float to,
                                                   std::function<void(float)> action, engine::Action onEnd,
                                                   SettingsPtr settings) {
    return Started(host, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::ChainItem CoroutineLerps::LerpCoroutine(engine::Component& host, bool chainHead, float time, float from,
                                                        float to, std::function<void(float)> action,
                                                        engine::Action onEnd, SettingsPtr settings) {
    // Both ends are fixed when the link is made, so a value that depends on an earlier link has to
    // be worked out in the callback.
    return Chained(host, chainHead, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::Item CoroutineLerps::LerpCoroutine(engine::Component& host, float time, engine::Color from,
                                                   engine::Color to, std::function<void(engine::Color)> action,
                                                   engine::Action onEnd, SettingsPtr settings) {
    // Alpha is blended like the other channels; to keep it steady, `from` and `to` need the same
    // alpha.
    return Started(host, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::ChainItem CoroutineLerps::LerpCoroutine(engine::Component& host, bool chainHead, float time,
                                                        engine::Color from, engine::Color to,
                                                        std::function<void(engine::Color)> action, engine::Action onEnd,
                                                        SettingsPtr settings) {
    return Chained(host, chainHead, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::Item CoroutineLerps::LerpCoroutine(engine::Component& host, float time, engine::Vec2 from,
                                                   engine::Vec2 to, std::function<void(engine::Vec2)> action,
                                                   engine::Action onEnd, SettingsPtr settings) {
    // No object is touched here: the callback has to apply the vector to whatever it is meant for.
    return Started(host, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::ChainItem CoroutineLerps::LerpCoroutine(engine::Component& host, bool chainHead, float time,
                                                        engine::Vec2 from, engine::Vec2 to,
                                                        std::function<void(engine::Vec2)> action, engine::Action onEnd,
                                                        SettingsPtr settings) {
    return Chained(host, chainHead, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::Item CoroutineLerps::LerpCoroutine(engine::Component& host, float time, engine::Vec3 from,
                                                   engine::Vec3 to, std::function<void(engine::Vec3)> action,
                                                   engine::Action onEnd, SettingsPtr settings) {
    return Started(host, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::ChainItem CoroutineLerps::LerpCoroutine(engine::Component& host, bool chainHead, float time,
                                                        engine::Vec3 from, engine::Vec3 to,
                                                        std::function<void(engine::Vec3)> action, engine::Action onEnd,
                                                        SettingsPtr settings) {
    return Chained(host, chainHead, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::Item CoroutineLerps::LerpCoroutine(engine::Component& host, float time, engine::Quat from,
                                                   engine::Quat to, std::function<void(engine::Quat)> action,
                                                   engine::Action onEnd, SettingsPtr settings) {
    // From 0 to 270 degrees about one axis this turns 90 degrees the other way. A turn the long
    // way round has to interpolate angles instead.
    return Started(host, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineLerps::ChainItem CoroutineLerps::LerpCoroutine(engine::Component& host, bool chainHead, float time,
                                                        engine::Quat from, engine::Quat to,
                                                        std::function<void(engine::Quat)> action, engine::Action onEnd,
                                                        SettingsPtr settings) {
    // Normalised blending does not turn at an even speed: over a wide angle it is fastest in the
    // middle, even with a straight curve.
    return Chained(host, chainHead, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

}  // namespace Varnel::Helpers
