/*
 * Loads the map scene as a template and checks how its eight regions are laid out on the planet.
 * For each region it applies the planet turn stored for it and compares the region's up axis with
 * the direction to the camera. It then compares the untouched axes pair by pair, so that no two
 * regions sit too close together.
 */
#include "screens/map/region_controller.h"
#include "support/engine_test.h"

namespace {

class PlanetContentTest : public EngineTest {};

TEST_F(PlanetContentTest, EachRegionHasOneLevelFacesTheCameraWhenThePlanetTurnsToItAndStandsApart) {
    const engine::Ref<engine::Object> scene = engine::Content::LoadTemplate("scenes/map.json");
    const engine::Ref<engine::Transform> planet = scene->GetTransform().Find("Planet");
    const engine::Ref<engine::Transform> camera = scene->GetTransform().Find("Camera");
    const engine::Vec3 toCamera = glm::normalize(camera->LocalPosition() - planet->LocalPosition());

    const std::vector<engine::Ref<RegionController>> regions =
        planet->GetObject().GetComponentsInChildren<RegionController>(true);
    ASSERT_EQ(regions.size(), 8u);
    std::vector<engine::Vec3> axes;
    for (const engine::Ref<RegionController>& region : regions) {
        const engine::Quat local = region->GetTransform().LocalRotation();
        // Applied from right to left: the region's own rotation places its axis on the planet,
        // then the planet's turn moves it. A dot product above 0.99 allows about 8 degrees of
        // error.
        const engine::Vec3 shown = engine::FromEuler(region->TargetPlanetRotation()) * local * engine::Up;
        EXPECT_GT(glm::dot(shown, toCamera), 0.99f) << region->GetObject().Name();
        EXPECT_EQ(region->Levels().size(), 1u) << "one mission for each region";
        axes.push_back(local * engine::Up);
    }
    for (size_t a = 0; a < axes.size(); ++a) {
        // Below 0.6 means more than about 53 degrees apart. Starting at a + 1 visits each pair
        // once and skips comparing an axis with itself.
        for (size_t b = a + 1; b < axes.size(); ++b) EXPECT_LT(glm::dot(axes[a], axes[b]), 0.6f) << a << " and " << b;
    }
}

}  // namespace
