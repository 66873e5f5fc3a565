/*
 * Builds canvases from JSON, lets UiDrawing turn them into vertices, indices and batches, and
 * checks those lists instead of rendered pixels. Overlay canvases come out as one list in screen
 * pixels, where 540 × 960 pixels show two units per pixel, while world canvases come out one by
 * one in scene coordinates. Tests that go through several cases destroy the canvas and run a frame
 * after each, since BuildOverlay takes in whatever canvases are still there.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_drawing.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_textures.h"

namespace engine {
namespace {

class DrawingTest : public UiTest {
protected:
    // Registers the sprites before any test body names them. The panel slices the square with a
    // border of 16, which gives the sliced tests their corner size.
    DrawingTest() {
        Content::AddFile("ui/test_square.svg",
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
                            <rect width="64" height="64" fill="#fff"/></svg>)");
        Content::AddFile("ui/test_panel.json", R"({"type": "Sprite", "svg": "ui/test_square.svg", "border": 16})");
    }

    // Both arguments are pasted in as raw JSON objects, so they must be valid by themselves; "{}"
    // leaves a component at its defaults. The doubled braces are how fmt writes a literal one.
    static std::string ImageJson(const std::string& name, const std::string& image, const std::string& rect = "{}") {
        return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {}, "Image": {}}}}})", name, rect,
                           image);
    }

    // Adds up the triangles, each half the absolute cross product of two edges, so the winding
    // does not matter. Overlapping triangles count twice, which makes a fill that covers a spot
    // two times come out too large.
    static float Area(const UiDrawList& list, const UiBatch& batch) {
        float area = 0;
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            const Vec2 a = list.vertices[list.indices[i]].position;
            const Vec2 b = list.vertices[list.indices[i + 1]].position;
            const Vec2 c = list.vertices[list.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

TEST_F(DrawingTest, ConsecutiveGraphicsOfOneTextureShareABatch) {
    struct Case {
        std::string children;
        size_t batches;
    };
    const std::string plain = ImageJson("A", "{}");
    const std::string sprite = ImageJson("S", R"({"sprite": "ui/test_square.svg"})");
    const std::string label = R"({"name": "T", "components": {"RectTransform": {}, "Text": {"text": "Hi"}}})";
    // Only neighbours can share a batch, because graphics must keep their drawing order: the plain
    // image after the two labels cannot join the one before them, which makes three.
    const Case cases[] = {
        {plain + "," + plain + "," + plain, 1},
        {plain + "," + label + "," + label + "," + plain, 3},
        {sprite + "," + sprite + "," + plain, 2},
        // A mask clips what lies beneath it, which needs a batch of its own.
        {plain + R"(, {"name": "M", "components": {"RectTransform": {}, "RectMask": {}}, "children": [)" + plain + "]}",
         2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.children);
        const Ref<Object> canvas = SpawnCanvas(test.children);
        EXPECT_EQ(UiDrawing::BuildOverlay().batches.size(), test.batches);
        // The object goes at the end of the frame, so a frame has to pass or the next case would
        // count these batches too.
        canvas->Destroy();
        RunFrames();
    }
}

TEST_F(DrawingTest, FillsCoverTheirShareOfTheRectangle) {
    // 200 × 200 units are 100 × 100 pixels. A radial fill sweeps its share of a full turn.
    struct Case {
        std::string image;
        float area;
    };
    // For the radial fills, share of turn and share of area agree because the sweeps end on an
    // axis or a diagonal of the square: 0.625 is 225 degrees, two and a half quadrants of 2500
    // pixels. Other angles would need their area worked out.
    const Case cases[] = {
        {R"({"type": "Filled", "fillAmount": 0.3})", 3000},
        {R"({"type": "Filled", "fillMethod": "Vertical", "fillOrigin": "Top", "fillAmount": 0.5})", 5000},
        {R"({"type": "Filled", "fillMethod": "Radial", "fillOrigin": "Top", "fillAmount": 0.25})", 2500},
        {R"({"type": "Filled", "fillMethod": "Radial", "fillAmount": 0.625, "fillClockwise": false})", 6250},
        {R"({"type": "Filled", "fillMethod": "Radial", "fillAmount": 1})", 10000},
        {R"({"type": "Filled", "fillAmount": 0})", 0},
        {R"({"type": "Sliced", "sprite": "ui/test_panel.json"})", 10000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.image);
        const Ref<Object> canvas = SpawnCanvas(ImageJson("Fill", test.image, R"({"sizeDelta": 200})"));
        const UiDrawList& list = UiDrawing::BuildOverlay();
        float area = 0;
        // Sums over all batches, so the empty fill passes whether it yields no batch or one
        // without area.
        for (const UiBatch& batch : list.batches) area += Area(list, batch);
        EXPECT_NEAR(area, test.area, 1);
        canvas->Destroy();
        RunFrames();
    }
}

TEST_F(DrawingTest, ASlicedImageKeepsItsBordersAndTextIsRasterisedAtItsDrawnSize) {
    SpawnCanvas(ImageJson("Panel", R"({"type": "Sliced", "sprite": "ui/test_panel.json"})", R"({"sizeDelta": 400})") +
                R"(, {"name": "T", "components": {"RectTransform": {}, "Text": {"text": "M", "fontSize": 100}}})");
    const UiDrawList& list = UiDrawing::BuildOverlay();
    ASSERT_EQ(list.batches.size(), 2u);
    // Slicing cuts the image into three by three cells, each a quad of two triangles with six
    // indices.
    EXPECT_EQ(list.batches[0].indexCount, 9u * 6);
    // The corner cell is 16 units, 8 pixels, wide on the screen.
    EXPECT_FLOAT_EQ(list.vertices[1].position.x - list.vertices[0].position.x, 8);
    // Measures the first glyph of the last batch, which is the text because it is the last child.
    // The first and third index of a quad are opposite corners, so their y differs by its height.
    const auto glyphHeight = [](const UiDrawList& drawn) {
        const UiBatch& text = drawn.batches.back();
        return drawn.vertices[drawn.indices[text.firstIndex + 2]].position.y -
               drawn.vertices[drawn.indices[text.firstIndex]].position.y;
    };
    const float small = glyphHeight(list);
    // Twice the pixels in both directions doubles the pixels per unit, so the same font size must
    // come out about twice as tall.
    SetScreen(1080, 1920);
    const float large = glyphHeight(UiDrawing::BuildOverlay());
    EXPECT_NEAR(large, small * 2, 2);
    EXPECT_GT(UiTextures::Count(), 2u);
}

TEST_F(DrawingTest, ATruncatedTextDrawsOnlyTheLinesThatFit) {
    // Each letter is a quad of six indices and line breaks draw nothing. Two lines of size 100 fit
    // into the height of 250 and a third does not, so truncating leaves A and B.
    for (const auto& [overflow, glyphs] : {std::pair("Overflow", 3u), std::pair("Truncate", 2u)}) {
        SCOPED_TRACE(overflow);
        const Ref<Object> canvas = SpawnCanvas(fmt::format(R"({{"name": "T", "components": {{"RectTransform": {{
            "sizeDelta": [400, 250]}}, "Text": {{"text": "A\nB\nC", "fontSize": 100, "overflow": "{}"}}}}}})",
                                                           overflow));
        EXPECT_EQ(UiDrawing::BuildOverlay().indices.size(), glyphs * 6);
        canvas->Destroy();
        RunFrames();
    }
}

TEST_F(DrawingTest, AWorldCanvasIsAQuadInTheSceneAtItsOwnSize) {
    Spawn(R"({"name": "Sign", "position": [10, 2, 5], "scale": 0.01,
        "components": {"RectTransform": {"sizeDelta": [200, 100]}, "Canvas": {"mode": "World"}},
        "children": [{"name": "Back", "components": {"RectTransform": {"anchorMin": [0.5, 0], "anchorMax": [1, 1],
            "sizeDelta": 0}, "Image": {}}}]})");
    EXPECT_TRUE(UiDrawing::BuildOverlay().batches.empty());
    const std::vector<WorldCanvasGeometry>& canvases = UiDrawing::BuildWorldCanvases();
    ASSERT_EQ(canvases.size(), 1u);
    const std::vector<UiVertex>& vertices = canvases[0].list.vertices;
    ASSERT_EQ(vertices.size(), 4u);
    // At a scale of 0.01 the canvas is 2 × 1 in the scene, centred on (10, 2, 5). The image is
    // anchored to its right half, so it runs from x = 10 to 11 and from y = 1.5 to 2.5.
    EXPECT_THAT(vertices[0].position, IsNear(Vec3(10, 1.5f, 5)));
    EXPECT_THAT(vertices[2].position, IsNear(Vec3(11, 2.5f, 5)));
    EXPECT_FALSE(EventSystem::Raycast({0, 0}));
}

TEST_F(DrawingTest, VisibleTextsLeaveOutWhatIsHiddenOrFadedOut) {
    SpawnCanvas(R"({"name": "Shown", "components": {"RectTransform": {}, "Text": {"text": "Wave 3"}}},
        {"name": "Off", "active": false, "components": {"RectTransform": {}, "Text": {"text": "Level 2"}}},
        {"name": "Faded", "components": {"RectTransform": {}, "CanvasGroup": {"alpha": 0}},
         "children": [{"name": "Inner", "components": {"RectTransform": {}, "Text": {"text": "Revive"}}}]})");
    const std::vector<Ref<Text>> texts = UiDrawing::VisibleTexts();
    // Inner is active and has no fade of its own: the zero alpha of the group on its parent is
    // what leaves it out.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetText(), "Wave 3");
}

}  // namespace
}  // namespace engine
