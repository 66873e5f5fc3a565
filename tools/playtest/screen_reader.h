#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace playtest {

/// What a player can see and touch on the screen right now.
class ScreenReader {
public:
    /// The texts being drawn, in drawing order.
    static std::vector<std::string> VisibleTexts();
    /// The names of the controls that a tap at their centre would reach.
    static std::vector<std::string> TappableNames();

    /// The active object of that name that a tap would reach, or else the first active one with that name; empty when
    /// there is none.
    static engine::Ref<engine::Object> FindByName(const std::string& name);
    /// Whether a tap at the object's centre reaches it and nothing else takes the touch.
    static bool CanTap(const engine::Object& object);
    /// The name of what a tap at the object's centre would reach instead, or "nothing".
    static std::string WhatTakesTheTouch(const engine::Object& object);

    /// A line for messages: the scene, the texts and the controls.
    static std::string Describe();
};

}  // namespace playtest
