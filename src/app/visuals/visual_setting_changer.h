#pragma once

#include <vector>

#include "app/visuals/level_visual_settings.h"
#include "engine/core/event.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

class SceneLoader;

/// Gives each scene that the scene loader brings in its look: one `LevelVisualSettings`, chosen by the scene's build
/// index or at random. Scenes changed without the loader keep the look they have.
class VisualSettingChanger final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// For scene n of the build, entry (n - 1) of the list, wrapped around its length: the planet map takes the
    /// first. None for an empty list, and none for the boot scene when the list holds more than one.
    engine::Ref<LevelVisualSettings> GetSettings(int sceneId) const;
    /// Applies the settings of the scene that the loader loaded last.
    void SetVisualSettings();

    /// Raised with the chosen settings' `objectsMaterial`, when they have one.
    engine::Event<engine::Ref<engine::Material>> OnSettingsApply;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Apply(const LevelVisualSettings& settings);

    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::MeshRenderer> waterMeshRenderer;
    bool randomSettings = false;
    std::vector<engine::Ref<LevelVisualSettings>> levelsVisualSettings;
    engine::Ref<SceneLoader> _sceneLoader;
};
