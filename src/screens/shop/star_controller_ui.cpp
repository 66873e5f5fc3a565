/*
 * Turns a level into a row of star sprites and a pop of the newest star. Neither method remembers
 * the level, so a caller that wants both passes the same amount to each, and the pop changes only
 * rotation and scale, not the sprite.
 */
#include "screens/shop/star_controller_ui.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

CONTENT_TYPE(StarControllerUI);

namespace {

/// Seconds a star takes to pop in.
constexpr float PopSeconds = 2;

}  // namespace

void StarControllerUI::Fields(engine::FieldList& fields) {
    fields.Optional("stars", stars);
    fields.Optional("emptyStar", emptyStar);
    fields.Optional("goldStar", goldStar);
    fields.Optional("blueStar", blueStar);
    fields.Optional("purpleStar", purpleStar);
}

void StarControllerUI::SetStarsProgress(int amount) {
    const int count = static_cast<int>(stars.size());
    const int gold = std::min(amount, count);
    const int blue = amount > count ? std::min(amount - count, count) : 0;
    const int purple = amount > 2 * count ? std::min(amount - 2 * count, count) : 0;
    for (int star = 0; star < count; ++star) {
        // The counts overlap, so the latest colour is tested first. With 5 stars, level 7 gives
        // gold 5, blue 2 and purple 0: the first two stars are blue and the other three gold.
        const engine::Ref<engine::Sprite> sprite = star < purple ? purpleStar
                                                   : star < blue ? blueStar
                                                   : star < gold ? goldStar
                                                                 : emptyStar;
        stars[star]->SetSprite(sprite);
    }
}

void StarControllerUI::PlayAnimation(int amount) {
    if (stars.empty()) return;
    // With 5 stars, level 7 gives 2 and pops `stars[1]`, while level 5 gives 0 and returns. A
    // negative level leaves a remainder of zero or below and returns too.
    const int newest = amount % static_cast<int>(stars.size());
    if (newest <= 0) return;
    engine::Transform& star = stars[newest - 1]->GetTransform();
    // Ended before the star is reset, so that a pop still running on the same star cannot
    // overwrite the starting pose.
    pop.Kill();
    star.SetLocalEulerAngles({0, 0, 90});
    star.SetLocalScale(0);
    // A screen's animation: it plays over a paused battle and is not frozen by a later pause.
    pop = engine::Tween::Sequence(*this)
              .Append(engine::Tween::Scale(star, 1, PopSeconds).SetEase(engine::Ease::Linear))
              .Join(engine::Tween::LocalRotate(star, {0, 0, 0}, PopSeconds).SetEase(engine::Ease::Linear))
              .SetEase(engine::Ease::OutBack)
              .SetIgnorePauseAll();
}
