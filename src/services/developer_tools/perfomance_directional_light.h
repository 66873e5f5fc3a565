#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/scene/component.h"

namespace Varnel::DeveloperUtilities {

class PerfomanceTester;

/// Gives the performance tester a shadows switch for its object's light, for as long as the light is there.
class PerfomanceDirectionalLight final : public engine::Component {
public:
    void Inject(engine::Container& container) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Light> _directionalLight;
    engine::Ref<PerfomanceTester> _perfomanceTester;
    std::vector<engine::Ref<engine::Object>> buttons;
};

}  // namespace Varnel::DeveloperUtilities
