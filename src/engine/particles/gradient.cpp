/*
 * Finds a colour for a time by blending the two keys around it, and reads the keys from content in
 * rising order.
 */
#include "engine/particles/gradient.h"

#include "engine/content/fields.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    // Written as a negation so that a NaN time ends here too. Past both checks the time lies
    // between two keys, so `next[-1]` and `*next` exist.
    if (!(time > keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next[-1];
    return Lerp(from.color, next->color, (time - from.time) / (next->time - from.time));
}

void Gradient::Read(const ContentValue& from) {
    keys.clear();
    for (const ContentValue& item : from.Items()) {
        const std::vector<ContentValue> parts = item.Items();
        if (parts.size() != 2) item.Fail("expected [time, colour]");
        Key key{parts[0].AsFloat()};
        ReadValue(parts[1], key.color);
        // Equal times are refused too, as Evaluate divides by the gap between neighbours.
        if (!keys.empty() && key.time <= keys.back().time) item.Fail("keys must be in order of time");
        keys.push_back(key);
    }
}

}  // namespace engine
