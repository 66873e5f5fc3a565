#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

/// A row of N stars that shows a level: the row fills gold, then turns blue star by star, then purple; from 3N on
/// every star is purple.
class StarControllerUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// The sprites for level `amount`: min(amount, N) gold, then the first amount − N blue, then the first
    /// amount − 2N purple, each capped at N; the rest empty.
    void SetStarsProgress(int amount);
    /// Pops the newest star of level `amount`: star (amount mod N) − 1 spins in from 90° and grows from nothing over
    /// 2 s. The last star of each colour does not pop, nor does any star at a level of 0 or below.
    void PlayAnimation(int amount);

private:
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Sprite> emptyStar;
    engine::Ref<engine::Sprite> goldStar;
    engine::Ref<engine::Sprite> blueStar;
    engine::Ref<engine::Sprite> purpleStar;
    engine::Tween pop;  ///< The running pop, ended by the next one.
};
