/*
 * Sets up a scene of identical simple models and draws it frame by frame, to give a cost to
 * compare others with. The constructor launches the engine on a temporary data folder, registers
 * the scene and the model as content from the texts below, and places the copies in a grid.
 * `RunFrame` then advances that launch, and the destructor ends it and deletes the folder.
 */
#include "bench/bare_models.h"

#include <cstdlib>

#include "app/launch.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"

namespace bench {
namespace {

// The ground casts no shadows, so the models are the only meshes that do.
constexpr const char* Scene = R"({"children": [
    {"name": "Environment", "components": {"RenderEnvironment": {
        "ambientColor": "#606060", "ambientGroundColor": "#404040", "shadowColor": "#202020"}}},
    {"name": "Sun", "rotation": [50, 30, 0], "components": {"Light": {"shadows": "Soft"}}},
    {"name": "Camera", "position": [0, 14, -14], "rotation": [40, 0, 0], "components": {"Camera": {"farClip": 200}}},
    {"name": "Ground", "components": {"MeshRenderer": {"castShadows": false, "mesh": {"type": "Mesh",
        "parts": [{"shape": "Plane", "size": [80, 1, 80], "color": "#b09070"}]}}}}
]})";

/// A standing figure of primitives, as the enemies are made: 298 triangles.
constexpr const char* Model = R"({"name": "Model", "components": {"MeshRenderer": {"mesh": {"type": "Mesh", "parts": [
    {"shape": "Sphere", "size": [0.8, 1, 0.6], "offset": [0, 1.1, 0], "color": "#708040", "segments": 12},
    {"shape": "Sphere", "size": [0.5, 0.5, 0.5], "offset": [0, 1.85, 0], "color": "#90a050", "segments": 10},
    {"shape": "Cylinder", "size": [0.2, 0.2, 0.2], "offset": [0, 1.6, 0], "color": "#506030", "segments": 6},
    {"shape": "Cylinder", "size": [0.2, 0.7, 0.2], "offset": [-0.2, 0.35, 0], "color": "#506030", "segments": 6},
    {"shape": "Cylinder", "size": [0.2, 0.7, 0.2], "offset": [0.2, 0.35, 0], "color": "#506030", "segments": 6},
    {"shape": "Box", "size": [0.15, 0.6, 0.15], "offset": [-0.5, 1.2, 0], "color": "#506030"},
    {"shape": "Box", "size": [0.15, 0.6, 0.15], "offset": [0.5, 1.2, 0], "color": "#506030"},
    {"shape": "Cone", "size": [0.2, 0.3, 0.2], "offset": [0, 2.2, 0], "color": "#c04020", "segments": 6}
]}}}})";

// Also the number of models in each row: 100 models make a grid of ten by ten.
constexpr int Rows = 10;
constexpr float Spacing = 1.6f;  ///< Metres between neighbours.

// The text must be added under its path before it can be loaded as a template by that path.
engine::Ref<engine::Object> ModelTemplate() {
    engine::Content::AddFile("templates/bench_model.json", Model);
    return engine::Content::LoadTemplate("templates/bench_model.json");
}

}  // namespace

BareModels::BareModels() {
    std::string folder = std::filesystem::temp_directory_path() / "parapet-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw playtest::Failure("cannot make a temporary data folder");
    dataFolder = folder;
    engine::EngineSettings settings = DefaultEngineSettings();
    settings.dataFolder = dataFolder;
    settings.screen = engine::Screen::OfWindow(540, 960);
    launch = std::make_unique<engine::Engine>(std::move(settings));
    engine::Content::AddFile("scenes/bench_bare_models.json", Scene);
    engine::Scenes::Load("bench_bare_models");
    RunFrame();
    const engine::Ref<engine::Object> model = ModelTemplate();
    // Counted on the mesh the engine built, so the figure follows any change to the shapes or
    // segments above.
    trianglesPerModel = model->GetComponent<engine::MeshRenderer>()->GetMesh()->TriangleCount();
    for (int i = 0; i < Models; ++i) {
        // Centres each row on x = 0, so ten models run from -7.2 to 7.2. Model 37 stands in column
        // 7 of row 3, at x = 2.5 * 1.6 = 4 and z = 4.8.
        const float x = (static_cast<float>(i % Rows) - (Rows - 1) / 2.f) * Spacing;
        // The division is done on integers before the cast, so that a whole row shares one depth.
        const float z = static_cast<float>(i / Rows) * Spacing;
        engine::Instantiate(model, {.position = engine::Vec3(x, 0, z)});
    }
    // The first frame with the models in place is spent here, not in the caller's first
    // `RunFrame`.
    RunFrame();
}

BareModels::~BareModels() {
    // The engine goes before the data folder that it was launched on.
    launch.reset();
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void BareModels::RunFrame() {
    // The same step as the playtest's, so that frames here and there cover equal game time.
    launch->RunFrame(playtest::Playtest::FrameTime);
}

}  // namespace bench
