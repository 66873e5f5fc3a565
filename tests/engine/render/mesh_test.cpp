/*
 * Builds meshes from parts and checks their geometry, then follows them through blend shapes,
 * content files, animation clips and renderers, and ends with the size that quality settings give
 * the render target. Geometry tests build a mesh directly, while the later ones load it through
 * content and a spawned object. Expected shapes come from triangle counts, boxes, or a second mesh
 * built in the pose that a blend should reach.
 */
#include "engine/render/mesh.h"

#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class MeshTest : public EngineTest {
protected:
    // Takes both lists by value and moves them into the mesh, so a caller can go on using its own
    // copies for comparison.
    static std::unique_ptr<Mesh> Built(std::vector<MeshPart> parts, std::vector<BlendShapeSource> blendShapes = {}) {
        auto mesh = std::make_unique<Mesh>();
        mesh->Build(std::move(parts), std::move(blendShapes));
        return mesh;
    }
};

TEST_F(MeshTest, EveryShapeFacesOutwardAndFillsItsBox) {
    // A cap of 8 corners splits into 6 triangles. That gives the cylinder 16 for its side and 12
    // for two caps, and the cone 8 for its side and 6 for its base.
    const struct {
        PrimitiveShape shape;
        int triangles;
    } cases[] = {
        {PrimitiveShape::Box, 12},
        {PrimitiveShape::Sphere, 8 * 2 + 8 * 2 * 2},  // Two rings of fans and two of quads, with 8 segments.
        {PrimitiveShape::Cylinder, 8 * 2 + 6 * 2},
        {PrimitiveShape::Cone, 8 + 6},
        {PrimitiveShape::Plane, 2},
    };
    // Differs on each axis, so a part that is misplaced or has its axes swapped cannot pass by
    // symmetry.
    const Vec3 offset(1, 2, 3);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(EnumName(row.shape)));
        const MeshPart part{.shape = row.shape,
                            .size = Vec3(2, 4, 6),
                            .offset = offset,
                            .rotation = FromEuler({0, 90, 0}),
                            .color = Color::FromBytes(255, 0, 0),
                            .segments = 8};
        const auto built = Built({part});
        const Mesh& mesh = *built;

        ASSERT_EQ(mesh.TriangleCount(), row.triangles);
        // Turned a quarter about y, the 2 by 6 footprint becomes 6 by 2.
        const Vec3 extents = row.shape == PrimitiveShape::Plane ? Vec3(3, 0, 1) : Vec3(3, 2, 1);
        EXPECT_THAT(mesh.GetBounds().Max(), IsNear(offset + extents));
        EXPECT_THAT(mesh.GetBounds().Min(), IsNear(offset - extents));
        // Every three vertices in a row make one triangle, so the step of 3 visits each triangle
        // by its first corner.
        for (int i = 0; i < mesh.VertexCount(); i += 3) {
            const Vec3 a = mesh.Positions()[i], b = mesh.Positions()[i + 1], c = mesh.Positions()[i + 2];
            const Vec3 normal = mesh.Normals()[i];
            EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
            // Clockwise as seen from the side the normal points to, and that side is away from the middle.
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), normal), 0);
            // A plane's middle lies in its own surface, so the direction from there to a triangle
            // says nothing about its facing, and up is used instead.
            const Vec3 outward = row.shape == PrimitiveShape::Plane ? Up : (a + b + c) / 3.f - offset;
            EXPECT_GT(glm::dot(normal, outward), 0);
            EXPECT_EQ(mesh.Colors()[i], part.color);
        }
    }
}

TEST_F(MeshTest, AMirroredPartStillFacesOutward) {
    // A negative size on one axis mirrors the box and reverses the winding of its triangles, which
    // the build has to make up for.
    const auto built = Built({{.shape = PrimitiveShape::Box, .size = Vec3(-1, 1, 1)}});
    const Mesh& mesh = *built;

    for (int i = 0; i < mesh.VertexCount(); i += 3) {
        const Vec3 centre = (mesh.Positions()[i] + mesh.Positions()[i + 1] + mesh.Positions()[i + 2]) / 3.f;
        // The box sits at the origin, so a triangle's centre is itself the direction outward.
        EXPECT_GT(glm::dot(mesh.Normals()[i], centre), 0);
    }
}

TEST_F(MeshTest, ABlendShapeMovesTheVerticesOfThePartsItPoses) {
    const std::vector<MeshPart> parts{{.name = "Body", .shape = PrimitiveShape::Sphere, .segments = 6},
                                      {.name = "Hat", .shape = PrimitiveShape::Cone, .offset = Vec3(0, 1, 0)}};
    BlendShapeSource swell{.name = "Swell"};
    // The shape names the part it poses and gives just the size, leaving the rest of the part as
    // it was.
    swell.parts["Body"].size = Vec3(2);
    const auto built = Built(parts, {swell});
    const Mesh& mesh = *built;
    std::vector<MeshPart> posedParts = parts;
    // Gives the part itself the size that the shape sets, so this second mesh is what full weight
    // must reach.
    posedParts[0].size = Vec3(2);
    const auto posed = Built(posedParts);
    ASSERT_EQ(mesh.BlendShapeIndex("Swell"), 0);
    // An unknown name yields -1 and does not throw.
    EXPECT_EQ(mesh.BlendShapeIndex("Shrink"), -1);

    std::vector<Vec3> positions, normals;
    for (const float weight : {0.f, 50.f, 100.f}) {
        // Takes one weight per blend shape, in percent: 50 puts each vertex halfway between the
        // plain and the posed mesh.
        mesh.Blend(std::vector<float>{weight}, positions, normals);
        for (int i = 0; i < mesh.VertexCount(); ++i) {
            const Vec3 expected = Lerp(mesh.Positions()[i], posed->Positions()[i], weight / 100);
            // Stops at the first wrong vertex, as one bad delta would otherwise repeat the failure
            // for many.
            ASSERT_THAT(positions[i], IsNear(expected)) << "vertex " << i << " at weight " << weight;
        }
    }
    // The hat is not in the shape, so it stays put.
    const int firstHatVertex = Built({parts[0]})->VertexCount();
    // Vertices follow the order of the parts, so the vertex count of the body alone is the index
    // of the hat's first vertex.
    EXPECT_EQ(mesh.GetBlendShape(0).positionDeltas[firstHatVertex], Vec3(0));
}

TEST_F(MeshTest, ContentBuildsTheMeshAndNamesABlendShapesMissingPart) {
    Content::AddFile("good.json", R"({"type": "Mesh", "parts": [{"name": "A", "shape": "Cone", "segments": 5}],
        "blendShapes": [{"name": "Tall", "parts": {"A": {"size": [1, 3, 1]}}}]})");
    Content::AddFile("bad.json", R"({"type": "Mesh", "parts": [{"name": "A"}],
        "blendShapes": [{"name": "Tall", "parts": {"B": {"size": 2}}}]})");

    const Ref<Mesh> good = Content::Load<Mesh>("good.json");
    // Five triangles around the side, and a base of five corners split into three.
    EXPECT_EQ(good->TriangleCount(), 5 + 3);
    EXPECT_EQ(good->BlendShapeCount(), 1);
    // The shape poses a part "B" while the mesh has just "A". Loading fails and the message names
    // the part, so that an author can find the slip.
    EXPECT_THAT([] { Content::Load<Mesh>("bad.json"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("names no part \"B\"")));
}

TEST_F(MeshTest, AClipsFloatTrackDrivesTheBlendShapeOfItsName) {
    // Three tracks aim at the same renderer, but just the first has both the "blendShape." prefix
    // and the name of a shape in the mesh. The second lacks the prefix and the third names an
    // unknown shape.
    Content::AddFile("clips/puff.json", R"({"type": "AnimationClip", "tracks": [
        {"path": "Body", "property": "Float", "name": "blendShape.Swell", "keys": [[0, 0], [1, 100]]},
        {"path": "Body", "property": "Float", "name": "Swell", "keys": [[0, 50]]},
        {"path": "Body", "property": "Float", "name": "blendShape.Shrink", "keys": [[0, 50]]}]})");
    const Ref<Object> blob = Spawn(R"({"components": {"ClipPlayer": {"clips": ["clips/puff.json"]}},
        "children": [{"name": "Body", "components": {"MeshRenderer": {"mesh": "models/blob.json"}}}]})");
    const Ref<MeshRenderer> body = FindObject("Body")->RequireComponent<MeshRenderer>();
    const int swell = body->GetMesh()->BlendShapeIndex("Swell");

    EXPECT_TRUE(body->HasAnimatedFloat("blendShape.Swell"));
    // In turn: no prefix, an unknown shape, a prefix with no name after it, and a prefix in the
    // wrong case.
    for (const char* other : {"Swell", "blendShape.Shrink", "blendShape.", "blendshape.Swell"}) {
        EXPECT_FALSE(body->HasAnimatedFloat(other)) << other;
    }
    blob->RequireComponent<ClipPlayer>()->Play("puff");
    Advance(0.5f);
    // The keys run from 0 to 100 in one second, so half a second gives about 50. One frame at 60
    // per second moves the weight by about 1.7, which the tolerance of 2 allows for.
    EXPECT_NEAR(body->BlendShapeWeight(swell), 50, 2);
    EXPECT_TRUE(body->IsBlended());
    const uint32_t version = body->BlendVersion();
    // Takes the clip to about 1.5 s, beyond its last key, where the weight holds at exactly 100.
    Advance(1);
    EXPECT_EQ(body->BlendShapeWeight(swell), 100);
    // Once the clip holds still, the vertices need not be blended again.
    const uint32_t settled = body->BlendVersion();
    // The version rises while weights change, which is how a user of the blended vertices can tell
    // that they are out of date.
    EXPECT_GT(settled, version);
    Advance(0.5f);
    EXPECT_EQ(body->BlendVersion(), settled);
    // The tracks that name no blend shape of the mesh were left out, with a warning each.
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 2u);
}

TEST_F(MeshTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    Content::AddFile("flat.json", R"({"type": "Mesh", "parts": [{"shape": "Plane"}]})");
    Content::AddFile("region.json", R"({"type": "Material", "floats": {"_Region_Mask": 0.25}})");
    const auto spawn = [&] {
        return Spawn(R"({"components": {"MeshRenderer": {"mesh": "flat.json", "material": "region.json"}}})")
            ->GetComponent<MeshRenderer>();
    };
    // Both renderers name the same material file and so begin with the same shared material.
    const Ref<MeshRenderer> first = spawn(), second = spawn();

    first->OwnMaterial().SetFloat("_Region_Mask", 1);
    // A second call must return the same own material, or the value set on the line before would
    // be lost.
    first->OwnMaterial().SetFloat("_Fresnel_Power", 1.7f);

    EXPECT_EQ(first->GetMaterial()->GetFloat("_Region_Mask"), 1);
    EXPECT_EQ(first->GetMaterial()->GetFloat("_Fresnel_Power"), 1.7f);
    EXPECT_EQ(second->GetMaterial()->GetFloat("_Region_Mask"), 0.25f);
    EXPECT_EQ(Content::Load<Material>("region.json")->GetFloat("_Region_Mask"), 0.25f);
    // Compares the references and not the values: the second renderer still holds the very
    // material that content hands out.
    EXPECT_EQ(second->GetMaterial(), Content::Load<Material>("region.json"));
}

TEST_F(MeshTest, TheRenderSizeFollowsResolutionScaleAndFixedDpi) {
    const Screen screen = Screen::OfWindow(1080, 1920);  // 480 DPI.
    const struct {
        int level;
        Vec2i resolution;
        float dpiFactor;
        Vec2i expected;
    } cases[] = {
        {2, {0, 0}, 1, {1080, 1920}},       {0, {0, 0}, 1, {810, 1440}},  // The low level draws at three quarters.
        {2, {540, 960}, 1, {540, 960}},                                   // A resolution that was set.
        {2, {4000, 4000}, 1, {1080, 1920}},                               // Never above the screen's.
        {2, {0, 0}, 0.5f, {540, 960}},      {0, {540, 960}, 0.5f, {202, 360}},
    };
    // The factors multiply: in the last row 540 by 960 is halved for DPI and then cut to three
    // quarters, which makes 202.5 by 360, expected as 202 by 360.
    for (const auto& row : cases) {
        QualitySettings::SetLevel(row.level);
        // A resolution of zero in a row means that none is set, so the screen's own size applies.
        if (row.resolution.x > 0) QualitySettings::SetResolution(row.resolution.x, row.resolution.y);
        QualitySettings::SetFixedDpiFactor(row.dpiFactor);
        EXPECT_EQ(QualitySettings::RenderSize(screen), row.expected) << "level " << row.level;
        // Starts the next row afresh, so that a resolution set for this one does not carry over to
        // a row that sets none.
        Relaunch();
    }
}

}  // namespace
}  // namespace engine
