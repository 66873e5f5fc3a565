#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

struct ScreenCase {
    int width, height;
    float match;
    bool expand;
    Rect corner;     ///< The box anchored at the upper right, in screen pixels.
    Rect stretched;  ///< The panel stretched with margins.
};

TEST_F(LayoutTest, AnchorsPivotsAndOffsetsFollowTheScaledCanvas) {
    const ScreenCase cases[] = {
        // 1080 units across 540 pixels: half a pixel per unit.
        {540, 960, 0, false, {540 - 10 - 100, 960 - 15 - 50, 100, 50}, {20, 40, 540 - 20 - 30, 960 - 40 - 50}},
        // The same canvas on a taller phone, matched by width, keeps its pixels per unit.
        {1080, 2400, 0, false, {1080 - 20 - 200, 2400 - 30 - 100, 200, 100}, {40, 80, 1080 - 40 - 60, 2400 - 80 - 100}},
        // Matched by height, 2400 pixels hold 1920 units.
        {1080,
         2400,
         1,
         false,
         {1080 - 25 - 250, 2400 - 37.5f - 125, 250, 125},
         {50, 100, 1080 - 50 - 75, 2400 - 100 - 125}},
        // Expanding takes the smaller scale: by the width on the tall phone, and by the height on a wide window.
        {1080, 2400, 1, true, {1080 - 20 - 200, 2400 - 30 - 100, 200, 100}, {40, 80, 1080 - 40 - 60, 2400 - 80 - 100}},
        {1920, 960, 0, true, {1920 - 10 - 100, 960 - 15 - 50, 100, 50}, {20, 40, 1920 - 20 - 30, 960 - 40 - 50}},
    };
    for (const ScreenCase& screen : cases) {
        SCOPED_TRACE(
            fmt::format("{}x{} matching {}, expanding {}", screen.width, screen.height, screen.match, screen.expand));
        SetScreen(screen.width, screen.height);
        const Ref<Object> canvas =
            SpawnCanvas(R"(
            {"name": "Corner", "components": {"RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                "pivot": [1, 1], "anchoredPosition": [-20, -30], "sizeDelta": [200, 100]}}},
            {"name": "Panel", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                "anchoredPosition": [-10, -10], "sizeDelta": [-100, -180]}}})",
                        fmt::format(R"({{"matchWidthOrHeight": {}, "expand": {}}})", screen.match, screen.expand));
        const Ref<RectTransform> corner = Find<RectTransform>("Corner");
        const Ref<RectTransform> panel = Find<RectTransform>("Panel");
        EXPECT_EQ(corner->ScreenRect(), screen.corner);
        EXPECT_EQ(panel->ScreenRect(), screen.stretched);
        EXPECT_THAT(corner->WorldCorners()[2], IsNear(Vec3(screen.corner.Max(), 0)));
        EXPECT_EQ(panel->OffsetMin(), Vec2(40, 80));
        EXPECT_EQ(panel->OffsetMax(), Vec2(-60, -100));
        canvas->Destroy();
        RunFrames();
    }
}

TEST_F(LayoutTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    SpawnCanvas(R"({"name": "Bar", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0, 0], "sizeDelta": [0, 100]}}})");
    const Ref<RectTransform> bar = Find<RectTransform>("Bar");
    bar->SetOffsetMin({100, 0});
    bar->SetOffsetMax({-50, 200});
    UiLayout::Refresh();
    EXPECT_EQ(bar->ScreenRect(), (Rect{50, 0, 540 - 50 - 25, 100}));
}

TEST_F(LayoutTest, AVerticalGroupSharesItsHeightAmongChildrenItControls) {
    SpawnCanvas(R"({"name": "Column", "components": {"RectTransform": {"sizeDelta": [400, 1000]},
        "VerticalLayoutGroup": {"padding": {"top": 20, "bottom": 20, "left": 10, "right": 30}, "spacing": 10,
            "controlChildWidth": true, "controlChildHeight": true, "childForceExpandWidth": true,
            "childForceExpandHeight": true}},
        "children": [
            {"name": "A", "components": {"RectTransform": {}}},
            {"name": "Hidden", "active": false, "components": {"RectTransform": {}}},
            {"name": "B", "components": {"RectTransform": {}, "LayoutElement": {"preferredSize": [-1, 300]}}},
            {"name": "Free", "components": {"RectTransform": {"sizeDelta": [5, 5]},
                "LayoutElement": {"ignoreLayout": true}}}]})");
    // The column is 400 × 1000 units at the centre, 200 × 500 pixels from (170, 230).
    // Inside the padding: 360 × 960 units; B asks for 300, A for its 100, and the 550 units left over are shared.
    EXPECT_EQ(Find<RectTransform>("A")->ScreenRect(), (Rect{175, 730 - 10 - 187.5f, 180, 187.5f}));
    EXPECT_EQ(Find<RectTransform>("B")->ScreenRect(), (Rect{175, 240, 180, 287.5f}));
    EXPECT_EQ(Find<RectTransform>("Free")->ScreenRect(), (Rect{268.75f, 478.75f, 2.5f, 2.5f}));
}

TEST_F(LayoutTest, AHorizontalGroupAlignsItsChildrenAndAGridFillsRows) {
    SpawnCanvas(R"(
        {"name": "Row", "components": {"RectTransform": {"sizeDelta": [1000, 200]},
            "HorizontalLayoutGroup": {"spacing": 20, "childAlignment": "MiddleCenter"}},
         "children": [{"name": "L", "components": {"RectTransform": {"sizeDelta": [100, 50]}}},
                      {"name": "R", "components": {"RectTransform": {"sizeDelta": [200, 100]}}}]},
        {"name": "Grid", "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
            "sizeDelta": [500, 1000]}, "GridLayoutGroup": {"cellSize": [200, 100], "spacing": [20, 10]}},
         "children": [{"name": "G0", "components": {"RectTransform": {}}},
                      {"name": "G1", "components": {"RectTransform": {}}},
                      {"name": "G2", "components": {"RectTransform": {}}}]})");
    // 320 units of children in a row of 1000 leave 340 on each side; the row starts at 40 units from the left.
    EXPECT_EQ(Find<RectTransform>("L")->ScreenRect(), (Rect{(40 + 340) / 2.f, 480 - 12.5f, 50, 25}));
    EXPECT_EQ(Find<RectTransform>("R")->ScreenRect(), (Rect{(40 + 340 + 120) / 2.f, 480 - 25, 100, 50}));
    // Two cells fit across 500 units, so the third starts the second row.
    EXPECT_EQ(Find<RectTransform>("G1")->ScreenRect(), (Rect{110, 910, 100, 50}));
    EXPECT_EQ(Find<RectTransform>("G2")->ScreenRect(), (Rect{0, 855, 100, 50}));
}

}  // namespace
}  // namespace engine
