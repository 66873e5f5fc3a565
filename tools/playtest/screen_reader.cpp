/*
 * Reads the running scene for the commands and for failure messages. Whether something can be
 * tapped is left to the engine's event system, so names listed here follow the same test as
 * `CanTap`. Nothing is cached: each call searches the scene again.
 */
#include "playtest/screen_reader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_drawing.h"

namespace playtest {

std::vector<std::string> ScreenReader::VisibleTexts() {
    std::vector<std::string> texts;
    for (const engine::Ref<engine::Text>& text : engine::UiDrawing::VisibleTexts())
        texts.push_back(text->DisplayedText());
    return texts;
}

std::vector<std::string> ScreenReader::TappableNames() {
    std::vector<std::string> names;
    for (const engine::Ref<engine::Selectable>& control : engine::FindComponents<engine::Selectable>()) {
        const engine::Object& object = control->GetObject();
        // Names are not made unique, so two controls that share one are both listed.
        if (control->IsActiveAndEnabled() && CanTap(object)) names.push_back(object.Name());
    }
    return names;
}

engine::Ref<engine::Object> ScreenReader::FindByName(const std::string& name) {
    engine::Ref<engine::Object> first;
    for (const engine::Ref<engine::RectTransform>& rect : engine::FindComponents<engine::RectTransform>()) {
        engine::Object& object = rect->GetObject();
        if (object.Name() != name) continue;
        // A reachable object wins at once, wherever it comes in the search. If the first "Close"
        // is covered and the second is not, the second is returned.
        if (CanTap(object)) return object;
        // Kept as a fallback, so that a caller can tell a covered object from one that does not
        // exist.
        if (!first) first = object;
    }
    return first;
}

bool ScreenReader::CanTap(const engine::Object& object) {
    return engine::EventSystem::CanTap(object);
}

std::string ScreenReader::WhatTakesTheTouch(const engine::Object& object) {
    // Asks what lies at the object's centre, and gives its full path, since names may repeat.
    const engine::Ref<engine::Object> taker =
        engine::EventSystem::TapTargetAt(engine::EventSystem::ScreenCenter(object));
    return taker ? fmt::format("\"{}\"", taker->Path()) : "nothing";
}

std::string ScreenReader::Describe() {
    return fmt::format("scene \"{}\", texts [{}], tappable [{}]", engine::Scenes::CurrentName(),
                       fmt::join(VisibleTexts(), " | "), fmt::join(TappableNames(), ", "));
}

}  // namespace playtest
