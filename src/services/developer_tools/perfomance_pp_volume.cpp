/*
 * Registers its object's volume with the performance tester at start, and owns the returned
 * buttons until it is destroyed. With no tester bound, no buttons are made.
 */
#include "services/developer_tools/perfomance_pp_volume.h"

#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "services/developer_tools/perfomance_tester.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(PerfomancePPVolume);

void PerfomancePPVolume::Inject(engine::Container& container) {
    if (container.IsBound<PerfomanceTester>()) _perfomanceTester = container.Resolve<PerfomanceTester>();
}

void PerfomancePPVolume::OnCreate() {
    _volume = RequireComponent<engine::PostProcessVolume>();
}

void PerfomancePPVolume::OnStart() {
    if (_perfomanceTester) buttons = _perfomanceTester->SetupVolume(_volume);
}

void PerfomancePPVolume::OnDestroy() {
    for (const engine::Ref<engine::Object>& button : buttons) {
        // The buttons live in the tester's panel, so some may have been destroyed before this
        // component.
        if (button) button->Destroy();
    }
}

}  // namespace Varnel::DeveloperUtilities
