/*
 * Hands its object's light to the performance tester at start and keeps the buttons that come
 * back, to destroy them together with itself. Without a bound tester the list stays empty.
 */
#include "services/developer_tools/perfomance_directional_light.h"

#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "services/developer_tools/perfomance_tester.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(PerfomanceDirectionalLight);

void PerfomanceDirectionalLight::Inject(engine::Container& container) {
    if (container.IsBound<PerfomanceTester>()) _perfomanceTester = container.Resolve<PerfomanceTester>();
}

void PerfomanceDirectionalLight::OnCreate() {
    _directionalLight = RequireComponent<engine::Light>();
}

void PerfomanceDirectionalLight::OnStart() {
    if (_perfomanceTester) buttons = _perfomanceTester->SetupDirectionalLight(_directionalLight);
}

void PerfomanceDirectionalLight::OnDestroy() {
    for (const engine::Ref<engine::Object>& button : buttons) {
        // A button can be gone before the light is, for instance when the panel that held it was
        // destroyed first.
        if (button) button->Destroy();
    }
}

}  // namespace Varnel::DeveloperUtilities
