#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

enum class CanvasMode {
    Overlay,  ///< Drawn over the 3D scene; its objects' world positions are in screen pixels.
    World,    ///< A rectangle in the 3D scene, as large as its own layout rectangle; the 3D renderer draws it.
};

/// The root of a tree of UI objects, each of which has a `RectTransform`. An overlay canvas fills the screen and is
/// scaled from a reference resolution: by its width, its height, a blend of the two, or by whichever keeps the whole
/// reference rectangle on the screen. A canvas inside another is part of the outer one.
class Canvas final : public Component {
public:
    void Fields(FieldList& fields) override;

    CanvasMode Mode() const { return mode; }
    /// Higher orders are drawn later, over lower ones, and take touches first.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    /// Screen pixels per canvas unit on an overlay canvas, from the screen size; 1 on a world canvas.
    float ScaleFactor() const;
    /// The pixels per canvas unit at which a world canvas rasterises its text and pictures.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    RectTransform& Rect() const;

    /// The enabled outermost canvases, lowest sort order first; equal orders keep the order they were enabled in.
    static std::vector<Canvas*> InDrawingOrder();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode mode = CanvasMode::Overlay;
    int sortOrder = 0;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  ///< 0 scales by the width, 1 by the height; in between blends them.
    /// Scales by the width or the height, whichever is smaller, in place of `matchWidthOrHeight`: a screen wider than
    /// the reference shows more at the sides, and a taller one more above and below.
    bool expand = false;
    float pixelsPerUnit = 1;
    Ref<RectTransform> rect;
    uint64_t enableNumber = 0;
};

}  // namespace engine
