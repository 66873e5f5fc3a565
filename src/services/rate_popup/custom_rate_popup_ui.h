#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Varnel::Features::RatePopup {

/// The five-star dialog. It pops in, lets the player choose one to five stars, and on submit opens the store's page
/// of the game when the rating is four or five; either button closes it for good. Its fades ignore the battle's
/// pause, so that it never freezes half open over the game.
class CustomRatePopupUI final : public engine::Component {
public:
    /// One star of the row.
    struct Star {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Animator> animator;  ///< With a bool "Active" and a state "Shine".

        void Fields(engine::FieldList& fields);
    };

    static constexpr int StarCount = 5;
    /// Seconds that the dialog takes to pop in or out.
    static constexpr float AnimationDuration = 0.25f;

    void Fields(engine::FieldList& fields) override;
    void OnValidate() override;

    void Show();
    void Hide();
    /// The star of that index, from 0, and all before it light up; the rating becomes index + 1.
    void StarClick(int id);
    void OnSumbitButtonClicked();
    void OnCancelButtonClicked();
    void OpenStore();

    /// 0 until a star is tapped, then 1 to 5.
    int Rating() const { return rating; }

private:
    void OnStart() override;
    void SetStar(Star& star, bool full);
    void KillTweens();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> mainContent;  ///< The panel, which scales in and out.
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> cancelButton;
    std::vector<engine::Ref<engine::Button>> starButtons;  ///< Star 1 first.
    engine::Ref<engine::Sprite> fullStar;
    engine::Ref<engine::Sprite> emptyStar;
    std::vector<Star> stars;  ///< In the order of `starButtons`.
    int rating = 0;

    engine::Tween fade;
    engine::Tween scale;
};

}  // namespace Varnel::Features::RatePopup
