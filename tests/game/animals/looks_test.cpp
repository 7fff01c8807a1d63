/*
 * Checks what changes an animal's look or pose once it is built: bone offsets and scales, skin
 * colours and textures, and the corrections that keep body and ragdoll together. Half the tests
 * use bare objects, where one component can be watched alone; the others build a whole cat and
 * switch off what would compete with the part under test. Offsets are run over several frames, so
 * that one added again each frame would show, while skin changes are read back with no frame in
 * between.
 */
#include "content/animals/animal.h"
#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/texture.h"
#include "engine/script/data.h"
#include "game/animals/looks/retarget_fix.h"
#include "game/animals/looks/set_skin.h"
#include "game/animals/ragdoll/behaviour_pickup.h"
#include "support/animal_test.h"

namespace mirelo {
namespace {

using LooksTest = AnimalTest;

TEST_F(LooksTest, FixUpsNeverPileUpAndAScaleBoneComesAndGoes) {
    SceneObject& model = NewObject();
    SceneObject &neck = model.AddChild("Neck", kUp), &tail = model.AddChild("Tail");
    auto& fix = model.Add<RetargetFix>();
    fix.reference = model;
    fix.TargetMesh = model.Add<SkinnedMeshRenderer>();
    fix.TargetMesh->bones = {neck};
    fix.GetBones();
    // The neck rests at (0, 1, 0), so one application gives (0, 1, 1); if offsets piled up, z
    // would grow with each frame run below.
    fix.bones[0].offset = kForward;
    fix.bones[0].localRotation = Euler(0, 10, 0);
    fix.bones[0].vertexScale = Vec3(2);
    tail.Add<RotationFixer>();
    RunFrames();
    tail.SetLocalRotation(Euler(40, 0, 0));
    RunFrames(5);
    EXPECT_THAT(neck.LocalPosition(), Near({0, 1, 1}));
    EXPECT_NEAR(YawOf(neck.Forward()), 10, 0.01f);
    EXPECT_EQ(fix.TargetMesh->bones[0]->name, "scale_Neck");
    EXPECT_THAT(tail.Forward(), Near(kForward));

    fix.bones[0].vertexScale = Vec3(1);
    // At a scale of one the renderer must point at the neck itself again, with no scale child left
    // under it.
    fix.UpdateBoneList();
    RunFrames();
    EXPECT_EQ(fix.TargetMesh->bones[0], &neck);
    EXPECT_TRUE(neck.Children().empty());
}

TEST_F(LooksTest, AnOffsetIsAddedOnceAndByItsWeight) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    // A running animator could rewrite the pose and hide a growing offset. At half weight the ear
    // must stay 0.5 above rest; piled up over five frames it would be 2.5.
    cat.Anim->SetEnabled(false);
    SceneObject& ear = cat.Owner().Require("EarL");
    const Vec3 rest = ear.LocalPosition();
    auto& fix = cat.headBone->Add<UnscaleChildren>();
    fix.skinnedMesh = cat.mainMesh;
    fix.Weight = 0.5f;
    fix.GetBones();
    for (UnscaleChildren::Entry& entry : fix.bones) entry.Pos = entry.bone == &ear ? kUp : Vec3();
    RunFrames(5);
    EXPECT_THAT(ear.LocalPosition(), Near(rest + kUp * 0.5f));
    cat.HideAnimal();
    cat.SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(ear.LocalPosition(), Near(rest));
}

TEST_F(LooksTest, ASkinColoursItsRendererAndPassesTheShowcaseLookDown) {
    SceneObject& model = Build([](SceneObject& root) {
        for (SceneObject* piece : {&root, &root.AddChild("Hat")}) {
            piece->Add<MeshRenderer>();
            piece->Add<SetSkin>().m_Color = {1, 0.5f, 0, 1};
        }
    });
    // Called on the root alone but read from the hat, which shows the look reaching children. The
    // shade is 0.9 of the colour, so green goes from 0.5 to 0.45 while alpha stays 1.
    model.Require<SetSkin>().GleamMat(false, true, false);
    const Properties& hat = model.Require("Hat").Require<Renderer>().properties;
    EXPECT_EQ(hat.GetColor("_1st_ShadeColor"), (Color{0.9f, 0.45f, 0, 1}));
    EXPECT_EQ(hat.GetFloat("_DMult"), 3);
}

TEST_F(LooksTest, ALooseRagdollThatIsPulledTakesItsAnimalAlong) {
    kitty_AI& cat = NewAnimal({0, 0, 5});
    cat.Freeze();
    // Keeps the presets from competing with the zero pin weight set below.
    cat.MuscleProperties->SetEnabled(false);
    SceneObject& puppet = cat.puppet->Owner();
    auto& pull = puppet.Add<ForceTowards>();
    pull.target = NewObject("Target", {2, 0.2f, 5});
    pull.force = 600;
    auto& behaviour = puppet.Add<Behaviour_Pickup>();
    behaviour.props.duration = 0.1f;
    behaviour.props.defaults.weights.pin = 0;
    behaviour.FixRootPosition = true;
    cat.SetRagdollActive(true);
    RunSeconds(1.2f);
    EXPECT_GT(cat.Owner().Position().x, 0.5f);
    behaviour.SetEnabled(false);
    EXPECT_EQ(pull.rb->maxAngularVelocity, 7);
}

TEST_F(LooksTest, FixUpsTransferToOtherBonesAndANewSkinShowsAtOnce) {
    SceneObject &from = NewObject(), &to = NewObject();
    auto &source = from.Add<RetargetFix>(), &copy = to.Add<RetargetFix>();
    // The third entry has no counterpart in the copy's list of two, and the transfer must cope
    // with that.
    source.bones = {{.bone = from, .offset = kUp}, {.bone = from}, {.bone = from, .uniformScale = 2}};
    copy.bones = {{.bone = to}, {.bone = to, .uniformScale = 3}};
    source.Transfer(copy);
    EXPECT_TRUE(copy.bones[0].bone == &to && copy.bones[0].offset == kUp);
    EXPECT_EQ(copy.bones[1].uniformScale, 3) << "a neutral entry overwrites nothing";

    const auto& coat = to.Add<MeshRenderer>(CubeMesh());
    const TexturePtr spots = Texture::Blank({2, 2});
    to.Add<SetSkin>().SetNewSkin(spots);
    EXPECT_EQ(coat.properties.GetTexture("_MainTex"), spots);
}

TEST_F(LooksTest, AStrayPelvisIsPutBackOnlyWhileNothingElseMovesIt) {
    const Data row = Data::Parse("return { kind = 'Cat', model = 'ginger' }", "row");
    auto& cat = Build([&](SceneObject& root) { AddAnimal(root, row, *player).pelvisFix = true; }).Require<kitty_AI>();
    const Vec3 rest = cat.pelvis->LocalPosition();
    RunFrames(2);
    cat.SetRagdollActive(false);
    const Vec3 stray(0, 5, 0);
    // The springs move the pelvis themselves, so while they are on the stray position must be left
    // alone; only with them off is the rest position restored.
    for (const bool springs : {true, false}) {
        cat.d_Bone->SetEnabled(springs);
        cat.pelvis->SetLocalPosition(stray);
        cat.TryFixPelvis();
        EXPECT_THAT(cat.pelvis->LocalPosition(), Near(springs ? stray : rest));
    }
}

}  // namespace
}  // namespace mirelo
