/*
 * Picks a look whenever the scene loader reports a loaded level, and writes it to the global
 * render settings, the light, the water and, through an event, the marked objects.
 * `SetVisualSettings` passes the loader's current scene to `GetSettings` and gives the result to
 * `Apply`. With no entry to apply, everything keeps its earlier look.
 */
#include "app/visuals/visual_setting_changer.h"

#include "app/scenes/scene_loader.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/scene/container.h"

void VisualSettingChanger::Fields(engine::FieldList& fields) {
    fields.Optional("directionalLight", directionalLight);
    fields.Optional("waterMeshRenderer", waterMeshRenderer);
    fields.Optional("randomSettings", randomSettings);
    fields.Optional("levelsVisualSettings", levelsVisualSettings);
}

void VisualSettingChanger::Inject(engine::Container& container) {
    _sceneLoader = container.Resolve<SceneLoader>();
}

void VisualSettingChanger::OnStart() {
    _sceneLoader->OnLevelLoaded.Subscribe(this, &VisualSettingChanger::SetVisualSettings);
}

void VisualSettingChanger::OnDestroy() {
    if (_sceneLoader) _sceneLoader->OnLevelLoaded.Unsubscribe(GetLifetime());
}

engine::Ref<LevelVisualSettings> VisualSettingChanger::GetSettings(int sceneId) const {
    const int count = static_cast<int>(levelsVisualSettings.size());
    if (count == 0) return {};
    // The random choice disregards the scene, so the boot scene gets an entry too, and a scene
    // loaded twice may look different each time.
    if (randomSettings) return levelsVisualSettings[engine::Random().Range(0, count)];
    // With three entries, scene 5 gives 4 % 3 = 1, the second entry. Scene 0 gives -1 % 3 = -1, as
    // the remainder keeps its sign, and is turned away below; with a single entry it gives 0 and
    // takes that one.
    const int index = (sceneId - 1) % count;
    if (index < 0) return {};
    return levelsVisualSettings[index];
}

void VisualSettingChanger::SetVisualSettings() {
    const engine::Ref<LevelVisualSettings> settings = GetSettings(_sceneLoader->CurrentScene());
    if (settings) Apply(*settings);
}

void VisualSettingChanger::Apply(const LevelVisualSettings& settings) {
    engine::RenderSettings& render = engine::GetRenderSettings();
    if (settings.skyboxMaterial) render.skybox = settings.skyboxMaterial;
    render.shadowColor = settings.shadowColor;
    render.fog = settings.enableFog;
    if (settings.enableFog) {
        render.fogColor = settings.fogColor;
        render.fogDensity = settings.fogDensity;
        render.fogStart = settings.fogStartDistance;
        render.fogEnd = settings.fogEndDistance;
    }
    if (directionalLight) {
        directionalLight->SetColor(settings.lightColor);
        directionalLight->SetIntensity(settings.lightIntensity);
    }
    if (settings.waterMaterial && waterMeshRenderer) waterMeshRenderer->SetMaterial(settings.waterMaterial);
    // Nothing is raised for an unset material, so the receivers keep the one they have and are
    // never handed null from here.
    if (settings.objectsMaterial) OnSettingsApply.Raise(settings.objectsMaterial);
}

CONTENT_TYPE(VisualSettingChanger);
