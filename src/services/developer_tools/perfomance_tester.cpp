/*
 * Builds the panel's controls and binds each one to a rendering setting through callbacks.
 * InitInternal makes the controls for resolution, DPI and skybox, while lights and volumes get
 * theirs when the Setup methods are called, which hand the buttons back to the caller. AddButton
 * and AddSlider create and name a control, and its Init then binds it. The button callbacks read
 * the live setting, so what is kept here is just what a control needs to restore or scale: the
 * skybox material and the starting resolution.
 */
#include "services/developer_tools/perfomance_tester.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/core/math.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/scene/instantiate.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(PerfomanceTester);

namespace {

/// The name a control's object gets: "Perf" and its label without spaces, so that a player script can find it.
std::string ControlName(std::string_view label) {
    // "Post Processing" becomes "PerfPostProcessing".
    std::string name = "Perf";
    for (char c : label) {
        if (c != ' ') name += c;
    }
    return name;
}

// Removes every mark, not just the last: "Bloom(Clone)(Clone)" becomes "Bloom". Each search starts
// again from the front, and each pass shortens the name, so the loop ends.
std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view mark = "(Clone)";
    for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark)) name.erase(at, mark.size());
    return name;
}

}  // namespace

void PerfomanceTester::Fields(engine::FieldList& fields) {
    BaseDeveloperTool::Fields(fields);
    fields.Required("holder", holder);
    fields.Required("perfomanceTesterButtonPrefab", perfomanceTesterButtonPrefab);
    fields.Required("perfomanceTesterSliderPrefab", perfomanceTesterSliderPrefab);
}

void PerfomanceTester::InitInternal() {
    SetupScreenResolution();
    SetupDPIFactor();
    SetupSkybox();
}

void PerfomanceTester::TogglePanel() {
    // Runs first, so that isOpened below is the state after the toggle.
    BaseDeveloperTool::TogglePanel();
    // Only a skybox that is there is remembered: with the sky switched off, the one from before must still come back.
    if (isOpened && engine::GetRenderSettings().skybox) skyboxMaterial = engine::GetRenderSettings().skybox;
}

engine::Ref<PerfomanceTesterButton> PerfomanceTester::AddButton(engine::Ref<engine::Transform> parent,
                                                                const std::string& label) {
    const engine::Ref<PerfomanceTesterButton> button =
        engine::Instantiate(perfomanceTesterButtonPrefab, {.parent = parent});
    button->GetObject().SetName(ControlName(label));
    return button;
}

engine::Ref<PerfomanceTesterSlider> PerfomanceTester::AddSlider(const std::string& header) {
    const engine::Ref<PerfomanceTesterSlider> slider =
        engine::Instantiate(perfomanceTesterSliderPrefab, {.parent = holder});
    // The header is cut at its colon: "DPI: " gives "PerfDPI", and the slider inside it
    // "PerfDPISlider". Without a colon, find returns npos and substr keeps the whole header.
    const std::string name = ControlName(header.substr(0, header.find(':')));
    slider->GetObject().SetName(name);
    slider->Slider()->GetObject().SetName(name + "Slider");
    return slider;
}

void PerfomanceTester::SetupScreenResolution() {
    // Read once, before the slider can change it. Each scale applies to this size and not to the
    // current one, so moves do not compound: from a width of 1920, 0.5 gives 960 and a later 1.0
    // gives 1920 again.
    initialScreenResolution = engine::App().screen.Size();
    AddSlider("Resolution: ")->Init("Resolution: ", "{0:0.0}", 1, [this](float scale) {
        engine::QualitySettings::SetResolution(engine::ToInt(initialScreenResolution.x * scale),
                                               engine::ToInt(initialScreenResolution.y * scale));
    });
}

void PerfomanceTester::SetupDPIFactor() {
    // The 1 is just the value shown at first. Init does not run the callback, so the factor is
    // left alone until the slider moves.
    AddSlider("DPI: ")->Init("DPI: ", "{0:0.0}", 1,
                             [](float factor) { engine::QualitySettings::SetFixedDpiFactor(factor); });
}

void PerfomanceTester::SetupSkybox() {
    // Taken here as well as on opening, so that the switch has a material to put back even before
    // the first toggle.
    skyboxMaterial = engine::GetRenderSettings().skybox;
    AddButton(holder, "Skybox")
        ->Init(
            "Skybox", [] { return static_cast<bool>(engine::GetRenderSettings().skybox); },
            [this](bool on) { engine::GetRenderSettings().skybox = on ? skyboxMaterial : nullptr; });
}

std::vector<engine::Ref<engine::Object>> PerfomanceTester::SetupDirectionalLight(engine::Ref<engine::Light> light) {
    if (!light) return {};
    const engine::Ref<PerfomanceTesterButton> button = AddButton(holder, "Shadows");
    // Both callbacks test the reference at each call, since the light may have been destroyed
    // after the button was made. A missing light reads as off.
    button->Init(
        "Shadows", [light] { return light && light->Shadows() != engine::LightShadows::None; },
        [light](bool on) {
            // Every shadow mode other than None reads as on, while switching on sets Soft.
            if (light) light->SetShadows(on ? engine::LightShadows::Soft : engine::LightShadows::None);
        });
    return {button->GetObject()};
}

// Makes one button for the volume as a whole, then one for each effect that is active at this
// moment. A null volume gives an empty list.
std::vector<engine::Ref<engine::Object>> PerfomanceTester::SetupVolume(engine::Ref<engine::PostProcessVolume> volume) {
    if (!volume) return {};
    std::vector<engine::Ref<engine::Object>> made;
    const engine::Ref<PerfomanceTesterButton> main = AddButton(holder, "Post Processing");
    main->Init(
        "Post Processing", [volume] { return volume && volume->IsEnabled(); },
        [volume](bool on) {
            if (volume) volume->SetEnabled(on);
        });
    made.push_back(main->GetObject());
    for (const engine::PostProcessVolume::Entry& entry : volume->Effects()) {
        // Decided once, at registration: an effect that is inactive now gets no button, while one
        // switched off later keeps its own and can be switched on again.
        if (!entry.effect->active) continue;
        // The effect lives in the volume, so the volume's lifetime guards it.
        const engine::Ref<engine::PostEffect> effect(entry.effect, volume.GetLifetime());
        const std::string label = WithoutCloneMarks(std::string(entry.name));
        // Effect buttons go under the panel's content when it is set, unlike the volume's own
        // button, which goes in the holder.
        const engine::Ref<PerfomanceTesterButton> button = AddButton(content ? content : holder, label);
        button->Init(
            label, [effect] { return effect && effect->active; },
            [effect](bool on) {
                if (effect) effect->active = on;
            });
        made.push_back(button->GetObject());
    }
    // The volume's button comes first, then the effects' in the volume's order. Three effects with
    // one inactive give three buttons in all.
    return made;
}

}  // namespace Varnel::DeveloperUtilities
