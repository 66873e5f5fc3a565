/*
 * Reads a range from content, where a single value sets both ends and a pair sets each.
 */
#include "engine/particles/particle_ranges.h"

#include "engine/content/fields.h"

namespace engine {

void FloatRange::Read(const ContentValue& from) {
    if (from.IsNumber()) {
        min = max = from.AsFloat();
        return;
    }
    const std::vector<ContentValue> ends = from.Items();
    if (ends.size() != 2) from.Fail("expected a number or [min, max]");
    min = ends[0].AsFloat();
    max = ends[1].AsFloat();
    if (max < min) from.Fail("the maximum is below the minimum");
}

void ColorRange::Read(const ContentValue& from) {
    const std::vector<ContentValue> items = from.IsList() ? from.Items() : std::vector<ContentValue>();
    // A list of two may also be the start of a plain colour, so the first item decides: a number
    // there means the whole list is read as one colour.
    const bool twoColors = items.size() == 2 && !items[0].IsNumber();
    if (!twoColors) {
        ReadValue(from, min);
        max = min;
        return;
    }
    ReadValue(items[0], min);
    ReadValue(items[1], max);
}

}  // namespace engine
