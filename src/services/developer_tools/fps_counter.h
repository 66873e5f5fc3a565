#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Varnel::DeveloperUtilities {

/// Shows the frame rate, from the engine's smoothed frame time, on its object's text every frame while active.
class FPSCounter final : public engine::Component {
public:
    static constexpr const char* DisplayFormat = "{0} FPS";

    /// The last rate shown, a whole number of frames a second; 0 while no frame time has been measured.
    float AverageFramerate() const { return averageFramerate; }

    /// Frames a second for a frame time in seconds, truncated; 0 for a frame time of 0.
    static int RateOf(float frameSeconds);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Text> fpsText;
    float averageFramerate = 0;
};

}  // namespace Varnel::DeveloperUtilities
