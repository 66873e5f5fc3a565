#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

/// A floating "-N" that rises, pops and fades: over an enemy, pooled, or for the wall on the HUD.
class DamageNumbersAnimation final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Over an enemy. The pool takes the number back 2 s after it was spawned.
    void StartAnimation(float damage);
    /// On the HUD: rises 35 above `position` and destroys its object when done.
    void StartAnimationUI(float damage, engine::Vec3 position);

private:
    void OnCreate() override;
    /// What both animations begin with: the last one killed, the number lowered, shrunk to nothing and written.
    void BeginAnimation(float damage);
    /// The number's rise: to that world height, or on a canvas by its anchored position.
    engine::Tween Rise(float worldY);

    engine::Ref<engine::CanvasGroup> canvasGroup;  ///< The number's transparency.
    engine::Ref<engine::Transform> insectTransform;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Transform> canvasTransform;  ///< Moves and scales.
    float animationDuration = 0.2f;                  ///< Seconds.
    float textHeight = 1;                            ///< How far above its start the number rises, plus 1.
    float canvasScale = 1;
    engine::Vec3 defaultPosition{0};                ///< `canvasTransform`'s local position when the copy was made.
    engine::Ref<engine::RectTransform> canvasRect;  ///< The number's layout, when a canvas places it.
    float defaultAnchoredY = 0;
    engine::Tween sq;
};
