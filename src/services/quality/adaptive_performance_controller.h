#pragma once

#include <functional>
#include <vector>

#include "engine/prelude.h"
#include "engine/scene/routine.h"

class SceneLoader;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::Perfomance {

/// Sets the graphics quality at start-up from the saved setting and, while automatic quality is on, measures the frame
/// rate in windows of `checkFPSPause` seconds and steps down one preset whenever the average falls clearly below the
/// target. It never steps up. Each window's level is saved, so that the next launch starts with it. It sits on the
/// application object; the boot calls `Initialize` once.
class AdaptivePerformanceController final : public engine::Component {
public:
    /// One choice of quality.
    struct PresetSettings {
        bool isAutoChange = true;                 ///< A step down may choose it.
        int qualityLevel = 0;                     ///< The engine's quality level.
        float screenResolutionPercent = 1;        ///< 0 to 1: the share of the start-up screen size to draw at.
        std::function<void()> startPresetAction;  ///< Applies it; set at start-up.

        void Fields(engine::FieldList& fields);
    };

    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;
    void Construct(engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem, engine::Ref<SceneLoader> sceneLoader);

    /// Applies the saved preset and starts measuring when automatic quality is on. Run once.
    void Initialize();
    void EnableAutoSettings();
    void DisableAutoSettings();

    void SetHighSettings();
    void SetMediumSettings();
    void SetLowSettings();
    /// Asks to draw at the start-up screen size times the factor.
    void SetScreenResolution(float screenResolutionPercent);

    /// The decision after each window: one step down when the frame rate is low, and the level saved in every case.
    void ChoseSettings();

    void SceneLoader_OnLocationLoadStart() { isRecorded = false; }
    void SceneLoader_OnLocationLoadEnd() { isRecorded = true; }

    /// Raised with the new quality level after a step down.
    static engine::Event<int>& OnQualityChangeEvent();

    float AvgFPS() const { return avgFPS; }
    int QualityLevelDebug() const { return qualityLevelDebug; }

private:
    void OnDestroy() override;

    void ApplyPreset(PresetSettings& preset, int targetFrameRate);
    PresetSettings& NearestPreset(int level);
    engine::Routine RecordFPSRoutine();
    engine::Routine CheckSettingsRoutine();
    static void StopRoutine(engine::RoutineHandle& handle);

    bool enableInEditor = false;     ///< Not read.
    float avgFPS = 0;                ///< The last window's average frame rate.
    int qualityLevelDebug = 0;       ///< The level in force.
    int targetFPS = 0;               ///< Frames a second the game should reach; 0 never steps down.
    int setDownSettingsOffset = 15;  ///< Frames a second by which the average must fall below the target.
    PresetSettings highQualityPreset;
    PresetSettings mediumQualityPreset;
    PresetSettings lowQualityPreset;
    std::vector<int> checkFPSPause;  ///< Window lengths in seconds, used in order; the last one repeats.

    std::vector<std::reference_wrapper<PresetSettings>> settings;  ///< High, medium and low, from start-up.
    bool isRecorded = true;  ///< False while the scene loader loads, when frames say nothing of the game.
    size_t curCheckFPSIndex = 0;
    float recordFPS = 0;  ///< Sum of the sampled frame rates of this window.
    int recordFrame = 0;  ///< Samples in this window.
    bool autoQualityEnabled = false;
    engine::Vec2i screenResolution{0};  ///< The screen's pixels at start-up.
    PresetSettings* curGraphicPreset = nullptr;
    engine::RoutineHandle autoSettingsRoutine;
    engine::RoutineHandle recordFPSRoutine;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<SceneLoader> _sceneLoader;
};

}  // namespace Varnel::Perfomance
