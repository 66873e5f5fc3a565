#pragma once

#include <cstddef>

#include "engine/core/lifetime.h"

namespace engine {

class Object;

/// Acts on many tweens at once: all of them, or those of one target. Tweens that a sequence holds go with their
/// sequence and are not counted or found by their own targets here.
class Tweens {
public:
    /// Pauses the tweens that exist now, except those set to ignore it; tweens made later run.
    static void PauseAll();
    /// Resumes every tween, except those set to ignore it.
    static void ResumeAll();
    /// With `complete`, each first jumps to its end and calls back.
    static void KillAll(bool complete = false);
    static void CompleteAll();

    static void Pause(Lifetime target);
    static void Resume(Lifetime target);
    static void Kill(Lifetime target, bool complete = false);
    static void Complete(Lifetime target);
    /// Kills, without completing, the tweens whose target is the object, one of its components, or one of those
    /// beneath it: for an object that goes back to a pool.
    static void KillTweensOf(const Object& root);

    /// Tweens that have neither completed nor been killed, paused ones included.
    static size_t ActiveCount();
};

}  // namespace engine
