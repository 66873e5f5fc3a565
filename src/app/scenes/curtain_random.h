#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Varnel::SceneFader {

// Random picks from the game's stream, made the way the shared helpers make them, so that one seed gives one run.

/// Anywhere from `range.x` to `range.y`, both included.
inline float GetRandom(engine::Vec2 range) {
    return engine::Random().Range(range.x, range.y);
}

/// Shuffles in place, every order as likely as any other, and returns the list.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1;) {
        const auto k = static_cast<size_t>(engine::Random().Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
    return list;
}

}  // namespace Varnel::SceneFader
