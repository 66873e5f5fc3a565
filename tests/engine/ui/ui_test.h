/*
 * Fixture for UI tests that builds a canvas from JSON fragments and hands back typed components by
 * object name. A test first spawns a canvas, then finds components and sends pointer events at
 * screen positions. Each pointer helper runs frames after posting, so its effects can be checked
 * on return.
 */
#pragma once

#include <string>

#include "engine/input/pointer_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "support/engine_test.h"

/// An engine on a screen of 540 × 960 pixels, where a canvas of 1080 × 1920 units has half a pixel per unit.
class UiTest : public EngineTest {
protected:
    UiTest() { SetScreen(540, 960); }

    void SetScreen(int width, int height) { engine::App().screen = engine::Screen::OfWindow(width, height); }

    /// An overlay canvas with these children, laid out.
    engine::Ref<engine::Object> SpawnCanvas(const std::string& children, const std::string& canvas = "{}") {
        const engine::Ref<engine::Object> root = Spawn(R"({"name": "Canvas", "components": {"RectTransform": {},
            "Canvas": )" + canvas + R"(}, "children": [)" +
                                                       children + "]}");
        // Laid out here, so a test can read sizes and positions without running a frame first.
        engine::UiLayout::Refresh();
        return root;
    }

    template <class T>
    engine::Ref<T> Find(const std::string& name) {
        const engine::Ref<engine::Object> object = engine::FindObject(name);
        return object ? object->GetComponent<T>() : engine::Ref<T>();
    }

    void Post(engine::PointerInput::Phase phase, engine::Vec2 position) {
        engine::PointerInput::Post(phase, position);
        RunFrames();
    }
    void Tap(engine::Vec2 position) {
        // Both events are posted before any frame runs; two calls of Post would run frames between
        // them.
        engine::PointerInput::Post(engine::PointerInput::Phase::Down, position);
        engine::PointerInput::Post(engine::PointerInput::Phase::Up, position);
        RunFrames();
    }
};
