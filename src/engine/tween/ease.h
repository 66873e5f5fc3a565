#pragma once

namespace engine {

/// How a tween's progress maps to its value. "In" eases start slowly, "Out" eases end slowly; back overshoots,
/// elastic springs and bounce bounces, at one end or both.
/// Each family comes in the order in, out, in-out, which `Evaluate` relies on.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};
// clang-format on

/// The eased value of a progress within 0..1. Every ease takes 0 to 0 and 1 to 1; back and elastic leave 0..1 between.
float Evaluate(Ease ease, float progress);

}  // namespace engine
