/*
 * Checks, on a rectangle stretched between its anchors, that the edge setters change one
 * coordinate each, and that the rectangle lookup returns nothing for an object without one.
 */
#include "engine/ui/rect_transform.h"
#include "helpers/extensions/extensions.h"
#include "support/engine_test.h"

namespace {

using engine::Vec2;

class ExtensionsUiTest : public EngineTest {};

TEST_F(ExtensionsUiTest, EdgesMoveInwardFromTheirAnchorsAndLeaveTheOtherCoordinate) {
    const engine::Ref<engine::Object> panel = Spawn(R"({"components": {"RectTransform": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40]}}})");
    engine::RectTransform& rect = *Extensions::GetRectTransform(panel->GetTransform());
    const Vec2 min = rect.OffsetMin(), max = rect.OffsetMax();

    // The setter returns the very rectangle it was given, compared by address, so calls can be
    // chained.
    EXPECT_EQ(&Extensions::SetLeft(rect, 5), &rect);
    EXPECT_EQ(rect.OffsetMin(), Vec2(5, min.y));
    Extensions::SetBottom(rect, 7);
    EXPECT_EQ(rect.OffsetMin(), Vec2(5, 7));
    // Right and top count inwards from the maximum anchor, so the stored offset has the opposite
    // sign: 3 becomes -3.
    Extensions::SetRight(rect, 3);
    EXPECT_EQ(rect.OffsetMax(), Vec2(-3, max.y));
    Extensions::SetTop(rect, 9);
    EXPECT_EQ(rect.OffsetMax(), Vec2(-3, -9));
    EXPECT_EQ(rect.OffsetMin(), Vec2(5, 7));

    EXPECT_FALSE(Extensions::GetRectTransform(engine::Object::Create("Plain")->GetTransform()));
}

}  // namespace
