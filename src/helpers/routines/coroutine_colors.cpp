/*
 * Fades a UI graphic by building an interpolation body and wrapping it in a started handle or a
 * chain link. An alpha fade is a colour fade whose target is the current colour with another
 * alpha.
 */
#include "helpers/routines/coroutine_colors.h"

#include "helpers/routines/coroutine_template.h"

namespace Varnel::Helpers {
namespace {

// Changes its own copy, not the graphic: (1, 0.5, 0, 1) with alpha 0.25 gives (1, 0.5, 0, 0.25).
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

engine::Routine CoroutineColors::ChangeColor(engine::Ref<engine::Graphic> graphic, engine::Color to, float time,
                                             engine::Action onEnd, SettingsPtr settings) {
    // Writes all four channels at each step, so a colour set by other code during an alpha fade is
    // overwritten too.
    auto step = [graphic](engine::Color color) { graphic->SetColor(color); };
    return CoroutineTemplate::Base(time, graphic->GetColor(), to, std::move(step), std::move(onEnd),
                                   std::move(settings));
}

CoroutineColors::Item CoroutineColors::ChangeColor(engine::Component& host, float time, engine::Graphic& graphic,
                                                   engine::Color to, engine::Action onEnd, SettingsPtr settings) {
    return CoroutineItem::Create(
        host, ChangeColor(engine::Ref<engine::Graphic>(graphic), to, time, std::move(onEnd), std::move(settings)));
}

CoroutineColors::ChainItem CoroutineColors::ChangeColor(engine::Component& host, bool chainHead, float time,
                                                        engine::Graphic& graphic, engine::Color to,
                                                        engine::Action onEnd, SettingsPtr settings) {
    // The start colour is read while the body is built, before the link exists, whatever
    // `chainHead` says.
    return CoroutineChainItem::Create(
        host, ChangeColor(engine::Ref<engine::Graphic>(graphic), to, time, std::move(onEnd), std::move(settings)),
        chainHead);
}

CoroutineColors::Item CoroutineColors::ChangeAlpha(engine::Component& host, float time, engine::Graphic& graphic,
                                                   float to, engine::Action onEnd, SettingsPtr settings) {
    // Start and target take red, green and blue from the same colour, so only alpha changes.
    return ChangeColor(host, time, graphic, WithAlpha(graphic.GetColor(), to), std::move(onEnd), std::move(settings));
}

CoroutineColors::ChainItem CoroutineColors::ChangeAlpha(engine::Component& host, bool chainHead, float time,
                                                        engine::Graphic& graphic, float to, engine::Action onEnd,
                                                        SettingsPtr settings) {
    return ChangeColor(host, chainHead, time, graphic, WithAlpha(graphic.GetColor(), to), std::move(onEnd),
                       std::move(settings));
}

}  // namespace Varnel::Helpers
