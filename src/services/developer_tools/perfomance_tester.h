#pragma once

#include <string>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/post_process_volume.h"
#include "services/developer_tools/base_developer_tool.h"
#include "services/developer_tools/perfomance_tester_button.h"
#include "services/developer_tools/perfomance_tester_slider.h"

namespace Varnel::DeveloperUtilities {

/// Measures what rendering features cost on a device: sliders for the render resolution and the fixed-DPI factor,
/// and switches for the skybox, for each registered light's shadows, and for each registered post-processing volume
/// and its effects. Nothing it changes is saved.
class PerfomanceTester final : public BaseDeveloperTool {
public:
    void Fields(engine::FieldList& fields) override;

    /// The base toggle; an opening panel also remembers the skybox in use, if there is one, for its switch.
    void TogglePanel() override;

    /// These return the buttons made, so that whoever registered the light or volume can take them away with it.
    std::vector<engine::Ref<engine::Object>> SetupDirectionalLight(engine::Ref<engine::Light> light);
    std::vector<engine::Ref<engine::Object>> SetupVolume(engine::Ref<engine::PostProcessVolume> volume);

    engine::Vec2 InitialScreenResolution() const { return initialScreenResolution; }

private:
    void InitInternal() override;
    void SetupScreenResolution();
    void SetupDPIFactor();
    void SetupSkybox();
    engine::Ref<PerfomanceTesterButton> AddButton(engine::Ref<engine::Transform> parent, const std::string& label);
    engine::Ref<PerfomanceTesterSlider> AddSlider(const std::string& header);

    engine::Ref<engine::Transform> holder;
    engine::Ref<PerfomanceTesterButton> perfomanceTesterButtonPrefab;
    engine::Ref<PerfomanceTesterSlider> perfomanceTesterSliderPrefab;
    engine::Vec2 initialScreenResolution{0};  ///< Pixels.
    engine::Ref<engine::Material> skyboxMaterial;
};

}  // namespace Varnel::DeveloperUtilities
