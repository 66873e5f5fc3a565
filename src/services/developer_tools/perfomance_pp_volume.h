#pragma once

#include <vector>

#include "engine/render/post_process_volume.h"
#include "engine/scene/component.h"

namespace Varnel::DeveloperUtilities {

class PerfomanceTester;

/// Gives the performance tester switches for its object's post-processing volume and effects, for as long as the volume
/// is there.
class PerfomancePPVolume final : public engine::Component {
public:
    void Inject(engine::Container& container) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::PostProcessVolume> _volume;
    engine::Ref<PerfomanceTester> _perfomanceTester;
    std::vector<engine::Ref<engine::Object>> buttons;
};

}  // namespace Varnel::DeveloperUtilities
