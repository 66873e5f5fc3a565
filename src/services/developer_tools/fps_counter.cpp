#include "services/developer_tools/fps_counter.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/math.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(FPSCounter);

void FPSCounter::OnCreate() {
    fpsText = RequireComponent<engine::Text>();
}

int FPSCounter::RateOf(float frameSeconds) {
    // The conversion saturates, and a frame time of 0 would give an infinite rate: show 0 then.
    if (!(frameSeconds > 0)) return 0;
    return engine::ToInt<int>(1.0f / frameSeconds);
}

void FPSCounter::OnUpdate() {
    const int rate = RateOf(engine::Clock::SmoothDelta());
    averageFramerate = static_cast<float>(rate);
    fpsText->SetText(engine::Format(DisplayFormat, rate));
}

}  // namespace Varnel::DeveloperUtilities
