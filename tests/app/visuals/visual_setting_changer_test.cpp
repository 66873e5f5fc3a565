#include "app/visuals/visual_setting_changer.h"

#include "support/engine_test.h"

namespace {

class VisualSettingChangerTest : public EngineTest {
protected:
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
        return settings ? static_cast<int>(settings->lightIntensity) : 0;
    }
};

TEST_F(VisualSettingChangerTest, EachSceneTakesTheEntryBeforeItsIndexWrappedAroundTheList) {
    struct Case {
        int count, sceneId, chosen;
    };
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
    for (int draw = 0; draw < 60; ++draw) seen.insert(Chosen(*changer, 1));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Chosen(*SpawnChanger(0, true), 1), 0);
}

}  // namespace
