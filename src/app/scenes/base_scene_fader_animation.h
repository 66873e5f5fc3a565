#pragma once

#include "app/scenes/i_scene_fader_animation.h"
#include "engine/scene/component.h"

namespace Varnel::SceneFader {

/// A curtain style that content can put on an object and the controller can name.
class BaseSceneFaderAnimation : public engine::Component, public ISceneFaderAnimation {
public:
    void Hide(engine::Action callback) override = 0;
    void HideImmediately() override = 0;
    void Show(engine::Action callback) override = 0;
    void ShowImmediately() override = 0;
};

}  // namespace Varnel::SceneFader
