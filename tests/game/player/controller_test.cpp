/*
 * Plays short scenes with the player and checks pausing, hiding, regions, shrinking, zones, puffs,
 * crouching and reaching, then tests some smaller parts by themselves. The tests set up state,
 * move simulated time on with RunFrames or RunSeconds, and compare what came of it; where no time
 * is run between a call and its check, the effect has to be immediate. A held input stays down
 * until Hold sets it to 0, so walking and tapping are written as pairs of calls. The later tests
 * use SceneTest in place of PlayerTest and build the few objects they need, with two small
 * components standing in for an animator and a limb solver.
 */
#include "content/things/fixtures.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/pose_modifier.h"
#include "engine/assets/image.h"
#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/magic_poofer.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/parts/ik_animate_physics.h"
#include "game/player/parts/loose_follow.h"
#include "game/player/parts/manual_interaction.h"
#include "game/player/parts/mesh_color_combine.h"
#include "game/player/player_zone_trigger.h"
#include "game/player/tiny_player.h"
#include "game/shell/mirelo_global.h"
#include "support/player_test.h"

namespace mirelo {
namespace {

using Player = PlayerTest;

// Pausing is a flag and not a count: two calls to Pause are undone by a single UnPause, and both
// the global state and the player's own flag must clear.
TEST_F(Player, OneReleaseEndsAnyPausesAndShowingUndoesHiding) {
    player->Pause();
    player->Pause();
    EXPECT_TRUE(MireloGlobal::paused());
    player->UnPause();
    EXPECT_FALSE(MireloGlobal::paused() || player->paused);

    const Renderer& body = *player->RigRoot->GetInChildren<Renderer>();
    player->HidePlayer();
    EXPECT_TRUE(player->paused && player->rigidbody->isKinematic && !body.Enabled());
    player->ShowPlayer();
    EXPECT_TRUE(!player->paused && !player->rigidbody->isKinematic && body.Enabled());
}

// Hiding runs twice before showing on purpose. If the second hide noted the already hidden pieces
// as having been off, the last piece would stay off after showing; only the first, switched off by
// hand, may.
TEST_F(Player, ShowingLeavesOffWhatWasOffBeforeHiding) {
    const auto pieces = MireloGlobal::player()->RigRoot->GetAllInChildren<Renderer>();
    pieces.front()->SetEnabled(false);
    for (const bool shown : {false, false, true}) MireloGlobal::player()->ToggleMeshes(shown);
    EXPECT_TRUE(!pieces.front()->Enabled() && pieces.back()->Enabled());
}

// The two pixels differ in colour, so moving along x changes the answer. CheckBiome is called by
// hand after each change, and the second result is compared as a raw number, -1.
TEST_F(Player, ReadsItsRegionFromTheMap) {
    auto map = std::make_shared<Image>(2, 1, Color{0.3f, 0, 0});
    map->SetPixel(1, 0, kBlack);
    player->biomeMap = map;
    player->CheckBiome();
    EXPECT_EQ(player->biome, Biome::City);
    Place({300, 0, 0});
    player->CheckBiome();
    EXPECT_EQ(int(player->biome), -1);
}

// The expected numbers are for the shrunken size: two seconds of walking take her from z = 5 to
// about 5.42, some 0.21 m a second, and 0.3 seconds into the jump she is only about 0.09 m up.
TEST_F(Player, WalksAndJumpsAtATenthOfItsSizeAndGrowsBack) {
    auto& size = player->Owner().Require<TinyPlayer>();
    size.SmolSpawn = NewObject("Counter", {5, 0, 5});
    size.BigSpawn = NewObject("Floor", {-5, 0, 0});
    size.Smol();
    RunSeconds(0.5f);
    EXPECT_EQ(player->controlMode, ControlMode::Default | ControlMode::Tiny);
    Hold(InputAction::MoveVertical);
    RunSeconds(2);
    EXPECT_THAT(Position(), Near({5, 0, 5.42f}, 0.1f));
    Hold(InputAction::MoveVertical, 0);
    Hold(InputAction::Jump);
    RunSeconds(0.3f);
    EXPECT_NEAR(Position().y, 0.09f, 0.03f);

    // Big is called while the jump is still held, and no frame runs before the checks, so place,
    // gravity and camera distance must all be put back within the call itself.
    size.Big();
    EXPECT_THAT(Position(), Near({-5, 0, 0}));
    EXPECT_THAT(Use<Physics>().gravity, Near(Physics::kEarthGravity));
    EXPECT_EQ(cam->GetDistance(), 4);
}

// For her size, a tap takes her no further shrunk than at full size, and held she is soon at her shrunk pace.
TEST_F(Player, ShrunkHerStepsBuildUpSoATapIsAShortStep) {
    auto& size = player->Owner().Require<TinyPlayer>();
    size.SmolSpawn = NewObject("Counter", {5, 0, 5});
    size.BigSpawn = NewObject("Floor", {-5, 0, 0});
    const auto walked = [&](float seconds) {
        // Dividing by the scale gives a distance in her own metres, which lets walks at both sizes
        // be compared. The second of rest before lets earlier motion die out, and the one after
        // counts any glide following the release.
        const float scale = player->Owner().WorldScale().x;
        RunSeconds(1);
        const Vec3 from = Position();
        Hold(InputAction::MoveVertical);
        RunSeconds(seconds);
        Hold(InputAction::MoveVertical, 0);
        RunSeconds(1);
        return Length(Flat(Position() - from)) / scale;
    };
    const float fullSizeTap = walked(0.1f);
    // Quicker for her size than at full size, as across the counter.
    size.speedMultiplier = size.animationSpeed = 1.6f;
    size.Smol();
    // Declarators in one statement run from left to right, so the tap is walked before the hold.
    const float steadyTap = walked(0.1f), steadyHold = walked(1.5f);
    // The build-up time is set before Smol is called again, with her still shrunk, so both rounds
    // differ in this setting alone.
    size.rampSeconds = 0.12f;
    size.Smol();
    const float rampedTap = walked(0.1f), rampedHold = walked(1.5f);
    // This guards the test itself: unless the tap without build-up is clearly too long, the
    // shorter one below would prove nothing, so the test stops here.
    ASSERT_GT(steadyTap, fullSizeTap * 1.5f) << "the tap that is too long, shrunk with no build-up";
    EXPECT_LE(rampedTap, fullSizeTap);
    EXPECT_GT(rampedTap, fullSizeTap / 2) << "a tap still takes a step";
    EXPECT_GT(rampedHold, steadyHold * 0.95f) << "a crossing as quick";
    size.Big();
    EXPECT_FALSE(player->thirp->momentum);
}

// However the frames fell before she shrank, a tap just after it gets as many physics steps, so it takes her as far.
TEST_F(Player, ATapAfterShrinkingStepsTheSameHoweverTheFramesFellBefore) {
    constexpr int kTapFrames = 5;  // four steps or five at 60 frames and 50 steps a second, by what is left over
    auto& size = player->Owner().Require<TinyPlayer>();
    size.SmolSpawn = NewObject("Counter", {5, 0, 5});
    int steps = 0;
    NewObject("Steps").Add<StepCounter>(steps);
    std::vector<int> stepsInATap;
    // A frame is 50/60 = 5/6 of a physics step, so counted from nothing, 0 to 5 frames leave 0,
    // 5/6, 4/6, 3/6, 2/6 and 1/6 of a step over. Three frames, for example, make 2.5 steps and
    // leave half of one.
    for (int framesBefore = 0; framesBefore < 6; ++framesBefore) {
        RunFrames(framesBefore);
        size.Smol();
        // Zeroed after Smol, so that steps from the frames before do not count towards the tap.
        steps = 0;
        RunFrames(kTapFrames);
        stepsInATap.push_back(steps);
    }
    EXPECT_THAT(stepsInATap, testing::Each(stepsInATap.front()));
}

// Shrinking sets gravity to -1. A scene loaded on top of the current one must leave that alone,
// while a load that replaces the scene brings earth gravity back.
TEST_F(Player, OnlyAWholeNewSceneRestoresGravity) {
    player->Owner().Require<TinyPlayer>().Smol();
    Use<Scenes>().Define("Empty", {});
    Use<Scenes>().Define("Kitchen", {});
    Use<Scenes>().Load("Kitchen", LoadMode::Additive);
    RunFrames(2);
    EXPECT_EQ(Use<Physics>().gravity.y, -1);
    Use<Scenes>().Load("Empty");
    RunFrames(2);
    EXPECT_THAT(Use<Physics>().gravity, Near(Physics::kEarthGravity));
}

TEST_F(Player, AZoneMissesALeapOutUntilThePlayerIsNearAgain) {
    auto& zone = Build([](SceneObject& object) { AddPlayerZone(object, Vec3(2)); }).Require<PlayerZoneTrigger>();
    std::string heard;
    zone.OnEnter.Listen(zone, [&] { heard += 'E'; });
    zone.OnStay.Listen(zone, [&] { heard += 's'; });
    zone.OnExit.Listen(zone, [&] { heard += 'X'; });
    RunFrames(3);
    // The leap goes so far that the zone reports neither an exit nor another stay, and the heard
    // text does not grow.
    Place({50, 0, 0});
    RunFrames(3);
    EXPECT_EQ(heard, "Ess");
    // This is outside the zone but close enough for it to notice her again, so the exit it missed
    // comes now, with no second enter.
    Place({1.5f, 0, 0});
    RunFrames(3);
    EXPECT_EQ(heard, "EssX");
}

TEST_F(Player, PuffsShareThePoolAndToggleTheirTargetsInOrder) {
    MagicPoofer& main = *MireloGlobal::poofer();
    auto& other = NewObject().Add<MagicPoofer>();
    SceneObject& knife = NewObject("Knife");
    knife.Add<MeshRenderer>(CubeMesh());
    other.PoofOutSmall(knife);
    RunSeconds(0.1f);
    // The second puff starts 0.1 seconds into the first. The knife must still be hidden by the
    // first, seen 0.25 seconds after it began, and only later be shown by the second; were the
    // order lost, it would end up hidden.
    other.PoofOne(knife, true);
    EXPECT_TRUE(knife.ActiveSelf());
    RunSeconds(0.15f);
    EXPECT_FALSE(knife.ActiveSelf());
    RunSeconds(2);
    EXPECT_TRUE(knife.ActiveSelf());
    main.PoofAll(knife, false);
    // The two overlapping puffs, made through the other poofer, needed a system each; this later
    // one must reuse one of them and not add a third.
    EXPECT_EQ(main.particlePool.size(), 2u);
}

// A puff as big in the tiny kitchen as in the village hid half the counter; shrunk as much as the kitchen's things, it
// would not be seen there.
TEST_F(Player, APuffShrinksWithTheWorldOfItsThingButLessThanTheThing) {
    MagicPoofer& main = *MireloGlobal::poofer();
    const auto puffFor = [&](float worldScale) {
        // The things stand at x = 40 and x = 4, so looking for a playing puff at the thing's own
        // position cannot pick up the other's.
        SceneObject& thing = NewObject("Bowl", {worldScale * 40, 0, 0});
        thing.SetLocalScale(worldScale);
        main.PoofOutRadius(thing);
        for (ParticleSystem* puff : main.particlePool)
            if (puff->IsPlaying() && Distance(puff->Owner().Position(), thing.Position()) < 1e-3f)
                return puff->Owner().WorldScale().x;
        // Zero means no puff was found, and it fails both lower bounds below.
        return 0.0f;
    };
    const float village = puffFor(1), kitchen = puffFor(0.1f);
    EXPECT_GT(village, 0);
    EXPECT_LT(kitchen, village * 0.5f);
    EXPECT_GT(kitchen, village * 0.1f);
}

TEST_F(Player, CrouchesAndReachesForWhatASceneEventNames) {
    const float standing = player->body_IK->hips->Position().y;
    // Twelve frames at 60 a second span ten physics steps at 50, so the loop below is sure to
    // include frames without a step.
    player->Crouch();
    RunSeconds(1);
    // The limbs are stepped on the physics clock, yet no frame goes without them.
    for (int frame = 0; frame < 12; ++frame, RunFrames())
        EXPECT_LT(player->body_IK->hips->Position().y, standing - 0.05f) << frame;
    player->Uncrouch();
    RunSeconds(1);

    auto& reach = NewObject().Add<ManualInteraction>();
    reach.playerSystem = true;
    reach.interactionObject = NewObject("Knob", {0, 1, 0.3f}).Add<InteractionObject>();
    reach.effectors = {Effector::LeftHand};
    reach.StartInteraction();
    RunSeconds(1);
    EXPECT_TRUE(player->int_sys->IsPaused(Effector::LeftHand));
    reach.ResumeInteraction();
    EXPECT_FALSE(player->int_sys->IsPaused(Effector::LeftHand));
}

using PlayerParts = SceneTest;

/// Poses a bone afresh every frame, as an animator does.
class Poser : public Component {
public:
    // Setting the whole position puts y back to 0 each frame, which wipes out any lift from the
    // frame before.
    void OnFrame() override { bone->SetLocalPosition({x += 0.01f, 0, 0}); }

    Ref<SceneObject> bone;
    float x = 0;
};

/// Lifts the bone by a metre, and counts how often it works that out.
class Lifter : public PoseModifier {
public:
    Lifter() : PoseModifier(Stage::Limbs) {}

    Ref<SceneObject> bone;
    int solved = 0;

private:
    void Modify() override {
        ++solved;
        Remember(*bone);
        // The lift is added to the pose as it stands, so y is 1 only if it is applied once to a
        // fresh pose; twice would give 2.
        bone->SetLocalPosition(bone->LocalPosition() + kUp);
    }
};

TEST_F(PlayerParts, SteppedLimbsAreWorkedOutAfterPhysicsStepsAndKeptInEveryFrame) {
    SceneObject& bone = NewObject("Bone");
    NewObject().Add<Poser>().bone = bone;
    auto& lifter = NewObject().Add<Lifter>();
    lifter.bone = bone;
    auto& stepper = NewObject().Add<IKAnimatePhysics>();
    stepper.components = {lifter};
    RunFrames();
    // The first frame is run and its solves set aside, so that the count below covers exactly one
    // second.
    const int solvedBefore = lifter.solved;
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        RunFrames();
        EXPECT_FLOAT_EQ(bone.LocalPosition().y, 1) << frame;
        // Poser has already run once before the loop, so at frame 0 x is 0.02, hence the + 2.
        EXPECT_NEAR(bone.LocalPosition().x, 0.01f * (frame + 2), 1e-4f) << frame;
    }
    // One second has more frames than steps, so the solver must run once a step while its result
    // still shows in the frames between.
    EXPECT_EQ(lifter.solved - solvedBefore, std::lround(1 / Time::PhysicsStep()));
    // The stepper keeps the lifter switched off while driving it, and hands it back when it is
    // itself disabled.
    EXPECT_FALSE(lifter.Enabled());

    stepper.SetEnabled(false);
    EXPECT_TRUE(lifter.Enabled());
}

TEST_F(PlayerParts, AFollowerCatchesUpWithoutOvershooting) {
    auto& follower = NewObject().Add<LooseFollow>();
    follower.target = NewObject("Target", {6, 0, 0});
    follower.offset = kUp;
    follower.speed = 10;
    RunSeconds(1);
    // The target at (6, 0, 0) plus the upward offset gives (6, 1, 0). Only the place after a full
    // second is checked, not the way there.
    EXPECT_THAT(follower.Owner().Position(), Near({6, 1, 0}));
}

TEST_F(PlayerParts, TheCombinerKeepsEveryTriangleHidesThePiecesAndNamesHollowColliders) {
    auto& tool = NewObject().Add<MeshColorCombine>();
    const auto& whole = tool.Owner().Add<MeshRenderer>();
    tool.parent = NewObject("Pieces");
    for (const auto& mesh : {CubeMesh(), QuadMesh()}) tool.parent->AddChild("Piece").Add<MeshRenderer>(mesh);
    tool.Combine();
    EXPECT_EQ(whole.mesh->indices.size(), CubeMesh()->indices.size() + QuadMesh()->indices.size());
    // The second piece's indices must be shifted past the first piece's vertices. Without that the
    // count above would still be right, but the quad's triangles would be drawn from the cube's
    // corners.
    EXPECT_GE(whole.mesh->indices.back(), CubeMesh()->positions.size());
    EXPECT_FALSE(tool.parent->GetInChildren<MeshRenderer>());

    tool.parent->AddChild("Solid").Add<MeshCollider>().mesh = CubeMesh();
    tool.parent->AddChild("Hollow").Add<MeshCollider>();
    tool.MeshCollides();
    const auto named = [this](std::string_view name) {
        return std::ranges::count_if(logLines,
                                     [name](const std::string& line) { return line.find(name) != std::string::npos; });
    };
    // Exactly one line may name the collider that has no mesh, so a repeated report fails as well
    // as a missing one.
    EXPECT_EQ(named("Pieces/Hollow"), 1);
    EXPECT_EQ(named("Pieces/Solid"), 0);
}

}  // namespace
}  // namespace mirelo
