/*
 * Tests how visual settings are chosen by scene index and applied to the render settings, the sun,
 * the water and a marked object once a scene load is announced. The fixture binds a loader in the
 * current scene's container before a changer is spawned. `SpawnScene` builds a full scene around a
 * settings list, while `SpawnChanger` builds a bare changer for testing the choice alone. Tests
 * raise the loader's event by hand instead of loading a scene, and a changer reacts only once its
 * first frame has run.
 */
#include "app/visuals/visual_setting_changer.h"

#include "app/scenes/scene_loader.h"
#include "app/scenes/test_curtain.h"
#include "engine/render/render_settings.h"
#include "support/engine_test.h"

namespace {

class VisualSettingChangerTest : public CurtainTest {
protected:
    VisualSettingChangerTest() {
        // The fixture owns the loader and the container is given a reference to that same object,
        // so an event raised on `loader` in a test is the one the bound instance raises.
        loader = std::make_unique<SceneLoader>(curtain.controller);
        engine::Scenes::CurrentContainer().BindInstance(engine::Ref<SceneLoader>(*loader));
    }

    /// A sun, a water surface and a changer that has had its first frame, with one settings asset.
    engine::Ref<VisualSettingChanger> SpawnScene(const std::string& settings) {
        // `settings` is pasted into the list as it is, so it can be one JSON object or nothing at
        // all for an empty list.
        const engine::Ref<engine::Object> scene = Spawn(R"({ "name": "Scene", "children": [
            { "name": "Sun", "components": { "Light": { "color": "#ff0000", "intensity": 0.3 } } },
            { "name": "Water", "components": { "MeshRenderer": { "mesh": "models/planet.json" } } },
            { "name": "Visuals", "components": { "VisualSettingChanger": {
                "directionalLight": "Sun", "waterMeshRenderer": "Water", "levelsVisualSettings": [)" +
                                                        settings + "] } } }] }");
        water = scene->GetTransform().Find("Water")->RequireComponent<engine::MeshRenderer>();
        const engine::Ref<VisualSettingChanger> changer =
            scene->GetTransform().Find("Visuals")->RequireComponent<VisualSettingChanger>();
        // Bound before the marked object is spawned, so the changer is already in the container
        // when that object's components start.
        engine::Scenes::CurrentContainer().BindInstance(changer);
        receiver = Spawn(R"({ "name": "Marked", "components": {
                              "MeshRenderer": { "mesh": "models/planet_moon.json" }, "RecieveMaterialFromVisualSettings": {} } })")
                       ->RequireComponent<engine::MeshRenderer>();
        // Gives the new components their first frame; a load announced earlier than that would not
        // be applied.
        RunFrames();
        return changer;
    }

    static engine::Ref<engine::Light> Sun() { return engine::Light::Sun(); }
    static engine::RenderSettings& Render() { return engine::GetRenderSettings(); }

    TestCurtain curtain = SpawnTestCurtain();
    std::unique_ptr<SceneLoader> loader;
    engine::Ref<engine::MeshRenderer> water;
    engine::Ref<engine::MeshRenderer> receiver;

    // Gives each entry its own 1-based position as light intensity, so that `Chosen` can read the
    // position back: a count of 3 gives intensities 1, 2 and 3. No frame is run, because the
    // choice is asked for directly.
    engine::Ref<VisualSettingChanger> SpawnChanger(int count, bool random = false) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            list += (i ? ", " : "") + std::string(R"({ "lightIntensity": )") + std::to_string(i + 1) + " }";
        }
        return Spawn(R"({ "name": "Visuals", "components": { "VisualSettingChanger": {
                       "randomSettings": )" +
                     std::string(random ? "true" : "false") + R"(, "levelsVisualSettings": [)" + list + "] } } }")
            ->RequireComponent<VisualSettingChanger>();
    }

    /// The 1-based position of the chosen settings in the list, or 0 for none.
    static int Chosen(const VisualSettingChanger& changer, int sceneId) {
        const engine::Ref<LevelVisualSettings> settings = changer.GetSettings(sceneId);
        // Entries start at intensity 1, which leaves 0 free to mean that nothing was chosen.
        return settings ? static_cast<int>(settings->lightIntensity) : 0;
    }
};

TEST_F(VisualSettingChangerTest, EachSceneTakesTheEntryBeforeItsIndexWrappedAroundTheList) {
    struct Case {
        int count, sceneId, chosen;
    };
    // From scene 1 on, the index into the list is (scene - 1) modulo the count. With 3 entries,
    // scene 5 gives 4 modulo 3 = 1, which is position 2.
    const Case cases[] = {
        {0, 1, 0},                        // an empty list leaves the scene as it is
        {2, 1, 1},                        // the map takes the first
        {2, 2, 2},                        // the battle the second
        {2, 3, 1}, {3, 5, 2}, {1, 0, 1},  // with one entry the boot scene takes it too
        {2, 0, 0},                        // with more there is none for the boot scene
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Chosen(*SpawnChanger(c.count), c.sceneId), c.chosen) << c.count << " entries, scene " << c.sceneId;
    }
}

TEST_F(VisualSettingChangerTest, RandomSettingsComeFromAnywhereInTheList) {
    const engine::Ref<VisualSettingChanger> changer = SpawnChanger(3, true);
    std::set<int> seen;
    // With three equally likely entries, the chance that 60 draws miss one of them is below one in
    // a billion.
    for (int draw = 0; draw < 60; ++draw) seen.insert(Chosen(*changer, 1));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // A random choice from an empty list has to give none instead of drawing an index.
    EXPECT_EQ(Chosen(*SpawnChanger(0, true), 1), 0);
}

TEST_F(VisualSettingChangerTest, ALoadThroughTheLoaderAppliesEverySettingAndHandsOutTheObjectsMaterial) {
    SpawnScene(R"({
        "skyboxMaterial": { "shader": "space" }, "shadowColor": "#102030", "lightColor": "#00ff00",
        "lightIntensity": 2, "enableFog": true, "fogColor": "#404040", "fogDensity": 0.2, "fogStartDistance": 5,
        "fogEndDistance": 50, "waterMaterial": { "color": "#0000ff" }, "objectsMaterial": { "color": "#ff00ff" }
    })");
    // The settings carry no fog mode, so this value must survive the load while the other fog
    // values change.
    Render().fogMode = engine::FogMode::Exponential;

    // The handlers run inside this call, so the results can be checked without running a frame.
    loader->OnLevelLoaded.Raise();

    ASSERT_TRUE(Render().skybox);
    EXPECT_EQ(Render().skybox->Shader(), "space");
    EXPECT_EQ(Render().shadowColor, engine::Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(Sun()->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Sun()->Intensity(), 2);
    EXPECT_TRUE(Render().fog);
    EXPECT_EQ(Render().fogMode, engine::FogMode::Exponential) << "the scene keeps its fog mode";
    EXPECT_EQ(Render().fogColor, engine::Color::FromBytes(0x40, 0x40, 0x40));
    EXPECT_FLOAT_EQ(Render().fogDensity, 0.2f);
    EXPECT_EQ(Render().fogStart, 5);
    EXPECT_EQ(Render().fogEnd, 50);
    EXPECT_EQ(water->GetMaterial()->GetColor(), engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(receiver->GetMaterial());
    EXPECT_EQ(receiver->GetMaterial()->GetColor(), engine::Color(1, 0, 1, 1));
}

TEST_F(VisualSettingChangerTest, WhatTheSettingsLeaveOutStaysAsTheSceneHasIt) {
    SpawnScene("{}");
    const engine::Ref<engine::Material> sky = Render().skybox;
    Render().fog = true;
    Render().fogColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
    Render().fogEnd = 77;
    const engine::Ref<engine::Material> own = receiver->GetMaterial();

    loader->OnLevelLoaded.Raise();

    // Left-out values go two ways. Fog, shadow colour and light intensity are overwritten with a
    // new asset's values, the sun going from 0.3 to 1, while the skybox, fog colour, fog end and
    // the marked object's material stay.
    EXPECT_EQ(Render().skybox, sky);
    EXPECT_FALSE(Render().fog) << "a new asset's fog is off";
    EXPECT_EQ(Render().fogColor, engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(Render().fogEnd, 77);
    EXPECT_EQ(Render().shadowColor, engine::Color(107, 122, 160, 1)) << "a new asset's value, far beyond 1";
    EXPECT_EQ(Sun()->Intensity(), 1);
    EXPECT_EQ(receiver->GetMaterial(), own) << "no objects' material, nothing raised";
}

TEST_F(VisualSettingChangerTest, AnEmptyListAndLoadsBeforeTheFirstFrameChangeNothing) {
    SpawnScene("");
    loader->OnLevelLoaded.Raise();
    EXPECT_EQ(Sun()->Intensity(), 0.3f);

    // This changer points at the light on its own object and has not had a frame yet. The first
    // load therefore leaves the intensity at 1, and the same event after the frames sets it to 4.
    const engine::Ref<engine::Light> lamp =
        Spawn(R"({ "name": "Late", "components": { "Light": {}, "VisualSettingChanger": {
                     "directionalLight": ".", "levelsVisualSettings": [{ "lightIntensity": 4 }] } } })")
            ->RequireComponent<engine::Light>();
    loader->OnLevelLoaded.Raise();
    EXPECT_EQ(lamp->Intensity(), 1);
    RunFrames();
    loader->OnLevelLoaded.Raise();
    EXPECT_EQ(lamp->Intensity(), 4);
}

}  // namespace
