/*
 * Initialize applies the preset nearest to the saved level, and two routines take over when
 * automatic quality is on. RecordFPSRoutine adds up samples while CheckSettingsRoutine waits out a
 * window, averages them and calls ChoseSettings, which may apply a lower preset and then saves.
 * The scene loader's events pause the sampling during loads. Every preset goes through
 * ApplyPreset, which keeps curGraphicPreset current for the next decision.
 */
#include "services/quality/adaptive_performance_controller.h"

#include "app/saves/i_save_load_system.h"
#include "app/scenes/scene_loader.h"
#include "engine/core/application.h"
#include "engine/render/quality_settings.h"

namespace Varnel::Perfomance {

CONTENT_TYPE(AdaptivePerformanceController);

void AdaptivePerformanceController::PresetSettings::Fields(engine::FieldList& fields) {
    fields.Optional("isAutoChange", isAutoChange);
    fields.Required("qualityLevel", qualityLevel, engine::AtLeast(0));
    fields.Optional("screenResolutionPercent", screenResolutionPercent, engine::Between(0.1f, 1));
}

void AdaptivePerformanceController::Fields(engine::FieldList& fields) {
    fields.Optional("enableInEditor", enableInEditor);
    fields.Optional("targetFPS", targetFPS, engine::AtLeast(0));
    fields.Optional("setDownSettingsOffset", setDownSettingsOffset, engine::AtLeast(0));
    fields.Required("highQualityPreset", highQualityPreset);
    fields.Required("mediumQualityPreset", mediumQualityPreset);
    fields.Required("lowQualityPreset", lowQualityPreset);
    fields.Optional("checkFPSPause", checkFPSPause);
}

void AdaptivePerformanceController::Inject(engine::Container& container) {
    Construct(container.Resolve<SaveLoadSystem::ISaveLoadSystem>(), container.Resolve<SceneLoader>());
}

void AdaptivePerformanceController::Construct(engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                              engine::Ref<SceneLoader> sceneLoader) {
    _saveLoadSystem = saveLoadSystem;
    _sceneLoader = sceneLoader;
}

// Held in launch state and not in the component, so listeners can subscribe without a controller
// at hand.
engine::Event<int>& AdaptivePerformanceController::OnQualityChangeEvent() {
    struct Holder {
        engine::Event<int> event;
    };
    return engine::LaunchState<Holder>().event;
}

void AdaptivePerformanceController::Initialize() {
    const engine::Screen& screen = engine::App().screen;
    // Read before any preset is applied, because SetScreenResolution scales this size.
    screenResolution = {screen.width, screen.height};
    _sceneLoader->OnLevelStartLoading.Subscribe(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadStart);
    _sceneLoader->OnLevelLoaded.Subscribe(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadEnd);
    lowQualityPreset.startPresetAction = [this] { SetLowSettings(); };
    mediumQualityPreset.startPresetAction = [this] { SetMediumSettings(); };
    highQualityPreset.startPresetAction = [this] { SetHighSettings(); };
    // The list refers to the member presets and does not copy them, so it sees the actions set
    // above. Its order, best first, decides ties in NearestPreset and the choice in ChoseSettings.
    settings = {highQualityPreset, mediumQualityPreset, lowQualityPreset};

    const SaveLoadSystem::SettingsData& saved = *_saveLoadSystem->SettingsData();
    // Applying a preset sets curGraphicPreset, which the next line and ChoseSettings dereference.
    NearestPreset(saved.QualitySettings).startPresetAction();
    qualityLevelDebug = curGraphicPreset->qualityLevel;
    autoQualityEnabled = saved.AutoQualitySettings;
    if (autoQualityEnabled) EnableAutoSettings();
}

AdaptivePerformanceController::PresetSettings& AdaptivePerformanceController::NearestPreset(int level) {
    // The least difference wins; on a tie the earlier, that is the better, preset.
    PresetSettings* nearest = &settings.front().get();
    for (PresetSettings& preset : settings) {
        // With levels 5, 3 and 1, a saved level of 2 is equally far from 3 and 1; the strict
        // comparison keeps 3.
        if (std::abs(preset.qualityLevel - level) < std::abs(nearest->qualityLevel - level)) nearest = &preset;
    }
    return *nearest;
}

void AdaptivePerformanceController::SetHighSettings() {
    ApplyPreset(highQualityPreset, engine::App().screen.refreshRate);
}

void AdaptivePerformanceController::SetMediumSettings() {
    ApplyPreset(mediumQualityPreset, engine::App().screen.refreshRate);
}

void AdaptivePerformanceController::SetLowSettings() {
    // The low preset aims at a fixed 60 frames a second, while the other two follow the display's
    // refresh rate.
    ApplyPreset(lowQualityPreset, 60);
}

void AdaptivePerformanceController::ApplyPreset(PresetSettings& preset, int targetFrameRate) {
    engine::App().targetFrameRate = targetFrameRate;
    curGraphicPreset = &preset;
    qualityLevelDebug = preset.qualityLevel;
    // Every preset applies its anti-aliasing at once: held back, the samples of the level before would stay, and a
    // step down would save little.
    engine::QualitySettings::SetLevel(preset.qualityLevel, true);
    SetScreenResolution(preset.screenResolutionPercent);
}

// The factor applies to the start-up size and not to the current one, so successive presets do not
// compound: from 1920x1080, 0.5 gives 960x540 each time.
void AdaptivePerformanceController::SetScreenResolution(float screenResolutionPercent) {
    engine::QualitySettings::SetResolution(
        engine::ToInt(static_cast<float>(screenResolution.x) * screenResolutionPercent),
        engine::ToInt(static_cast<float>(screenResolution.y) * screenResolutionPercent));
}

void AdaptivePerformanceController::EnableAutoSettings() {
    // Stopping first keeps a second call from leaving two sets of routines adding to the same
    // sums.
    DisableAutoSettings();
    autoSettingsRoutine = StartRoutine(CheckSettingsRoutine());
}

void AdaptivePerformanceController::DisableAutoSettings() {
    recordFPS = 0;
    recordFrame = 0;
    // The recorder runs under its own handle, so both have to be stopped.
    StopRoutine(autoSettingsRoutine);
    StopRoutine(recordFPSRoutine);
}

void AdaptivePerformanceController::StopRoutine(engine::RoutineHandle& handle) {
    // EnableAutoSettings comes here before either routine has ever started, so Stop is also called
    // on empty handles.
    handle.Stop();
    handle = {};
}

engine::Routine AdaptivePerformanceController::RecordFPSRoutine() {
    while (true) {
        const float frame = engine::Clock::RealDelta();
        // A frame of no length says nothing of the rate, and would make the sum infinite.
        if (!isRecorded || !(frame > 0)) {
            co_await engine::NextFrame();
            continue;
        }
        // Sums the rate of single frames: samples of 0.02 and 0.05 seconds add 50 and 20, for an
        // average of 35.
        recordFPS += 1 / frame;
        ++recordFrame;
        // Waits about as long as the sampled frame took before taking the next sample.
        co_await engine::Seconds(frame);
    }
}

engine::Routine AdaptivePerformanceController::CheckSettingsRoutine() {
    // Without windows there is nothing to measure, and the quality chosen at start-up stays.
    if (checkFPSPause.empty()) co_return;
    while (true) {
        recordFPSRoutine = StartRoutine(RecordFPSRoutine());
        // Pauses of 5 and 10 give windows of 5, 10, 10 and so on. The index is a member that
        // nothing resets, so switching automatic quality off and on continues the sequence.
        curCheckFPSIndex = std::min(curCheckFPSIndex, checkFPSPause.size() - 1);
        co_await engine::Seconds(static_cast<float>(checkFPSPause[curCheckFPSIndex]));
        // The recorder stops before the division, so the sum and the count belong to the same
        // window; both are cleared before the next one starts.
        StopRoutine(recordFPSRoutine);
        avgFPS = recordFPS / static_cast<float>(recordFrame);
        recordFPS = 0;
        recordFrame = 0;
        ++curCheckFPSIndex;
        ChoseSettings();
    }
}

void AdaptivePerformanceController::ChoseSettings() {
    // A window without samples has no average (NaN), and then nothing changes.
    const bool tooSlow = engine::RoundToInt(avgFPS) < targetFPS &&
                         std::abs(static_cast<float>(targetFPS) - avgFPS) > static_cast<float>(setDownSettingsOffset);
    // With a target of 60 and an offset of 15, an average of 44 is too slow, but 45 is not, since
    // the gap has to exceed the offset.
    if (tooSlow) {
        const int current = curGraphicPreset->qualityLevel;
        for (PresetSettings& preset : settings) {
            // The first lower preset that allows automatic change wins. With levels 5, 3 and 1 and
            // the current one at 5, a medium preset that forbids it is passed over for the low
            // one.
            if (preset.qualityLevel >= current || !preset.isAutoChange) continue;
            preset.startPresetAction();
            // Raised after the preset is applied, so listeners find the new level in force.
            OnQualityChangeEvent().Raise(preset.qualityLevel);
            break;
        }
    }
    qualityLevelDebug = curGraphicPreset->qualityLevel;
    _saveLoadSystem->SettingsData()->QualitySettings = curGraphicPreset->qualityLevel;
    _saveLoadSystem->SaveSettings();
}

void AdaptivePerformanceController::OnDestroy() {
    // Without a loader no subscription was made, and there is nothing to undo.
    if (!_sceneLoader) return;
    _sceneLoader->OnLevelStartLoading.Unsubscribe(GetLifetime());
    _sceneLoader->OnLevelLoaded.Unsubscribe(GetLifetime());
}

}  // namespace Varnel::Perfomance
