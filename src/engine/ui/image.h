#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class ImageType {
    Simple,  ///< The sprite stretched over the rectangle.
    Sliced,  ///< The sprite's borders keep their size and its middle stretches.
    Filled,  ///< A share of the sprite, from one edge or around the centre.
};

enum class FillMethod { Horizontal, Vertical, Radial };

/// Where a fill begins: an edge for a straight fill, the direction of the first ray for a radial one.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A coloured rectangle, with a sprite drawn at the size it is shown.
class Image final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }
    /// Shown instead of the sprite while set, for a button's pressed or disabled look.
    void SetOverrideSprite(Ref<Sprite> value) { overrideSprite = value; }
    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value) { fillOrigin = value; }
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1, with NaN as 0.
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    /// The sprite's own size.
    Vec2 PreferredSize() const override;
    void Build(UiMeshBuilder& mesh, const GraphicContext& context) override;

private:
    const Sprite* Shown() const;
    engine::Rect DrawnRect() const;
    void BuildSliced(UiMeshBuilder& mesh, const GraphicContext& context, const Sprite& sprite) const;
    void BuildFilled(UiMeshBuilder& mesh, const GraphicContext& context, engine::Rect area) const;
    void BuildRadial(UiMeshBuilder& mesh, const GraphicContext& context, engine::Rect area) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace engine
