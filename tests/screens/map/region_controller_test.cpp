/*
 * Drives regions through their show, hide and completion animations on a stepped clock and reads
 * glow, mask and scale back from the material and the transform. Each test spawns its regions from
 * inline JSON, calls one or more of these methods, advances time and compares the values. The
 * pulse has no end of its own, so the tests also check what stops it: hiding, or a finished
 * completion.
 */
#include "screens/map/region_controller.h"

#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

// The glow power before any animation and after a hide. It repeats the value in the material file,
// so the two must change together.
constexpr float RestPower = 3.63f;

class RegionControllerTest : public EngineTest {
protected:
    engine::Ref<RegionController> SpawnRegion(const std::string& name) {
        const engine::Ref<engine::Object> object = Spawn(R"({
            "name": ")" + name + R"(",
            "components": {
                "MeshRenderer": { "mesh": "models/planet_region_ember.json", "material": "models/planet_region_material.json" },
                "RegionController": { "regionTranform": ".", "meshRenderer": ".", "targetPlanetRotation": [12, 0, 0] }
            }
        })");
        return object->RequireComponent<RegionController>();
    }

    // Reads through the region's own renderer. Two regions built from the same material file can
    // thus show whether an animation on one leaks into the other.
    static float Power(const RegionController& region) {
        return region.RequireComponent<engine::MeshRenderer>()->GetMaterial()->GetFloat(RegionController::FresnelPower);
    }
    static float Mask(const RegionController& region) {
        return region.RequireComponent<engine::MeshRenderer>()->GetMaterial()->GetFloat(RegionController::RegionMask);
    }
    static float Scale(const RegionController& region) { return region.GetTransform().LocalScale().x; }
};

TEST_F(RegionControllerTest, APulseGrowsTheRegionAndSwingsItsGlowBetweenRestAndWide) {
    const engine::Ref<RegionController> region = SpawnRegion("Region");
    const engine::Ref<RegionController> neighbour = SpawnRegion("Neighbour");
    EXPECT_FLOAT_EQ(Power(*region), RestPower) << "the material's own value";

    region->ShowRegionAnimation();
    Advance(0.5f);
    EXPECT_GT(Scale(*region), 1.035f);
    const float early = Power(*region);
    // One swing takes a second: wide (1.7) after 1 s, rest after 2 s, wide again after 3 s. The
    // sample at 0.5 s must still lie above the wide value.
    Advance(0.5f);
    EXPECT_NEAR(Power(*region), 1.7f, 0.05f);
    EXPECT_GT(early, Power(*region)) << "in-cubic: slow at first";
    Advance(1);
    EXPECT_NEAR(Power(*region), RestPower, 0.05f);
    Advance(1);
    EXPECT_NEAR(Power(*region), 1.7f, 0.05f) << "it goes on";

    EXPECT_TRUE(region->IsPulsing());
    EXPECT_FLOAT_EQ(Power(*neighbour), RestPower) << "regions share no value";
    EXPECT_FLOAT_EQ(Scale(*neighbour), 1);
}

TEST_F(RegionControllerTest, HidingEndsThePulseAtOnceAndShrinksTheRegionBack) {
    const engine::Ref<RegionController> region = SpawnRegion("Region");
    region->ShowRegionAnimation();
    // Twice: the first pulse must not outlive the hide either.
    Advance(0.4f);
    region->ShowRegionAnimation();
    Advance(0.7f);

    region->HideRegionAnimation();
    // No time passes between the hide and this check, so the glow has to snap back, while the
    // scale gets 0.15 s to shrink.
    EXPECT_FLOAT_EQ(Power(*region), RestPower);
    EXPECT_FALSE(region->IsPulsing());
    Advance(0.15f);
    EXPECT_FLOAT_EQ(Scale(*region), 1);
    // A pulse left over from either show call would move the glow again within these two seconds.
    Advance(2);
    EXPECT_FLOAT_EQ(Power(*region), RestPower);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(RegionControllerTest, TheCompletionFillsFromEmptyInTwoSecondsThenCallsBackAndStopsThePulse) {
    const engine::Ref<RegionController> region = SpawnRegion("Region");
    // Starts from a full mask, so the zero read right after the call proves that the animation
    // resets it.
    region->SetRegionComplete(1);
    region->ShowRegionAnimation();
    int calls = 0;
    bool pulsingAtCall = false;
    region->RegionCompleteAnimation([&] {
        ++calls;
        pulsingAtCall = region->IsPulsing();
    });
    EXPECT_FLOAT_EQ(Mask(*region), 0) << "it starts from empty at once";

    Advance(1);
    EXPECT_GT(Mask(*region), 0.5f);
    EXPECT_LT(Mask(*region), 1);
    EXPECT_EQ(calls, 0);
    // 1 + 1.05 = 2.05 s, just past the two-second fill.
    Advance(1.05f);
    EXPECT_FLOAT_EQ(Mask(*region), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pulsingAtCall) << "the callback comes first";
    EXPECT_FALSE(region->IsPulsing());
}

TEST_F(RegionControllerTest, ACompletionWithoutCallbackStillEndsThePulse) {
    const engine::Ref<RegionController> region = SpawnRegion("Region");
    region->ShowRegionAnimation();
    // With an empty callback there is nothing to call, yet the pulse must still end.
    region->RegionCompleteAnimation({});
    Advance(2.1f);
    EXPECT_FLOAT_EQ(Mask(*region), 1);
    EXPECT_FALSE(region->IsPulsing());
}

}  // namespace
