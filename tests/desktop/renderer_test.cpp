/*
 * Draws a small yard in a hidden graphics context and judges the result by its pixels. The fixture
 * opens the context, creates the renderer, loads the scene and runs frames, in that order. A test
 * then takes a picture, changes the scene, a light or a setting, and compares a second picture
 * with the first. Points of the world are projected through the main camera to find the pixel to
 * read, and rows of a picture count from the bottom.
 */
#include "desktop/render/renderer.h"

#include <SDL_image.h>

#include "desktop/render/graphics_context.h"
#include "desktop/render/graphics_error.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using namespace engine;

/// A ground that reaches to the horizon, under a sky of one colour, with a sun in the west and a pillar that throws
/// its shadow east.
constexpr const char* Yard = R"({"children": [
    {"name": "Environment", "components": {"RenderEnvironment": {
        "skybox": {"shader": "skybox", "colors": {"_SkyColor": "#2060e0", "_HorizonColor": "#2060e0",
                                                  "_GroundColor": "#2060e0"}},
        "ambientColor": "#404040", "ambientGroundColor": "#404040", "shadowColor": "#000000",
        "fogColor": "#ff00ff", "fogStart": 15, "fogEnd": 60}}},
    {"name": "Sun", "rotation": [45, 90, 0], "components": {"Light": {"shadows": "Soft"}}},
    {"name": "Camera", "position": [0, 6, -12], "rotation": [20, 0, 0], "components": {"Camera": {"farClip": 400}}},
    {"name": "Ground", "components": {"MeshRenderer": {"castShadows": false, "mesh": {"type": "Mesh",
        "parts": [{"shape": "Plane", "size": [400, 1, 400], "color": "#c0c0c0"}]}}}},
    {"name": "Pillar", "position": [-2, 0, 0], "components": {"MeshRenderer": {"mesh": {"type": "Mesh",
        "parts": [{"shape": "Box", "size": [1, 4, 1], "offset": [0, 2, 0], "color": "#c0c0c0"}]}}}}
]})";

// The tests' pixel counts are measured against these 90 * 160 = 14400 pixels, so another size
// calls for other thresholds.
constexpr Vec2i Size{90, 160};

// The mean of the three channels on a scale of 0 to 255: pure red gives 85, white 255. Alpha is
// left out.
int Brightness(Color color) {
    return RoundToInt((color.r + color.g + color.b) * 255 / 3);
}

/// How many pixels differ between two pictures of the same size.
int Differences(const Image& a, const Image& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        // Three bytes of each four are compared, so a change in alpha alone does not count, while
        // a single step in one colour channel does.
        count += !std::equal(a.pixels.begin() + i, a.pixels.begin() + i + 3, b.pixels.begin() + i);
    }
    return count;
}

class RendererTest : public EngineTest {
protected:
    // The renderer is built after the context because the members are declared in that order, not
    // because of the order written here.
    RendererTest() : context(GraphicsContext::OpenHidden()), renderer(std::make_unique<Renderer>()) {
        Content::AddFile("scenes/yard.json", Yard);
        Scenes::Load("yard");
        RunFrames();
    }
    ~RendererTest() override { renderer.reset(); }

    Image Draw() { return renderer->DrawImage(Size); }

    /// Where a point of the world lands in the picture.
    static Vec2i PixelOf(Vec3 world) {
        // The camera answers in pixels of the app's screen, which need not have the picture's
        // size, so each axis is scaled by itself. On a screen 540 wide, x 270 would land in column
        // 270 * 90 / 540 = 45.
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        const Vec2 scale = Vec2(Size) / App().screen.Size();
        return {ToInt(screen.x * scale.x), ToInt(screen.y * scale.y)};
    }
    static Color At(const Image& image, Vec3 world) {
        // A failed expectation does not end the test, so the clamp keeps the read below inside the
        // picture even when the point is outside it.
        const Vec2i pixel = glm::clamp(PixelOf(world), Vec2i(0), Size - 1);
        EXPECT_EQ(pixel, PixelOf(world)) << "out of the picture";
        return image.At(pixel.x, pixel.y);
    }

    // Must stay above the renderer: members are destroyed in reverse order, and GL objects can
    // only be released while their context exists.
    std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, TheSkyFillsTheTopAndTheSunLeavesAShadowBehindThePillar) {
    const Image image = Draw();

    // The skybox has the same colour for sky, horizon and ground, so the top row can be compared
    // exactly, whatever the gradient between them.
    EXPECT_EQ(image.At(Size.x / 2, Size.y - 1), Color::FromBytes(0x20, 0x60, 0xe0));
    // The sun shines from the west, so the shadow falls on the ground to the pillar's east.
    const int lit = Brightness(At(image, {-3.2f, 0, 0}));
    // The sun stands at 45 degrees, so the pillar, 4 high, throws its shadow from its east face at
    // x -1.5 to x 2.5, half a metre to either side of z 0. This point lies inside it, and the lit
    // one at x -3.2 lies on the sunny side.
    const int shadowed = Brightness(At(image, {0, 0, 0.2f}));
    EXPECT_GT(lit, shadowed + 60) << "lit " << lit << ", shadowed " << shadowed;

    Light::Sun()->SetShadows(LightShadows::None);
    EXPECT_GT(Brightness(At(Draw(), {0, 0, 0.2f})), lit - 10);
}

TEST_F(RendererTest, FogColoursWhatIsFarAndLeavesWhatIsNear) {
    // From the camera at (0, 6, -12) the near point is about 10 away, short of the fog's start at
    // 15, and the far one about 132, well past its end at 60. Both can therefore be compared
    // exactly.
    const Vec3 near(1, 0, -4), far(0, 0, 120);
    const Image clear = Draw();
    GetRenderSettings().fog = true;
    const Image fogged = Draw();

    EXPECT_EQ(At(fogged, near), At(clear, near));
    EXPECT_EQ(At(fogged, far), Color::FromBytes(255, 0, 255));
    EXPECT_NE(At(clear, far), Color::FromBytes(255, 0, 255));
}

TEST_F(RendererTest, EverySettingThatTheGameChangesChangesThePicture) {
    // The sun, the camera and the volume are looked up on every call, because the relaunch after
    // each change replaces the scene and a kept reference would point into the old one.
    const auto sun = [] { return Light::Sun(); };
    const auto camera = [] { return Camera::Main(); };
    const auto volume = [] {
        const Ref<Object> environment = FindObject("Environment");
        const Ref<PostProcessVolume> found = environment->GetComponent<PostProcessVolume>();
        // The yard comes without a volume, so the first change that needs one adds it.
        return found ? found : environment->AddComponent<PostProcessVolume>();
    };
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"quality level 1", [] { QualitySettings::SetLevel(1); }},
        {"quality level 0", [] { QualitySettings::SetLevel(0); }},
        {"anti-aliasing",
         [] {
             auto levels = std::vector(QualitySettings::Levels().begin(), QualitySettings::Levels().end());
             // Index 2 has to be the quality level in force, or editing it would leave the picture
             // as it was and fail the test.
             levels[2].antiAliasing = 0;
             QualitySettings::SetLevels(levels);
         }},
        {"hard shadows", [&] { sun()->SetShadows(LightShadows::Hard); }},
        {"shadow resolution",
         [] {
             auto levels = std::vector(QualitySettings::Levels().begin(), QualitySettings::Levels().end());
             levels[2].shadowResolution = 256;
             QualitySettings::SetLevels(levels);
         }},
        {"resolution", [] { QualitySettings::SetResolution(45, 80); }},
        {"fixed DPI", [] { QualitySettings::SetFixedDpiFactor(0.5f); }},
        {"no skybox", [] { GetRenderSettings().skybox = {}; }},
        {"light colour", [&] { sun()->SetColor(Color::FromBytes(255, 128, 0)); }},
        {"light intensity", [&] { sun()->SetIntensity(0.4f); }},
        {"shadow colour", [] { GetRenderSettings().shadowColor = Color::FromBytes(128, 128, 255); }},
        {"ambient light", [] { GetRenderSettings().ambientColor = Color::White(); }},
        {"bloom", [&] { volume()->Bloom().emplace().threshold = 0.5f; }},
        {"vignette", [&] { volume()->Vignette().emplace(); }},
        {"orthographic camera", [&] { camera()->SetProjection(Projection::Orthographic); }},
        {"field of view", [&] { camera()->SetFieldOfView(30); }},
    };
    for (const auto& [name, change] : changes) {
        // Taken anew for each change, so that a change is measured against the untouched yard and
        // not against the one before it.
        const Image before = Draw();
        change();
        EXPECT_GT(Differences(before, Draw()), 20) << name;
        // Undoes the change by starting over, which is why the scene's file is added and loaded
        // again. The renderer and its context are not recreated and must cope with the whole scene
        // being replaced.
        Relaunch();
        Content::AddFile("scenes/yard.json", Yard);
        Scenes::Load("yard");
        RunFrames();
    }
}

TEST_F(RendererTest, ADisabledVolumeOrInactiveEffectShowsNothing) {
    const Image plain = Draw();
    const Ref<PostProcessVolume> volume = FindObject("Environment")->AddComponent<PostProcessVolume>();
    // The effect exists but is switched off; further down it is on while its volume is disabled.
    // Either switch alone must keep the picture identical in every colour channel.
    volume->Vignette().emplace().active = false;
    EXPECT_EQ(Differences(plain, Draw()), 0);

    volume->Vignette()->active = true;
    volume->SetEnabled(false);
    EXPECT_EQ(Differences(plain, Draw()), 0);
}

TEST_F(RendererTest, AGlowThatFindsNothingBrightGivesThePictureWithoutEffects) {
    // Without effects the scene is only scaled; with a glow that nothing reaches, the composite adds nothing to it.
    const Image plain = Draw();
    // No colour in the yard exceeds 1. As not one pixel may differ, the pass through the effects
    // must reproduce the plain picture without even a rounding step.
    FindObject("Environment")->AddComponent<PostProcessVolume>()->Bloom().emplace().threshold = 1;

    EXPECT_EQ(Differences(plain, Draw()), 0);
}

TEST_F(RendererTest, AQualityLevelWithoutPostProcessingLeavesTheVolumesOut) {
    const Image plain = Draw();
    const Ref<PostProcessVolume> volume = FindObject("Environment")->AddComponent<PostProcessVolume>();
    volume->Vignette().emplace();
    volume->Bloom().emplace().threshold = 0.5f;
    auto levels = std::vector(QualitySettings::Levels().begin(), QualitySettings::Levels().end());
    // The volume stays enabled with two active effects, so an unchanged picture can only come from
    // this switch.
    levels[2].postProcessing = false;
    QualitySettings::SetLevels(levels);

    EXPECT_EQ(Differences(plain, Draw()), 0);
}

TEST_F(RendererTest, ABlendShapeWeightReshapesTheModel) {
    Spawn(R"({"name": "Blob", "position": [2, 0, -4], "components": {"MeshRenderer": {"mesh": "models/blob.json"}}})");
    const Image rest = Draw();
    // The test relies on the blob having a blend shape at index 0 that moves its outline or
    // shading visibly.
    FindObject("Blob")->GetComponent<MeshRenderer>()->SetBlendShapeWeight(0, 100);

    EXPECT_GT(Differences(rest, Draw()), 20);
}

TEST_F(RendererTest, WithoutShadowsSurfacesAreLitAsWithThemWhereNoShadowFalls) {
    // Without shadows the light is worked out at the vertices; with them, at each pixel.
    Light::Sun()->SetShadows(LightShadows::Hard);
    const Image shadowed = Draw();
    Light::Sun()->SetShadows(LightShadows::None);
    const Image plain = Draw();

    // The ground in the sun near and far, and the pillar's face toward the camera, which the sun grazes.
    for (const Vec3 lit : {Vec3(0, 0, -6), Vec3(3, 0, 10), Vec3(-2.2f, 2, -0.5f)}) {
        // None of the three points may lie in shadow. The pillar spans x -2.5 to -1.5 with its
        // near face at z -0.5, so the third is on that face at half height, and the other two are
        // clear of the shadow strip around z 0.
        const Color a = At(shadowed, lit), b = At(plain, lit);
        // Two steps of an 8-bit channel are allowed, since interpolating between vertices rounds
        // differently from working at each pixel.
        EXPECT_NEAR(a.r, b.r, 2 / 255.f);
        EXPECT_NEAR(a.g, b.g, 2 / 255.f);
        EXPECT_NEAR(a.b, b.b, 2 / 255.f);
    }
}

/// A cloud of still particles, each a metre wide, at a point in front of the camera.
std::string Cloud(const std::string& name, Vec3 position, const std::string& color, const std::string& blend) {
    // Doubled braces are literal ones to fmt, and the single pairs take the arguments in order.
    // With no rate, one burst and no speed, the cloud stays as it was born. Thirty particles a
    // metre wide within 0.2 of the point overlap there, so even a faint colour adds up.
    return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": {{"ParticleSystem": {{
        "rate": 0, "bursts": [{{"count": 30}}], "lifetime": 10, "speed": 0, "size": 1,
        "shape": {{"type": "Sphere", "radius": 0.2}}, "space": "World", "color": "{}",
        "material": {{"shader": "particle", "blend": "{}", "floats": {{"_Hardness": 0.8}}}}}}}}}})",
                       name, position.x, position.y, position.z, color, blend);
}

TEST_F(RendererTest, ParticlesShowOverTheSceneWithOneDrawCallForEachSystem) {
    const Vec3 near(1.5f, 1, -6), far(-1.5f, 1, -6);
    const Image before = Draw();
    // The count belongs to the latest drawing, so it has to be read before the next one. The
    // clouds lie 3 apart at the same depth and reach 0.2 + 0.5 = 0.7 from their centres, so
    // neither tints the other's point.
    const int callsBefore = renderer->LastFrame().drawCalls;
    Spawn(Cloud("Glow", near, "#ff000040", "Additive"));
    Spawn(Cloud("Smoke", far, "#0000ffc0", "Alpha"));
    RunFrames();

    const Image after = Draw();

    // Each system has thirty particles, so a call for each particle would add 60 instead of 2.
    EXPECT_EQ(renderer->LastFrame().drawCalls, callsBefore + 2);
    // Added light makes the ground redder and no less bright; a covering cloud makes it bluer.
    const Color ground = At(before, near), glow = At(after, near);
    EXPECT_GT(glow.r, ground.r + 0.1f);
    EXPECT_GE(glow.g, ground.g - 0.01f);
    EXPECT_GT(At(after, far).b, At(before, far).b + 0.2f);
    EXPECT_LT(At(after, far).r, At(before, far).r - 0.2f);
}

TEST_F(RendererTest, ABlendedMeshLetsTheSceneShowThroughAndCastsNoShadow) {
    Spawn(R"({"name": "Pane", "position": [0, 0, -6], "components": {"MeshRenderer": {
        "mesh": {"type": "Mesh", "parts": [{"shape": "Box", "size": [2, 4, 0.1], "offset": [0, 2, 0]}]},
        "material": {"shader": "unlit", "color": "#ff000080", "blend": "Alpha"}}}})");
    const Vec3 onPane(0, 1, -6.1f);
    const Image image = Draw();

    // Half red over the grey ground behind it.
    const Color seen = At(image, onPane);
    // An alpha of 0x80 is about one half, so over a grey g the red is 0.5 + g / 2 and the green g
    // / 2: red exceeds green by 0.5 whatever the grey is.
    EXPECT_NEAR(seen.r, 0.5f + seen.g, 0.1f);
    EXPECT_GT(seen.g, 0.15f);
    // The sun in the west would throw an opaque pane's shadow on the ground to its east.
    const Vec3 east(1.6f, 0, -6);
    // The pane is a mere 0.1 thick and the sun shines along it, so an opaque one throws a strip
    // that thin along z -6, from the pane's edge at x 1 to x 5. A point off that line would miss
    // it.
    const int lit = Brightness(At(image, east));
    FindObject("Pane")->RequireComponent<MeshRenderer>()->OwnMaterial().SetBlend(BlendMode::Opaque);
    EXPECT_GT(lit, Brightness(At(Draw(), east)) + 30);
}

TEST_F(RendererTest, GizmosShowOnlyWhenTheRendererIsAskedForThem) {
    Spawn(R"({"position": [2, 0, -4], "components": {"BoxCollider": {"size": 2}}})");
    // The collider is already in the scene here, so the difference that follows comes from the
    // gizmos alone.
    const Image plain = Draw();
    renderer->SetDrawsGizmos(true);
    const Image shown = Draw();
    renderer->SetDrawsGizmos(false);

    EXPECT_GT(Differences(plain, shown), 50);
    // Switching them off again must leave nothing behind from the drawing that had them.
    EXPECT_EQ(Differences(plain, Draw()), 0);
}

TEST_F(RendererTest, ACameraDrawsIntoARenderTextureBeforeTheScreen) {
    Content::AddFile("mirror.json", R"({"type": "RenderTexture", "width": 32, "height": 16})");
    Spawn(R"({"position": [0, 50, 0], "rotation": [-90, 0, 0],
              "components": {"Camera": {"targetTexture": "mirror.json", "depth": 5}}})");
    const Ref<RenderTexture> mirror = Content::Load<RenderTexture>("mirror.json");
    // Zero is GL's name for no texture: loading the asset creates none, and drawing into it does.
    EXPECT_EQ(Renderer::TextureOf(*mirror), 0u);

    const Image image = Draw();

    EXPECT_NE(Renderer::TextureOf(*mirror), 0u);
    // The second camera, for all its depth of 5, must not become the main one, through which the
    // tests project their points.
    EXPECT_EQ(Camera::Main()->GetObject().Name(), "Camera");
    EXPECT_EQ(image.At(Size.x / 2, Size.y - 1), Color::FromBytes(0x20, 0x60, 0xe0));
}

TEST_F(RendererTest, AScreenshotIsAPictureOfTheFrame) {
    const std::filesystem::path file = settings.dataFolder / "shot.png";
    renderer->SaveScreenshot(file, Size);

    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, Size.x);
    EXPECT_EQ(picture->h, Size.y);
    SDL_FreeSurface(picture);
    // The folder "missing" is never created, so the file cannot be written, and that must surface
    // as an exception.
    EXPECT_THROW(renderer->SaveScreenshot(settings.dataFolder / "missing" / "shot.png", Size), GraphicsError);
}

}  // namespace
}  // namespace desktop
