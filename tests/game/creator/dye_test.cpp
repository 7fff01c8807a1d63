/*
 * Checks how a dye record becomes the settings of a piece's material, and how deformers reshape a
 * mesh. The dyeing tests pass records through one helper, which dyes the fixture's renderer and
 * returns the material it then holds. The last test leaves dyes aside and runs frames so that the
 * deformers act.
 */
#include "game/creator/colors/dye.h"

#include "engine/render/meshes/deformers.h"
#include "engine/render/texture.h"
#include "game/creator/colors/motifs.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class Dyeing : public SceneTest {
protected:
    const Material& Dyed(const MireloGradient& record) {
        Dye(piece, record);
        return *piece.material;
    }

    MeshRenderer& piece = NewObject().Add<MeshRenderer>(nullptr);
};

TEST_F(Dyeing, AGradientHoldsOverAPatternAndEndsInAHardEdge) {
    // Both flags are set and the gradient's shader wins. Scale 10 gives 1 but scale 50 gives 200,
    // so the edge hardens steeply.
    const Material& soft = Dyed({.IsGradient = true, .scale = 10, .position = 2, .isDesign = true});
    EXPECT_EQ(soft.shader, Material::Create("gradient")->shader);
    EXPECT_FLOAT_EQ(soft.GetFloat("_Gradient_Scale"), 1);
    EXPECT_FLOAT_EQ(soft.GetFloat("_Gradient_Offset"), 0.1f);
    EXPECT_EQ(Dyed({.IsGradient = true, .scale = 50}).GetFloat("_Gradient_Scale"), 200);
}

TEST_F(Dyeing, APatternsSettingsReachItsMaterial) {
    const Material& fresh = Dyed({.isDesign = true});
    EXPECT_EQ(fresh.GetFloat("_GridSize"), 20);
    EXPECT_FLOAT_EQ(fresh.GetFloat("_Spacing"), 1.2071f);
    EXPECT_EQ(fresh.GetVector("_Pos"), Vec4(50, 50, 15, 0));
    EXPECT_EQ(Dyed({.isDesign = true, .d_Spacing = 7}).GetFloat("_Spacing"), 1);
    // White is judged by how close the channels are, not by brightness: a spread of 0.07 passes,
    // one of 0.2 does not.
    EXPECT_EQ(Dyed({.color1 = {0.5f, 0.55f, 0.48f}, .isDesign = true}).GetFloat("_IsWhite"), 1);
    EXPECT_EQ(Dyed({.color1 = {0.5f, 0.7f, 0.5f}, .isDesign = true}).GetFloat("_IsWhite"), 0);
}

TEST_F(Dyeing, AMotifOutsideTheListsIsTheFirstOne) {
    for (const auto& [category, slot] : {std::pair(-1, 0), {5, 0}, {2, -3}, {3, 999}}) {
        EXPECT_EQ(Dyed({.isDesign = true, .d_Category = category, .d_Slot = slot}).GetTexture("_1st_ShadeMap"),
                  MotifAt(0, 0).texture());
    }
    for (const auto& list : Motifs())
        for (const DesignTexture& motif : list) EXPECT_NO_THROW(motif.texture()) << motif.image;
}

TEST_F(Dyeing, DeformersWorkFromTheOriginalMeshWheneverTheyChange) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 2, 0}};
    mesh->normals = {kUp};
    piece.mesh = mesh;
    auto& inflate = NewObject().Add<InflateDeformer>();
    auto& spherify = NewObject("Ball", {0, 0.5f, 0}).Add<SpherifyDeformer>();
    piece.Owner().Add<Deformable>().deformers = {inflate, spherify};

    // The second factor is smaller on purpose: 2 + 0.25 is 2.25, while adding to the mesh already
    // inflated would give 2.75.
    for (const float metres : {0.5f, 0.25f}) {
        inflate.factor = metres;
        RunFrames();
        EXPECT_THAT(piece.mesh->positions[0], Near({0, 2 + metres, 0}));
    }
    // Inflation stays at 0.25, yet the vertex ends at 1.5, one unit above the ball's centre at
    // 0.5.
    spherify.factor = 1;
    RunFrames();
    EXPECT_THAT(piece.mesh->positions[0], Near({0, 1.5f, 0}));
    EXPECT_THAT(mesh->positions[0], Near({0, 2, 0}));
}

}  // namespace
}  // namespace mirelo
