#include <array>
#include <optional>

#include "content/talk/talk.h"
#include "content/things/fixtures.h"
#include "content/world/scenery_models.h"
#include "engine/assets/terrain_data.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/animals/kitty_ai.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/cam_zone.h"
#include "game/player/camera/clear_of_buttons.h"
#include "game/player/camera/free_movement.h"
#include "game/player/camera/in_use_in_view.h"
#include "game/player/camera/lens_room.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/offered_in_view.h"
#include "game/player/camera/rise_over.h"
#include "game/player/camera/see_through.h"
#include "game/player/camera/talk_framing.h"
#include "game/player/camera/view_angles.h"
#include "game/player/tiny_player.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "support/player_test.h"

namespace mirelo {
namespace {

using namespace InputAction;

class Cameras : public PlayerTest {
protected:
    void ChooseAutomatic(bool on) {
        cam->updateShadersOnly = on;
        cam->autoCam->SetEnabled(on);
    }

    float Yaw() const { return YawOf(cam->Owner().Forward()); }
    float Pitch() const { return DeltaAngle(0, EulerAngles(cam->Owner().Rotation()).x); }

    /// Frames the talks, and Kiva has one to start: "Hello".
    TalkFraming& AddTalkFraming() {
        Dialogue().database.MergeConversations("== Hello\nKiva: Hello.\n", "test.talk");
        auto& framing = Build([](SceneObject&) {}, "Talk").Add<TalkFraming>();
        framing.cam = cam;
        framing.obstacles = layer::kScenery;
        return framing;
    }

    /// Where a talk is framed, the speaker's face stands past her head and towards the view, seen along `line` from
    /// her; where it is not, the view stays at `kept`.
    void ExpectFramedOrKept(bool framed, float line, float kept) const {
        constexpr float kNearestDegrees = 20, kFurthestDegrees = 90;  // of the view off the line to the speaker
        constexpr float kStillDegrees = 1;
        if (!framed) {
            EXPECT_NEAR(DeltaAngle(kept, Yaw()), 0, kStillDegrees) << "kept where it was";
            return;
        }
        const float off = std::abs(DeltaAngle(line, Yaw()));
        EXPECT_GT(off, kNearestDegrees) << "the speaker's face past her head";
        EXPECT_LT(off, kFurthestDegrees) << "the speaker's face towards the view";
    }

    /// With the view a little aside of her heading, starts a talk framed on `speaker`; the yaw it settles on.
    float StartFramedTalk(TalkFraming& framing, SceneObject& speaker) {
        cam->x = YawOf(kForward) + 10, cam->y = 20;
        RunSeconds(0.5f);
        Dialogue().StartConversation("Hello");
        framing.Frame(speaker);
        RunSeconds(1.5f);
        return Yaw();
    }

    /// Ends the talk and lets the view swing back.
    void EndTalk(TalkFraming& framing) {
        Dialogue().StopConversation();
        framing.Release();
        RunSeconds(1.5f);
    }
};

TEST_F(Cameras, PitchStaysWithinItsLimitsWhichSwappedControlsWiden) {
    Hold(CameraVertical, -1);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(cam->y, 80);
    cam->swapMoveCam = true;
    cam->Override(0, -1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(cam->y, 90);
}

TEST_F(Cameras, AdoptingAnUpwardViewDoesNotFlipIt) {
    cam->freezeAngle = true;
    cam->manualRotation = Euler(-10, 30, 0);
    cam->manualSpeed = 1000;
    RunSeconds(0.5f);
    cam->SetAngle();
    cam->freezeAngle = false;
    RunFrames(2);
    EXPECT_NEAR(Pitch(), -10, 0.1f);
    EXPECT_NEAR(Yaw(), 30, 0.1f);
}

TEST_F(Cameras, BothStayInFrontOfWallsAndIgnoreInputInMenus) {
    AddBlock({0, 5, -2}, {20, 10, 0.2f});
    for (const bool automatic : {false, true}) {
        ChooseAutomatic(automatic);
        RunFrames(2);
        EXPECT_GT(cam->Owner().Position().z + cam->cam->nearClip, -1.91f);
        // Then a little further, so that sills and frames standing out from the wall keep out of the lens.
        RunSeconds(0.5f);
        EXPECT_GT(cam->Owner().Position().z, -1.9f + 0.15f);

        Time::SetScale(0.99f);
        const float zoom = cam->GetDistance(), yaw = Yaw();
        Hold(CameraHorizontal);
        Hold(Zoom);
        RunSeconds(0.5f);
        EXPECT_NEAR(Yaw(), yaw, 0.01f);
        EXPECT_EQ(cam->GetDistance(), zoom);
        Hold(CameraHorizontal, 0);
        Hold(Zoom, 0);
        Time::SetScale(1);
    }
}

TEST_F(Cameras, BothHoldTheMouseOnlyToTurnTheViewInFreePlay) {
    Dialogue().database.MergeConversations("== Hello\nKiva: Hello.\n", "test.talk");
    const auto cursorWith = [this](bool talking, float timeScale) {
        if (talking) Dialogue().StartConversation("Hello");
        Time::SetScale(timeScale);
        RunFrames(1);
        const CursorMode mode = Use<Input>().GetCursorMode();
        Dialogue().StopConversation();
        Time::SetScale(1);
        return mode;
    };
    for (const bool automatic : {false, true}) {
        ChooseAutomatic(automatic);
        EXPECT_EQ(cursorWith(false, 1), CursorMode::Locked);
        EXPECT_EQ(cursorWith(false, 0.99f), CursorMode::Confined);
        EXPECT_EQ(cursorWith(true, 1), CursorMode::Confined);
        Use<Input>().FeedControl("pad:rightx", 0.5f);
        EXPECT_EQ(cursorWith(false, 1), CursorMode::Free);
        Use<Input>().FeedControl("pad:rightx", 0);
        Use<Input>().FeedControl("key:W", 1);
        EXPECT_EQ(cursorWith(false, 1), CursorMode::Locked);
        Use<Input>().FeedControl("key:W", 0);
    }
}

// With the debug log on, a view that turns tells once a second what turned it, so that a turn nobody asked for can be
// told from the mouse, a stick or the other cameras.
TEST_F(Cameras, TheDebugLogTellsOnceASecondWhatTurnedTheView) {
    struct Case {
        const char* what;
        std::function<void()> eachFrame;
        const char* told;  // a pattern of the line; null for none
    };
    const auto turnedLines = [this] {
        return std::ranges::count_if(
            logLines, [](const std::string& line) { return line.find("yaw turned") != std::string::npos; });
    };
    Use<Input>().SetBindings({{CameraHorizontal, "mouse:x", 0.1f}});
    for (const Case& turn : {
             Case{"nothing", [] {}, nullptr},
             Case{"a nudge of the orbit within a degree", [this] { cam->x += 0.01f; }, nullptr},
             Case{"the mouse", [] { Use<Input>().FeedDelta("mouse:x", 5); },
                  "mouse [+-][0-9.]+°; mouse moved [1-9][0-9]*,0 px in [1-9][0-9]* frames"},
             Case{"the stick", [this] { Hold(CameraHorizontal); }, "keys/pad/touch [+-].*mouse moved 0,0 px"},
             Case{"another turner", [this] { cam->TurnTowardsYaw(cam->x + 90, 1); }, "other turners \\+"},
             // Told by whoever turned it, the turn is theirs alone, with nothing left over for the others.
             Case{"the mount swinging the view behind her",
                  [this] { cam->TurnTowardsYaw(cam->x + 90, 1, TurnLog::Cause::Mounting); },
                  "frames: mounting \\+[0-9.]+°; mouse"},
             Case{"a turn told by hand",
                  [this] {
                      cam->x -= 1;
                      cam->TellTurn(TurnLog::Cause::TalkFraming, -1);
                  },
                  "frames: talk framing -[0-9.]+°; mouse"},
             // As a continued game puts the view behind her, under the loading picture.
             Case{"a view put once",
                  [this, frame = 0]() mutable {
                      if (frame++ == 0) cam->LookAlong(cam->x + 90);
                  },
                  nullptr},
             // Half a second each way nets nothing in the second, but the view plainly swung.
             Case{"a swing out and back",
                  [this, frame = 0]() mutable { cam->TurnTowardsYaw(cam->x + (frame++ % 60 < 30 ? 90 : -90), 1); },
                  "\\(swung [1-9][0-9.]*°\\)\\) in .* other turners [+-][0-9.]+° \\(swung [1-9][0-9.]*°\\)"},
             // Walking off to her side, it comes round behind her by itself; turned by her, it is hers.
             Case{"the automatic camera", [this] { ChooseAutomatic(true), Hold(MoveHorizontal); },
                  "automatic camera [+-][0-9.]+°; mouse moved 0,0 px"},
             Case{"the stick with the automatic camera", [this] { ChooseAutomatic(true), Hold(CameraHorizontal); },
                  "turned [+-][0-9.]+° \\(the view [+-][0-9.]+°\\) in [0-9]+ frames: keys/pad/touch [+-][0-9.]+°;"},
         }) {
        RunSeconds(1.5f);
        logLines.clear();
        for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) turn.eachFrame(), RunFrames(1);
        Hold(CameraHorizontal, 0);
        Hold(MoveHorizontal, 0);
        ChooseAutomatic(false);
        if (!turn.told) {
            EXPECT_EQ(turnedLines(), 0) << turn.what;
            continue;
        }
        EXPECT_THAT(turnedLines(), testing::AllOf(testing::Ge(2), testing::Le(3))) << turn.what;
        EXPECT_THAT(logLines, testing::Contains(testing::ContainsRegex(turn.told))) << turn.what;
    }
}

// Players found mouse look slow, a half turn taking a long sweep of the desk; a stick and a finger turn as they did.
TEST_F(Cameras, EachDeviceTurnsTheViewAtItsOwnPace) {
    struct Case {
        const char* what;
        std::function<void(Input&)> eachFrame;  // for one second
        float degrees, within;
    };
    constexpr float kMousePixelsPerFrame = 450.0f / Time::kFramesPerSecond;
    constexpr float kFingerUnitsPerFrame = 100.0f / Time::kFramesPerSecond;
    Use<Input>().SetBindings({{CameraHorizontal, "mouse:x", 0.1f}});
    for (const Case& turn : {
             Case{"450 px of mouse, about half round", [](Input& in) { in.FeedDelta("mouse:x", kMousePixelsPerFrame); },
                  180, 15},
             Case{"a stick held over", [this](Input&) { Hold(CameraHorizontal); }, 150, 5},
             Case{"a finger dragging 1000 units, half round",
                  [](Input& in) {
                      in.FeedPointer(1, {640, 360}, true);
                      in.AddActionDelta(CameraHorizontal, kFingerUnitsPerFrame);
                  },
                  180, 15},
         }) {
        Input& input = Use<Input>();
        const float before = cam->x;
        for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) turn.eachFrame(input), RunFrames(1);
        Hold(CameraHorizontal, 0);
        input.FeedPointer(1, {640, 360}, false);
        RunFrames(1);
        EXPECT_NEAR(std::abs(cam->x - before), turn.degrees, turn.within) << turn.what;
    }
}

// A throw seen from beside her went out of the picture: the view comes round along it, rises and draws back while it
// flies, then comes in to her zoom and round to her view again; a look of her own ends the swing where she left it.
TEST_F(Cameras, AThrowIsWatchedAlongItsWayForAWhileThenHandedBackUnlessSheTurnsTheViewHerself) {
    constexpr float kThrowYaw = 0, kBesideHer = 90, kThrownMetres = 3;
    SceneObject& ball = Build([](SceneObject&) {}, "Ball");
    for (const bool sheLooks : {false, true}) {
        cam->LookAlong(kBesideHer);
        RunSeconds(1);
        const float zoom = cam->distance, height = cam->Owner().Position().y;
        ball.SetPosition(Position() + kUp * kThrownMetres);
        cam->WatchThrow(ball, kThrowYaw);
        if (sheLooks) Hold(CameraHorizontal), RunFrames(1), Hold(CameraHorizontal, 0);
        const float looked = cam->x;
        RunSeconds(1);
        const float beside = kThrowYaw + ThrowWatch::kBesideDegrees;  // on the side it came round from
        const float turned = DeltaAngle(sheLooks ? looked : beside, cam->x);
        EXPECT_NEAR(turned, 0, 1) << (sheLooks ? "her look ends the swing" : "the view looks along the throw");
        EXPECT_GT(cam->distance, zoom + 1) << sheLooks << ": drawn back";
        EXPECT_GT(cam->Owner().Position().y, height + 0.5f) << sheLooks << ": risen with it";
        RunSeconds(2);
        EXPECT_NEAR(cam->distance, zoom, 0.05f) << sheLooks << ": in to her zoom again";
        RunSeconds(2);
        EXPECT_NEAR(DeltaAngle(sheLooks ? looked : kBesideHer, cam->x), 0, 1)
            << (sheLooks ? "left where she turned it" : "back round to the view she had");
    }
}

// Thrown back towards the lens, the view swung right round to look along the throw and left her lost: it turns no
// farther than its limit, and once the throw has landed comes back to the view she had.
TEST_F(Cameras, AThrowTowardsTheLensTurnsTheViewOnlyPartWayAndComesBack) {
    constexpr float kHerView = 0, kTowardsTheLens = 180 - 10, kThrownMetres = 3;
    SceneObject& ball = Build([](SceneObject&) {}, "Ball");
    cam->LookAlong(kHerView);
    RunSeconds(1);
    ball.SetPosition(Position() + kUp * kThrownMetres);
    cam->WatchThrow(ball, kTowardsTheLens);
    float widest = 0;
    for (int frame = 0; frame < Time::kFramesPerSecond * 2; ++frame)
        RunFrames(1), widest = std::max(widest, std::abs(DeltaAngle(kHerView, cam->x)));
    EXPECT_NEAR(widest, ThrowWatch::kMostSwingDegrees, 1) << "turned part way only";
    RunSeconds(2);
    EXPECT_NEAR(DeltaAngle(kHerView, cam->x), 0, 1) << "back to her view";
}

TEST_F(Cameras, LookingDownAtAPlayerWhoFacesAWallDoesNotCrossIt) {
    AddBlock({0, 5, 0.4f}, {20, 10, 0.2f});
    cam->y = 60;
    RunFrames(2);
    EXPECT_LT(cam->Owner().Position().z, -1);
}

// Looking up at her with the view zoomed out, the lens sank into the grass, and with a bank rising behind her, as by
// the pond, into the bank, or under the water where she waded, and she was lost: it keeps up off the ground and out of
// the water, and the view turns back down at once.
TEST_F(Cameras, LookingUpEitherKeepsOffTheGroundABankAndTheWater) {
    constexpr Vec2i kSamples{21, 31};
    constexpr float kBankFoot = 1;  // metres behind her
    struct Case {
        const char* where;
        float slope;  // metres up a metre
        float water;  // metres deep, where she stands
    };
    for (const Case& ground : {Case{"flat", 0, 0}, Case{"bank", 0.6f, 0}, Case{"wading", 0, 0.4f}}) {
        SCOPED_TRACE(ground.where);
        auto land = std::make_shared<TerrainData>(TerrainData{.origin = {-10, 0, -25},
                                                              .size = {20, 20, 30},
                                                              .resolution = kSamples,
                                                              .heights = std::vector<float>(kSamples.x * kSamples.y)});
        for (int row = 0; row < kSamples.y; ++row)
            for (int column = 0; column < kSamples.x; ++column)
                land->heights[row * kSamples.x + column] = std::max(0.0f, 25.0f - row - kBankFoot) * ground.slope;
        SceneObject& terrain = Build([&](SceneObject& root) {
            root.layer = layer::kTerrain;
            root.Add<TerrainCollider>().terrain = land;
            if (ground.water == 0) return;
            SceneObject& pond = root.AddChild("Pond", {0, ground.water / 2, 0});
            pond.layer = layer::kWater;
            auto& water = pond.Add<BoxCollider>();
            water.size = {20, ground.water, 30};
            water.isTrigger = true;
        });
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(automatic ? "automatic" : "following");
            ChooseAutomatic(automatic);
            cam->SetDistance(cam->maxDistance);
            Hold(CameraVertical, 1);
            RunSeconds(2);
            Hold(CameraVertical, 0);
            RunSeconds(0.5f);
            const Vec3 lens = cam->Owner().Position(), head = Position() + kUp * cam->offset.y;
            EXPECT_GT(lens.y - std::max(land->HeightAt(lens.x, lens.z), ground.water), 0.25f * cam->offset.y);
            EXPECT_GT(Distance(lens, head), 1.5f);
            const Vec3 seen = cam->cam->WorldToViewport(head);
            EXPECT_TRUE(seen.z > 0 && seen.y > 0 && seen.y < 1);
            // Held at the ground as at a limit, not below it out of sight.
            const float pitch = Pitch();
            Hold(CameraVertical, -1);
            RunSeconds(0.2f);
            Hold(CameraVertical, 0);
            EXPECT_GT(Pitch(), pitch + 2);
            cam->y = cam->autoCam->orbitAngles.x = 14;
            RunSeconds(0.5f);
        }
        Destroy(terrain);
    }
}

// As between a rack and a wall in a shop: pulled in close behind the head, the camera would show only the wall.
// Along a wall behind her, the room a step up came and went by a hair, and the camera rose over what was behind it in
// one frame and dropped back: the view tipped down onto her hair and back.
TEST(RiseOver, CrossesABlockedWayQuicklyButNeverAtOnceAndHoldsWithNearlyTheRoomWanted) {
    constexpr float kPitch = 10, kLowest = -20, kHighest = 55, kZoom = 4.5f, kFrame = 1 / 60.0f;
    constexpr float kMostAFrame = 6.01f;  // degrees
    RiseOver blocked;
    const auto overTheTop = [](float degrees) { return degrees < 25 ? 0.0f : 3.0f; };
    float last = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const float swing = blocked.Update(overTheTop, kPitch, kLowest, kHighest, kZoom, kFrame);
        EXPECT_LE(swing - last, kMostAFrame) << "frame " << frame;
        last = swing;
    }
    EXPECT_NEAR(last, 30, 0.5f);

    for (const auto& [room, rises] : {std::pair{2.45f, false}, std::pair{2.3f, true}}) {
        SCOPED_TRACE(room);
        RiseOver along;
        const auto wall = [room](float degrees) { return degrees < 15 ? room : 3.0f; };
        float swing = 0;
        for (int frame = 0; frame < 30; ++frame) swing = along.Update(wall, kPitch, kLowest, kHighest, kZoom, kFrame);
        EXPECT_EQ(swing > 5, rises);
    }
}

TEST_F(Cameras, HemmedInBehindThePlayerEitherRisesOverWhatHemsItInAndComesBackDown) {
    const auto framesThePlayer = [this] {
        return std::ranges::all_of(std::array{Position(), Position() + kUp * cam->offset.y}, [this](Vec3 point) {
            const Vec3 seen = cam->cam->WorldToViewport(point);
            return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
        });
    };
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "following");
        ChooseAutomatic(automatic);
        RunSeconds(1);
        const float pitch = Pitch();
        SceneObject& rack = AddBlock({0, 0.75f, -1}, {6, 1.5f, 0.4f});
        RunSeconds(1);
        EXPECT_TRUE(framesThePlayer());
        EXPECT_GT(Distance(cam->Owner().Position(), Position()), 2);
        EXPECT_GT(Pitch(), pitch + 10);

        Destroy(rack);
        RunSeconds(1.5f);
        EXPECT_NEAR(Pitch(), pitch, 0.5f);
        if (!automatic) {
            cam->SetAngle();
            EXPECT_NEAR(cam->y, pitch, 0.5f);
        }
    }
}

// Walking past a shop's corner with its wall then close behind her, the camera rose over the wall only once she was
// past, came in close to her at once, and the view tipped down to her feet in the same frames.
TEST_F(Cameras, WalkingOnToAWallCloseBehindHerTheViewTipsALittleAFrame) {
    constexpr float kTippingDegrees = 8;  // a frame
    constexpr float kStepMetres = 0.05f;  // a frame, at a brisk walk
    constexpr float kWallBehindMetres = 1.4f;
    SceneObject& shop = AddBlock({-3, 1.75f, -kWallBehindMetres - 3}, {6, 3.5f, 6});
    cam->x = 0, cam->y = 14;
    Place({3, 0, 0});
    RunSeconds(1);
    float last = Pitch(), steepest = last;
    for (float x = 3; x > -3; x -= kStepMetres) {
        Place({x, 0, 0});
        RunFrames();
        EXPECT_LT(std::abs(Pitch() - last), kTippingDegrees) << x << " m along";
        last = Pitch();
        steepest = std::max(steepest, last);
    }
    EXPECT_GT(steepest, 30) << "it rose over the wall";
    Destroy(shop);
    RunFrames();
}

// Walking along a stall with the view at her back, its awning over her met the camera rising behind her, which was
// pressed in against her hair or rose right over the awning's edge to look down on her. It dips under the awning.
TEST_F(Cameras, UnderAnAwningTheFollowingCameraDipsBeneathItRatherThanPressInOrRiseOverIt) {
    constexpr float kLeastMetres = 1.5f;  // from the head
    constexpr float kChosenPitch = 35;
    constexpr float kAwningY = 2.2f, kAwningDepth = 0.1f;
    cam->x = 0, cam->y = kChosenPitch;
    RunSeconds(1);
    SceneObject& awning = AddBlock({0, kAwningY, -2}, {6, kAwningDepth, 4.5f});
    RunSeconds(1);
    const Vec3 eye = cam->Owner().Position(), head = Position() + kUp * cam->offset.y;
    EXPECT_GT(Distance(eye, head), kLeastMetres);
    EXPECT_LT(eye.y, kAwningY - kAwningDepth / 2);
    EXPECT_LT(Pitch(), kChosenPitch - 5);

    Destroy(awning);
    RunSeconds(1.5f);
    EXPECT_NEAR(Pitch(), kChosenPitch, 0.5f);
}

// Turning the view round by a stall, the lens passed the end of an awning out before her, up at its height, and a
// corner of the picture took in the awning's underside between the lens and her head: the corners of the lens stand
// out past the round that the camera keeps clear. Only at some steps of the turn, so each turn is begun a share of a
// frame's step round too.
TEST_F(Cameras, OrbitingPastAnAwningTheWholeLensStaysInTheOpenAtEveryStep) {
    constexpr float kTouchingMetres = 0.005f;
    constexpr float kDegreesAFrame = 2.4f;  // a brisk turn of the stick
    const Vec3 kAwningSize{3.8f, 0.93f, 1.45f};
    struct Case {
        float underside, out;  // metres up, and from her to its near side
    };
    const auto cornerInTheAwning = [this] {
        const Vec3 head = Position() + kUp * cam->offset.y;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            const Vec3 seen = MoveTowards(cam->cam->ViewportRay(corner).origin, head, kTouchingMetres);
            if (Use<Physics>().Linecast(head, seen, layer::kCameraBlockers)) return true;
        }
        return false;
    };
    cam->distanceTarget = 4.5f;
    for (const Case& awning : {Case{1.8f, 1}, Case{1.8f, 1.25f}, Case{1.9f, 1.25f}, Case{2, 1.25f}}) {
        SceneObject& shade =
            AddBlock({0, awning.underside + kAwningSize.y / 2, awning.out + kAwningSize.z / 2}, kAwningSize);
        shade.layer = layer::kCameraBlocker;
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f}) {
            cam->x = share * kDegreesAFrame, cam->y = 40;
            RunSeconds(1);
            int framesInIt = 0;
            for (float turned = 0; turned < 360; turned += kDegreesAFrame) {
                cam->x += kDegreesAFrame;
                RunFrames();
                if (cornerInTheAwning()) ++framesInIt;
            }
            EXPECT_EQ(framesInIt, 0) << awning.underside << " m up, " << awning.out << " m out, begun " << share
                                     << " of a step round";
        }
        Destroy(shade);
        RunFrames();
    }
}

// At a toy stall a talk's view was taken from under its awning, and lamp posts stood right behind a head. Such a view
// still shows both faces, but a tidier one is asked for first: no awning over or under the lens, no post behind a head.
TEST_F(Cameras, ATalksViewAsksForNoAwningOverTheLensAndNoPostRightBehindAHead) {
    constexpr float kPitch = 20, kAngle = 85;  // degrees: round to where both faces show
    auto& framing = Build([](SceneObject&) {}, "Talk").Add<TalkFraming>();
    framing.cam = cam;
    cam->SetDistance(TalkFraming::kTalkMetres);
    framing.obstacles = layer::kScenery;
    framing.walls = LayerBit(layer::kCameraBlocker);
    framing.crowding = (layer::kScenery & ~LayerBit(layer::kTerrain)) | framing.walls;
    framing.posts = LayerBit(layer::kPole);
    const SceneObject& speaker = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 1.5f); });
    const float line = YawOf(speaker.Position() - Position());
    const Vec3 head = Position() + kUp * cam->offset.y;
    const auto eyeAt = [&](float yaw) {
        const Quat view = Euler(kPitch, yaw, 0);
        return Position() + view * cam->offset - view * kForward * cam->GetDistance();
    };
    const auto shows = [&](float yaw, TalkFraming::Care care) { return framing.Shows(speaker, yaw, kPitch, 1, care); };
    using enum TalkFraming::Care;
    const float awned = line + kAngle, posted = line - kAngle;
    for (const float yaw : {awned, posted}) EXPECT_TRUE(shows(yaw, Tidy)) << "with nothing about, at " << yaw;

    SceneObject& awning = AddBlock(eyeAt(awned) + kUp * 0.8f, {2, 0.1f, 2});
    awning.layer = layer::kCameraBlocker;
    const Vec3 behind = Flat(head - eyeAt(posted));
    SceneObject& post = AddBlock(Position() + Normalized(behind) * 3.5f + kUp * 1.5f, {0.15f, 3, 0.15f});
    post.layer = layer::kPole;
    RunFrames();
    struct Case {
        const char* what;
        float yaw;
        TalkFraming::Care care;
        bool shown;
    };
    for (const Case& view : {Case{"under the awning, tidy", awned, Tidy, false},
                             Case{"under the awning, the lens clear", awned, Lens, false},
                             Case{"under the awning, the faces only", awned, Faces, true},
                             Case{"with the post behind her head, tidy", posted, Tidy, false},
                             Case{"with the post behind her head, the lens clear", posted, Lens, true}}) {
        EXPECT_EQ(shows(view.yaw, view.care), view.shown) << view.what;
    }
}

// On a bench in the square the view was judged by where a standing speaker's face would be, over the head of the
// neighbour sitting beside her, and the neighbour's head hid her lowered face. Her face is looked for where it is
// drawn.
TEST_F(Cameras, ATalkOnASeatLooksForTheSpeakersFacePastTheNeighbourBesideHer) {
    constexpr float kPitch = 20, kAngle = 55;  // degrees
    constexpr float kSeatedFaceMetres = 0.8f, kNeighbourMetres = 1.0f, kNeighbourShare = 0.93f;
    constexpr float kNeighbourWidthMetres = 0.4f;
    auto& framing = Build([](SceneObject&) {}, "Talk").Add<TalkFraming>();
    framing.cam = cam;
    framing.obstacles = layer::kScenery;
    framing.people = LayerBit(layer::kNpc);
    SceneObject& seated = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 1.5f); }, "Zuzu");
    seated.AddChild("Head").SetPosition(seated.Position() + kUp * kSeatedFaceMetres);
    const SceneObject& speaker = seated.AddChild("Talk Trigger");
    const float line = YawOf(speaker.Position() - Position());
    const float hidden = line + kAngle, open = line - kAngle;
    const Quat view = Euler(kPitch, hidden, 0);
    const Vec3 eye = Position() + view * cam->offset - view * kForward * cam->GetDistance();
    const Vec3 nearFace = Lerp(eye, seated.Require("Head").Position(), kNeighbourShare);
    SceneObject& neighbour = AddBlock({nearFace.x, kNeighbourMetres / 2, nearFace.z},
                                      {kNeighbourWidthMetres, kNeighbourMetres, kNeighbourWidthMetres});
    neighbour.layer = layer::kNpc;
    RunFrames();
    for (const auto& [yaw, shown] : {std::pair{hidden, false}, std::pair{open, true}})
        EXPECT_EQ(framing.Shows(speaker, yaw, kPitch, 1, TalkFraming::Care::Faces), shown) << "at " << yaw;
}

// A bystander sitting by the speaker leans his head into the line to their face while his body's collider keeps clear
// of it: what of him is drawn stands in the way as much as his body does.
TEST_F(Cameras, ATalksViewLooksPastWhatOfABystanderIsDrawnNotOnlyPastHisBody) {
    constexpr float kPitch = 20, kAngle = 55;  // degrees
    constexpr float kBodyAsideMetres = 0.45f, kBodyRadiusMetres = 0.2f, kDrawnMetres = 1.0f;
    auto& framing = Build([](SceneObject&) {}, "Talk").Add<TalkFraming>();
    framing.cam = cam;
    framing.obstacles = layer::kScenery;
    framing.people = LayerBit(layer::kNpc);
    SceneObject& zuzu = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 1.5f); }, "Zuzu");
    zuzu.AddChild("Head").SetPosition(zuzu.Position() + kUp * cam->offset.y);
    const SceneObject& speaker = zuzu.AddChild("Talk Trigger");
    const float line = YawOf(speaker.Position() - Position());
    const float hidden = line + kAngle, open = line - kAngle;
    const Quat view = Euler(kPitch, hidden, 0);
    const Vec3 eye = Position() + view * cam->offset - view * kForward * cam->GetDistance();
    const Vec3 face = zuzu.Require("Head").Position();
    const Vec3 halfway = Lerp(eye, face, 0.6f), across = Normalized(Cross(kUp, face - eye));
    Build(
        [&](SceneObject& made) {
            made.SetPosition({halfway.x + across.x * kBodyAsideMetres, 0, halfway.z + across.z * kBodyAsideMetres});
            made.layer = layer::kNpc;
            auto& body = made.Add<CapsuleCollider>();
            body.radius = kBodyRadiusMetres;
            body.height = 2 * halfway.y;
            body.center = kUp * halfway.y;
            // His head and arms, drawn past his body across the line.
            made.AddChild("Drawn").Add<MeshRenderer>(CubeMesh()).Owner().SetLocalPosition(kUp * halfway.y);
            made.Require("Drawn").SetLocalScale(Vec3(kDrawnMetres));
        },
        "Malcolm");
    RunFrames();
    for (const auto& [yaw, shown] : {std::pair{hidden, false}, std::pair{open, true}})
        EXPECT_EQ(framing.Shows(speaker, yaw, kPitch, 1, TalkFraming::Care::Faces), shown) << "at " << yaw;
}

// In the café's yard the view swung to the side that left the speaker's face behind the answers, at the right of the
// picture. Either side shows both faces past the heads; only the one with her face clear of the talk's panels is taken.
TEST_F(Cameras, ATalksViewKeepsBothFacesClearOfTheTalksBoxAndAnswers) {
    constexpr float kPitch = 20, kAngle = 55;  // degrees
    constexpr float kAsideMetres = 1.6f;       // to her right, so that from the one side her head stands by the answers
    auto& framing = Build([](SceneObject&) {}, "Talk").Add<TalkFraming>();
    framing.cam = cam;
    framing.obstacles = layer::kScenery;
    const SceneObject& speaker =
        Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 1.5f + kRight * kAsideMetres); });
    const float line = YawOf(speaker.Position() - Position());
    RunFrames();
    const auto shows = [&](float yaw) { return framing.Shows(speaker, yaw, kPitch, 1, TalkFraming::Care::Faces); };
    const float left = line + kAngle, right = line - kAngle;  // where her face shows in the picture
    for (const float yaw : {left, right}) EXPECT_TRUE(shows(yaw)) << "with no panels, at " << yaw;
    framing.panelsCover = TalkPanelsCover;
    EXPECT_TRUE(shows(left)) << "her face on the left, clear of the answers";
    EXPECT_FALSE(shows(right)) << "her face on the right, behind the answers";
}

// Waiting on her answer, the view stays where the talk put it, or where she turns it herself: a wall that fills a side
// of the picture does not slide the speaker out of it, as it turns no view in free play either.
TEST_F(Cameras, ATalkWaitingOnHerAnswerKeepsItsViewBesideAWall) {
    constexpr float kStillDegrees = 1, kSwungDegrees = 5;
    AddTalkFraming();
    SceneObject& wall = AddBlock({1, 1.5f, -2.5f}, {0.3f, 3, 4});
    const auto turnWhileStanding = [&](bool talking) {
        if (talking) Dialogue().StartConversation("Hello");
        cam->x = YawOf(kForward), cam->y = 20;
        RunFrames();
        const float yaw = Yaw();
        RunSeconds(3);
        return std::abs(DeltaAngle(yaw, Yaw()));
    };
    EXPECT_LT(turnWhileStanding(false), kStillDegrees) << "in free play, by the wall";
    EXPECT_LT(turnWhileStanding(true), kStillDegrees) << "in a talk";

    Hold(CameraHorizontal, 0.5f);
    RunSeconds(0.5f);
    Hold(CameraHorizontal, 0);
    RunFrames();
    const float turned = Yaw();
    RunSeconds(2);
    EXPECT_GT(std::abs(DeltaAngle(YawOf(kForward), turned)), kSwungDegrees) << "her own turn";
    EXPECT_NEAR(DeltaAngle(turned, Yaw()), 0, kStillDegrees) << "kept where she turned it";
    Dialogue().StopConversation();
    Destroy(wall);
    RunFrames();
}

// Once the talk is over the view swings back to where she had it, unless she turned it herself in the meantime, or
// the view was put afresh as the talk ended, as the opening puts it behind her to hand her the controls.
TEST_F(Cameras, ATalkGivesBackTheViewItSwungAwayFrom) {
    constexpr float kSwungDegrees = 20, kBackDegrees = 1;
    TalkFraming& framing = AddTalkFraming();
    const SceneObject& speaker = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 1.5f); });
    for (const bool turnsItHerself : {false, true}) {
        SCOPED_TRACE(turnsItHerself ? "turned by her" : "let be");
        cam->x = YawOf(kForward), cam->y = 20;
        RunSeconds(0.5f);
        const float before = Yaw();
        Dialogue().StartConversation("Hello");
        framing.Frame(speaker);
        RunSeconds(1.5f);
        ASSERT_GT(std::abs(DeltaAngle(before, Yaw())), kSwungDegrees) << "the talk frames the two";
        if (turnsItHerself) {
            Hold(CameraHorizontal, 0.5f);
            RunSeconds(0.5f);
            Hold(CameraHorizontal, 0);
        }
        const float talking = Yaw();
        Dialogue().StopConversation();
        logLines.clear();
        framing.Release();
        RunSeconds(1.5f);
        EXPECT_NEAR(DeltaAngle(turnsItHerself ? talking : before, Yaw()), 0, kBackDegrees);
        // The swing back is the talk's, though the talk is over.
        EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("other turners"))));
        if (!turnsItHerself) {
            EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("talk framing")));
        }
    }

    cam->x = YawOf(kForward), cam->y = 20;
    RunSeconds(0.5f);
    Dialogue().StartConversation("Hello");
    framing.Frame(speaker);
    RunSeconds(1.5f);
    Dialogue().StopConversation();
    framing.Release();
    RunFrames();
    cam->LookAlong(YawOf(kRight));
    const float put = Yaw();
    RunSeconds(1.5f);
    EXPECT_NEAR(DeltaAngle(put, Yaw()), 0, kBackDegrees) << "put afresh as the talk ended";
}

// Centred on her, a speaker a couple of metres off stood at the picture's edge: the talk centres on the two, and once
// it ends the view is hers again.
TEST_F(Cameras, ATalkIsCentredOnTheTwo) {
    constexpr float kMiddleShare = 0.03f;  // of the picture's width
    TalkFraming& framing = AddTalkFraming();
    const SceneObject& speaker = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 2.0f); });
    cam->x = YawOf(kForward), cam->y = 10;
    RunSeconds(0.5f);
    Dialogue().StartConversation("Hello");
    framing.Frame(speaker);
    RunSeconds(1.5f);
    const auto across = [&](Vec3 point) { return cam->cam->WorldToViewport(point + kUp * cam->offset.y).x; };
    EXPECT_NEAR((across(Position()) + across(speaker.Position())) / 2, 0.5f, kMiddleShare);
    Dialogue().StopConversation();
    framing.Release();
    EXPECT_FALSE(cam->dualFocus);
}

// Looking at her face as a talk begins, the tidiest framing may be on the far side of her: the view swings round on
// the near side to a framing there rather than right round past her back.
TEST_F(Cameras, ATalkBegunFacingHerFramesItOnTheNearSideRatherThanSwingRightRound) {
    constexpr float kFacingDegrees = 160, kShortestDegrees = 20, kLongestDegrees = 120;
    TalkFraming& framing = AddTalkFraming();
    framing.walls = LayerBit(layer::kCameraBlocker);
    framing.crowding = framing.walls;
    const SceneObject& speaker = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 1.5f); });
    const float line = YawOf(speaker.Position() - Position());
    for (const bool awned : {false, true}) {
        SCOPED_TRACE(awned ? "an awning over the near side" : "nothing about");
        cam->x = line + kFacingDegrees, cam->y = 20;
        RunSeconds(0.5f);
        if (awned) {
            const Quat near = Euler(cam->y, line + 80, 0);
            const Vec3 eye = Position() + near * cam->offset - near * kForward * cam->GetDistance();
            AddBlock(eye + kUp * 0.8f, {10, 0.1f, 10}).layer = layer::kCameraBlocker;
            RunFrames();
            ASSERT_FALSE(framing.Shows(speaker, line + 85, cam->y, 1, TalkFraming::Care::Lens));
            ASSERT_TRUE(framing.Shows(speaker, line - 85, cam->y, 1, TalkFraming::Care::Tidy));
        }
        const float before = Yaw();
        Dialogue().StartConversation("Hello");
        framing.Frame(speaker);
        RunSeconds(1.5f);
        const float turned = std::abs(DeltaAngle(before, Yaw()));
        EXPECT_GT(turned, kShortestDegrees);
        EXPECT_LT(turned, kLongestDegrees);
        Dialogue().StopConversation();
        framing.Release();
        RunSeconds(1.5f);
    }
}

// She may still be turning the view as a talk begins, as towards the speaker she has just turned to: the talk is framed
// once her turn is over, not swung on top of it to wherever the two together took it. A turn that goes on is her own
// looking round, and the view stays hers.
TEST_F(Cameras, ATalkBegunWhileSheTurnsTheViewIsFramedOnceSheLetsItBe) {
    constexpr float kTurnPush = -0.5f;
    constexpr float kStartDegrees = 10;  // off the line to the speaker, the other way from her turn
    TalkFraming& framing = AddTalkFraming();
    const SceneObject& speaker = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * 1.5f); });
    const float line = YawOf(kForward);
    struct Case {
        const char* what;
        float startsSeconds;  // after the talk begins
        float turningSeconds;
        bool framed;
    };
    for (const Case& turn :
         {Case{"a turn carried into the talk", 0, 0.7f, true}, Case{"a turn begun as the talk did", 0.2f, 0.5f, true},
          Case{"looking round through the talk", 0, 2.5f, false}}) {
        SCOPED_TRACE(turn.what);
        cam->x = line + kStartDegrees, cam->y = 20;
        RunSeconds(0.5f);
        if (turn.startsSeconds == 0) Hold(CameraHorizontal, kTurnPush);
        RunFrames();
        Dialogue().StartConversation("Hello");
        framing.Frame(speaker);
        RunSeconds(turn.startsSeconds);
        Hold(CameraHorizontal, kTurnPush);
        RunSeconds(turn.turningSeconds);
        Hold(CameraHorizontal, 0);
        RunFrames();
        const float letGo = Yaw();
        RunSeconds(1.5f);
        ExpectFramedOrKept(turn.framed, line, letGo);
        EndTalk(framing);
    }
}

// The speaker may still be stepping to a stop once the view has swung round, or step on: where that takes her face
// behind the player's head, the view swings again; where it still shows it, it stays.
TEST_F(Cameras, ASpeakerSteppingOnBehindHerHeadIsFramedAfresh) {
    constexpr float kMetres = 1.5f, kStepSeconds = 0.5f;
    TalkFraming& framing = AddTalkFraming();
    SceneObject& speaker = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * kMetres); });
    struct Case {
        const char* what;
        float furtherMetres;  // along the line from her, to where the view looks
        bool behindHead;
    };
    for (const Case& step : {Case{"round behind her head", 0, true}, Case{"further off, still in view", 1, false}}) {
        SCOPED_TRACE(step.what);
        speaker.SetPosition(Position() + kForward * kMetres);
        const float framed = StartFramedTalk(framing, speaker);
        const Vec3 from = speaker.Position();
        const Vec3 to = step.behindHead ? Position() + Euler(0, framed, 0) * kForward * kMetres
                                        : from + Normalized(Flat(from - Position())) * step.furtherMetres;
        ASSERT_EQ(framing.Shows(speaker, framed, cam->y, 1, TalkFraming::Care::Faces), true) << "framed at first";
        for (float time = 0; time < kStepSeconds; time += Time::Delta()) {
            speaker.SetPosition(Lerp(from, to, time / kStepSeconds));
            RunFrames();
        }
        speaker.SetPosition(to);
        RunSeconds(1.5f);
        ExpectFramedOrKept(step.behindHead, YawOf(to - Position()), framed);
        EndTalk(framing);
    }
}

// A passer-by walking between the lens and the speaker's face, or behind her, leaves the talk's view where it was set:
// swung away from him, it turned the view round and back as he crossed the square.
TEST_F(Cameras, APasserByWalkingThroughATalksViewLeavesItWhereItWasSet) {
    constexpr float kMetres = 1.5f, kWalkSeconds = 1, kWalkMetres = 3, kBodyRadiusMetres = 0.3f;
    constexpr float kStillDegrees = 0.5f;
    TalkFraming& framing = AddTalkFraming();
    framing.people = LayerBit(layer::kNpc);
    SceneObject& speaker = Build([&](SceneObject& made) { made.SetPosition(Position() + kForward * kMetres); });
    SceneObject& walker = Build(
        [&](SceneObject& made) {
            made.layer = layer::kNpc;
            auto& body = made.Add<CapsuleCollider>();
            body.radius = kBodyRadiusMetres;
            body.height = 2 * cam->offset.y;
            body.center = kUp * cam->offset.y;
        },
        "Oliver");
    struct Case {
        const char* what;
        float share;       // of the way from the lens to the speaker's face where he crosses it
        float pastMetres;  // further on along the sight from there
    };
    for (const Case& pass : {Case{"between the lens and her face", 0.5f, 0}, Case{"behind her", 1, 2.5f}}) {
        SCOPED_TRACE(pass.what);
        walker.SetPosition(Position() + kForward * 20.0f);
        const float framed = StartFramedTalk(framing, speaker);
        const Vec3 eye = cam->Owner().Position(), face = speaker.Position() + kUp * cam->offset.y;
        ASSERT_TRUE(framing.Shows(speaker, framed, cam->y, 1, TalkFraming::Care::Faces)) << "framed at first";
        const Vec3 sight = Normalized(face - eye);
        const Vec3 crossing = Flat(Lerp(eye, face, pass.share) + sight * pass.pastMetres),
                   across = Normalized(Cross(kUp, sight));
        const Vec3 from = crossing - across * kWalkMetres, to = crossing + across * kWalkMetres;
        float furthest = 0;
        for (float time = 0; time < 2 * kWalkSeconds; time += Time::Delta()) {
            walker.SetPosition(Lerp(from, to, time / (2 * kWalkSeconds)));
            RunFrames();
            furthest = std::max(furthest, std::abs(DeltaAngle(framed, Yaw())));
        }
        EXPECT_LT(furthest, kStillDegrees) << "degrees the view turned as he walked through";
        EndTalk(framing);
    }
}

// Walking away from a wall too tall to rise over, the view comes down a little with each step, and is the player's own
// again once she has room, not only once the wall is out of reach.
TEST_F(Cameras, WalkingAwayFromATallWallBehindBringsEitherDownAsSheGoes) {
    constexpr float kRoomyMetres = 2.5f;
    constexpr float kMostDegreesAStep = 10;  // for a tenth of a metre
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "following");
        // The view faces away from the wall, as the last pass swung it round.
        cam->x = 0;
        RunFrames();
        ChooseAutomatic(automatic);
        Place({0, 0, 0});
        RunSeconds(1);
        const float pitch = Pitch();
        SceneObject& wall = AddBlock({0, 5, -0.8f}, {20, 10, 0.3f});
        std::optional<float> last;
        for (float behind = 0.65f; behind < kRoomyMetres + 0.2f; behind += 0.1f) {
            Place({0, 0, behind - 0.65f});
            RunSeconds(1);
            if (last) {
                EXPECT_LE(Pitch(), *last + 0.5f) << behind << " m from the wall";
                EXPECT_GT(Pitch(), *last - kMostDegreesAStep) << behind << " m from the wall";
            }
            last = Pitch();
        }
        EXPECT_NEAR(Pitch(), pitch, 0.5f);
        Destroy(wall);
        RunFrames();
    }
}

// Backed onto a wall too tall to rise over, with the view turned away from it, the following camera rose until it
// looked straight down on her hat, with nothing of the way ahead in the picture. Wherever it has to stand, it looks out
// no steeper than it rises of itself as far as her feet stay in the picture, and the view keeps the way she turned it.
TEST_F(Cameras, BackedOntoATallWallTheFollowingCameraLooksOutAheadRatherThanDownOnHerHat) {
    constexpr float kSteepestDegrees = 60;
    constexpr float kChosenYaw = 0, kChosenPitch = 14;
    const auto inPicture = [this](Vec3 point) {
        const Vec3 seen = cam->cam->WorldToViewport(point);
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    for (const float behind : {0.4f, 0.7f, 1.0f}) {
        SCOPED_TRACE(std::to_string(behind) + " m from the wall");
        cam->x = kChosenYaw, cam->y = kChosenPitch;
        Place({0, 0, 0});
        SceneObject& wall = AddBlock({0, 5, -behind - 0.15f}, {20, 10, 0.3f});
        RunSeconds(1.5f);
        EXPECT_LT(Pitch(), kSteepestDegrees);
        EXPECT_TRUE(inPicture(Position())) << "her feet";
        EXPECT_TRUE(inPicture(Position() + kUp * cam->headMetres)) << "her head";
        EXPECT_NEAR(DeltaAngle(kChosenYaw, cam->x), 0, 0.01f);
        Destroy(wall);
        RunSeconds(1.5f);
        EXPECT_NEAR(Pitch(), kChosenPitch, 0.5f) << "back down once it is gone";
    }
}

// Beside a wall, whichever way the view is turned and tilted, the camera keeps back from her head and never looks
// straight down on it, where the whole picture would be her hair. The following camera comes in closer, as far as the
// wall lets it, and keeps the way the player turned it; the automatic one finds its own way round.
TEST_F(Cameras, BesideAWallEitherKeepsBackFromTheHeadWhicheverWayItTurns) {
    constexpr float kSteepestDegrees = 75;
    constexpr float kWallFaceX = -0.55f;
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "following");
        const float leastMetres = automatic ? 1.5f : 0.75f;  // from the head
        ChooseAutomatic(automatic);
        SceneObject& wall = AddBlock({-0.75f, 5, 0}, {0.4f, 10, 20});
        for (const float pitch : {10.0f, 35.0f, 60.0f}) {
            for (float yaw = 0; yaw < 360; yaw += 30) {
                cam->x = yaw, cam->y = pitch;
                if (automatic) cam->autoCam->orbitAngles = {pitch, yaw};
                RunSeconds(1);
                const Vec3 head = Position() + kUp * cam->offset.y;
                const std::string where = std::to_string(yaw) + " degrees round, " + std::to_string(pitch) + " down";
                EXPECT_GT(Distance(cam->Owner().Position(), head), leastMetres) << where;
                EXPECT_GT(cam->Owner().Position().x, kWallFaceX) << where;
                EXPECT_LT(Pitch(), kSteepestDegrees) << where;
                if (!automatic) {
                    EXPECT_NEAR(DeltaAngle(yaw, cam->x), 0, 0.01f) << where;
                }
            }
        }
        Destroy(wall);
        RunFrames();
    }
}

// Walking along a building 0.6 m off its wall with the view turned into it, the camera comes in along the wall from the
// first frames at its corner, rather than go into it, into her hair or look steeply down from close over her head, and
// the view stays the way she turned it. Steeper, it stands well up over her head.
TEST_F(Cameras, PastTheCornerOfABuildingTheFollowingCameraComesInAlongItsWallAndKeepsTheView) {
    constexpr float kLeastMetres = 0.75f;  // from where it orbits
    constexpr float kHairSlackMetres = 0.01f;
    constexpr float kSteepestDegrees = 60;
    constexpr float kOverHeadMetres = 1;
    constexpr float kStepMetres = 0.04f;  // a frame, at a brisk walk
    constexpr float kOffWallMetres = 0.6f;
    constexpr float kWallFaceX = -1;
    // As tall as a shop's walls, which the camera could rise over.
    SceneObject& shop = AddBlock({-3, 1.75f, 0}, {4, 3.5f, 6});
    // Degrees round and down. Risen, or tilted low, the corner pulled the camera in at once, and into her hair.
    constexpr std::array<Vec2, 5> kViews{{{128, 30}, {100, 30}, {150, 30}, {100, 45}, {95, 14}}};
    for (const Vec2& view : kViews) {
        const float yaw = view.x;
        SCOPED_TRACE(std::to_string(yaw) + " degrees round, " + std::to_string(view.y) + " down");
        cam->x = yaw, cam->y = view.y;
        Place({kWallFaceX + kOffWallMetres, 0, 5});
        RunSeconds(1);
        for (float z = 5; z > -3; z -= kStepMetres) {
            Place({kWallFaceX + kOffWallMetres, 0, z});
            RunFrames();
            const Vec3 head = Position() + kUp * cam->offset.y;
            const Vec3 lens = cam->Owner().Position();
            EXPECT_GT(Distance(lens, head), kLeastMetres) << z << " m along";
            const Vec3 top = Position() + kUp * cam->headMetres;
            EXPECT_GT(Distance(lens, top), my_Cam::kNearestToHerHeadMetres - kHairSlackMetres)
                << z << " m along, in her hair";
            EXPECT_FALSE(lens.x < kWallFaceX && std::abs(lens.z) < 3 && lens.y < 3.5f) << z << " m along, in the wall";
            EXPECT_FALSE(Use<Physics>().Linecast(head, lens, cam->blockingLayers))
                << z << " m along, the shop hides her";
            EXPECT_TRUE(Pitch() < kSteepestDegrees || Distance(lens, head) > kOverHeadMetres)
                << z << " m along, " << Distance(lens, head) << " m from her head at " << Pitch() << " degrees";
            EXPECT_NEAR(DeltaAngle(yaw, cam->x), 0, 0.01f) << z << " m along";
        }
    }
    Destroy(shop);
    RunFrames();
}

// Pressed in right over her head, as under an awning with a wall behind her, the look down that keeps her feet in the
// picture tipped the view past straight down: the view, and the way the keys steer by it, turned right round.
TEST_F(Cameras, PressedInOverHerHeadTheViewNeverTipsPastWhereSheCouldTurnIt) {
    constexpr float kOverHeadMetres = 0.35f;
    const float awningY = cam->offset.y + kOverHeadMetres;
    SceneObject& awning = AddBlock({0, awningY + 0.05f, 0}, {6, 0.1f, 6});
    SceneObject& wall = AddBlock({0, 1.75f, -0.9f}, {6, 3.5f, 0.2f});
    for (const float pitch : {14.0f, 45.0f, 80.0f}) {
        SCOPED_TRACE(pitch);
        cam->x = 0, cam->y = pitch;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            EXPECT_LE(Pitch(), cam->yMaxLimit + 0.01f) << frame;
            EXPECT_NEAR(DeltaAngle(cam->x, Yaw()), 0, 1) << frame;
        }
    }
    Destroy(awning);
    Destroy(wall);
    RunFrames();
}

// Walking past the end of a wall that the view is turned into, as past the open front of a shop, the camera lags a
// little behind her: it comes in to where it sees her as soon as the wall's end stands between them, not a few frames
// later, and the view stays the way she turned it.
TEST_F(Cameras, PastTheEndOfAWallTheFollowingCameraSeesHerAtOnce) {
    constexpr float kWallZ = -0.8f;
    SceneObject& wall = AddBlock({3, 1.75f, kWallZ - 0.125f}, {6, 3.5f, 0.25f});
    cam->x = 0, cam->y = 15;
    Place({-3, 0, 0});
    RunSeconds(1);
    Hold(MoveHorizontal);
    while (Position().x < 3) {
        RunFrames();
        const Vec3 head = Position() + kUp * cam->offset.y, lens = cam->Owner().Position();
        EXPECT_FALSE(Use<Physics>().Linecast(head, lens, cam->blockingLayers)) << Position().x << " m along";
        EXPECT_NEAR(DeltaAngle(0, cam->x), 0, 0.01f) << Position().x << " m along";
    }
    Hold(MoveHorizontal, 0);
    Destroy(wall);
    RunFrames();
}

// Walking out through a doorway with the view turned off her way, the jamb and then the wall behind her come close
// behind her: the camera comes in, and the view stays the way she turned it.
TEST_F(Cameras, WalkingOutThroughADoorwayTheFollowingCameraKeepsTheWaySheTurnedIt) {
    constexpr Vec2 kOpening{1.7f, 2.5f};
    constexpr float kWallMetres = 0.25f, kStoreyMetres = 3.5f;
    constexpr float kStepMetres = 0.04f;  // a frame, at a brisk walk
    constexpr float kChosenYaw = 225;     // she walks towards -z, with the view 45 degrees off
    const float lintel = kStoreyMetres - kOpening.y;
    SceneObject& left = AddBlock({-3, kStoreyMetres / 2, 0}, {6, kStoreyMetres, kWallMetres});
    SceneObject& right = AddBlock({kOpening.x + 3, kStoreyMetres / 2, 0}, {6, kStoreyMetres, kWallMetres});
    SceneObject& top = AddBlock({kOpening.x / 2, kOpening.y + lintel / 2, 0}, {kOpening.x, lintel, kWallMetres});
    cam->x = kChosenYaw, cam->y = 30;
    Place({1.2f, 0, 2});
    RunSeconds(1);
    float turned = 0;
    for (float z = 2; z > -3; z -= kStepMetres) {
        Place({1.2f, 0, z});
        RunFrames();
        turned = std::max(turned, std::abs(DeltaAngle(kChosenYaw, cam->x)));
    }
    EXPECT_LT(turned, 1);
    for (SceneObject* block : {&left, &right, &top}) Destroy(*block);
    RunFrames();
}

// Looking in at the open house from its front, the door stays behind the lens: walking towards it, the view leans
// that way; standing, with the door ahead in the picture, upstairs or zoomed in close, it stays on her.
TEST_F(Cameras, InTheOpenHouseTheViewLeansTowardsTheDoorOnlyWhileSheWalksToItBehindTheLens) {
    constexpr float kStepMetres = 0.04f;  // a frame, at a brisk walk
    constexpr float kLeanedMetres = 1;    // of the followed point past her, towards the door
    constexpr float kOnHerMetres = 0.3f;  // of it from her, lagging as she walks
    SceneObject& house = Build([](SceneObject&) {}, "House");
    cam->cafeOffset = {0, 0, -4};
    cam->blockingLayers = kAllLayers;
    cam->houseFocusAlone = true;
    struct Case {
        const char* what;
        float yaw;
        float step;
        float floor;
        float zoom;
        bool leans;
    };
    for (const Case& c :
         {Case{"walking to the door behind the lens", 0, kStepMetres, 0, 6, true},
          Case{"walking to the door ahead in the picture", 180, kStepMetres, 0, 6, false},
          Case{"standing", 0, 0, 0, 6, false}, Case{"walking above the door's floor", 0, kStepMetres, 3.3f, 6, false},
          Case{"walking zoomed in close", 0, kStepMetres, 0, 2, false}}) {
        player->m_House = house;
        cam->x = c.yaw, cam->y = 30;
        cam->SetDistance(c.zoom);
        float z = 4;
        Place({0, c.floor, z});
        RunSeconds(1.5f);
        for (int frame = 0; frame < 45; ++frame) {
            Place({0, c.floor, z -= c.step});
            RunFrames();
        }
        const float past = z - cam->smoothPosition.z;
        if (c.leans)
            EXPECT_GT(past, kLeanedMetres) << c.what;
        else
            EXPECT_LT(std::abs(past), kOnHerMetres) << c.what;
        player->m_House = nullptr;
        Place({0, 0, 4});
        RunSeconds(1.5f);
    }
    Destroy(house);
}

TEST_F(Cameras, AForcedZoomOverrulesTheLimitsAndAFixedCameraGoesToItsPlace) {
    cam->forceZoom = 0.5f;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(cam->distance, 0.5f);
    cam->SetFixedCamera(NewObject("View", {3, 4, 5}));
    RunSeconds(1);
    EXPECT_THAT(cam->Owner().Position(), Near({3, 4, 5}));
}

TEST_F(Cameras, AZoneTurnsTheAutomaticCameraForPlayersOfItsSize) {
    ChooseAutomatic(true);
    RunSeconds(cam->autoCam->alignDelay);
    Build([](SceneObject& zone) {
        zone.SetLocalRotation(AngleAxis(90, kUp));
        AddCameraZone(zone, {4, 3, 4}).bigOnly = true;
    });
    RunSeconds(2.5f);
    EXPECT_NEAR(Yaw(), 90, 1);
    player->Owner().Require<TinyPlayer>().Smol();
    RunFrames();
    EXPECT_FALSE(cam->autoCam->inCamZone);
}

// Cooking turns the view onto the counter; grown back, she sees the room from the side she saw it before.
TEST_F(Cameras, GrowingBackGivesBackTheViewSheHadBeforeShrinking) {
    auto& tiny = player->Owner().Require<TinyPlayer>();
    for (const bool automatic : {false, true}) {
        ChooseAutomatic(automatic);
        Hold(CameraHorizontal);
        Hold(CameraVertical, -0.5f);
        RunSeconds(0.4f);
        Hold(CameraHorizontal, 0);
        Hold(CameraVertical, 0);
        RunSeconds(0.5f);
        const float yaw = Yaw(), pitch = Pitch();
        tiny.Smol();
        // Shrinking again, as nothing stops, keeps the full-size view.
        for (const float turn : {90.0f, 200.0f}) {
            TurnViewTo(*cam, {turn, 24});
            tiny.Smol();
            RunSeconds(0.5f);
        }
        tiny.Big();
        RunSeconds(0.5f);
        EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 0, 1) << (automatic ? "automatic" : "follow");
        EXPECT_NEAR(Pitch(), pitch, 1) << (automatic ? "automatic" : "follow");
    }
}

TEST(TurningSpeed, CountsTurnsAcrossNorthAndNoneForAViewPutAfresh) {
    std::optional<float> last;
    struct Frame {
        float yaw, degreesPerSecond;
    };
    // A tenth of a second a frame.
    for (const Frame& frame :
         {Frame{350, 0}, Frame{355, 50}, Frame{5, 100}, Frame{2, -30}, Frame{182, 0}, Frame{180, -20}})
        EXPECT_NEAR(TurningSpeed(last, frame.yaw, 0.1f), frame.degreesPerSecond, 0.01f) << frame.yaw;
}

// Seen from an orbit 4 m round a head 1 m up, looking north and 30 degrees down, with her feet and one thing in.
TEST_F(Cameras, TheNearestViewShowingAThingTiltsBeforeItTurnsAndTurnsNoFurtherThanItMust) {
    const ViewAngles from{0, 30};
    const Vec3 centre{0, 1, 0};
    struct Case {
        const char* what;
        Vec3 thing;
        bool tilted;
        float leastTurn, mostTurn;  // degrees
    };
    for (const Case& one : {Case{"ahead of her", {0, 0, 3}, false, 0, 0},
                            Case{"high up far ahead, over the picture's top", {0, 4, 12}, true, 0, 0},
                            Case{"behind the lens", {0, 0, -8}, false, 90, 180},
                            Case{"off to her right, past the picture's side", {6, 0, 0}, false, 5, 60}}) {
        const std::array<Vec3, 2> points{Vec3{0, 0, 0}, one.thing};
        const ViewAngles view = NearestViewShowing(from, centre, 4, *cam->cam, points);
        const float turn = std::abs(DeltaAngle(from.yaw, view.yaw));
        EXPECT_GE(turn, one.leastTurn) << one.what;
        EXPECT_LE(turn, one.mostTurn) << one.what;
        EXPECT_EQ(std::abs(view.pitch - from.pitch) > 1, one.tilted) << one.what;
    }
    // No view shows two things 80 m apart on either side of her: the view is left as it was.
    const std::array<Vec3, 2> apart{Vec3{0, 0, 40}, Vec3{0, 0, -40}};
    const ViewAngles kept = NearestViewShowing(from, centre, 4, *cam->cam, apart);
    EXPECT_FLOAT_EQ(kept.yaw, from.yaw);
    EXPECT_FLOAT_EQ(kept.pitch, from.pitch);
}

TEST_F(Cameras, TheAutomaticCameraSwingsRoundToTheWayThePlayerFacesNotToASlide) {
    ChooseAutomatic(true);
    RunSeconds(cam->autoCam->alignDelay);
    // A held forward meets a slanting wall, and the player slides along it with its face to the wall.
    AddBlock({0, 1, 2.5f}, {10, 2, 0.3f}).SetRotation(AngleAxis(30, kUp));
    Hold(MoveVertical);
    RunSeconds(3);
    EXPECT_GT(std::abs(Position().x), 0.5f);
    EXPECT_NEAR(DeltaAngle(0, Yaw()), 0, 1);

    Hold(MoveVertical, 0);
    Place({0, 0, -20});
    Hold(MoveHorizontal);
    RunSeconds(2);
    EXPECT_GT(DeltaAngle(0, Yaw()), 20);
}

/// Something standing just in front of the camera: one renderer with a head there and a pole away from it, as a
/// model's shapes of one material come, and maybe a collider.
class SceneryAtTheLens : public Cameras {
protected:
    SceneObject& AddThing(int layer, bool collides) {
        const SceneObject& eye = cam->Owner();
        return Build([&](SceneObject& root) {
            root.SetPosition(eye.Position() + eye.Forward() * 0.6f);
            auto mesh = std::make_shared<Mesh>(*SphereMesh());
            AppendMesh(*mesh, *CubeMesh(), PoseMatrix(-kUp * 1.5f, Quat(1, 0, 0, 0), {0.1f, 1, 0.1f}));
            mesh->RecalculateBounds();
            root.AddChild("Lamp").Add<MeshRenderer>(mesh);
            if (collides) {
                root.layer = layer;
                root.Add<SphereCollider>().radius = 0.5f;
            }
            AddView(root, {root});
        });
    }

    /// The camera come to rest 4 m off her; what stands a share of the way from it to her, and so many metres to the
    /// right of that way, stands at `Spot`.
    struct Way {
        Vec3 eye, toPlayer, aside;
        Vec3 Spot(float share, float metres, float height) const {
            return Flat(eye) + toPlayer * share + aside * metres + kUp * height;
        }
    };
    Way RestFourMetresOff() {
        cam->distanceTarget = 4;
        RunSeconds(1);
        const Vec3 eye = cam->Owner().Position(), toPlayer = Flat(Position() - eye);
        return {eye, toPlayer, Normalized(Cross(kUp, toPlayer))};
    }

    /// Along the ground, the way the camera looks, and its right.
    Vec3 Ahead() const { return Normalized(Flat(cam->Owner().Forward())); }
    Vec3 Aside() const { return Normalized(Flat(cam->Owner().Right())); }

    SeeThrough& AddView(SceneObject& on, std::vector<Ref<SceneObject>> scenery) {
        auto& view = on.AddChild("View").Add<SeeThrough>();
        view.scenery = std::move(scenery);
        view.cameraStoppers = layer::kCameraBlockers;
        view.player = player->Owner();
        return view;
    }

    /// Stands a block of scenery there for a moment, and tells whether it faded.
    bool BlockFadesAt(Vec3 place, Vec3 size, bool whole = false) {
        SceneObject& block = Build([&](SceneObject& made) {
            made.SetPosition(place);
            made.SetLocalScale(size);
            made.Add<MeshRenderer>(CubeMesh());
            SeeThrough& view = AddView(made, {});
            (whole ? view.whole : view.scenery).emplace_back(made);
        });
        RunSeconds(0.5f);
        const bool faded = block.Find("Veil") != nullptr;
        Destroy(block);
        RunFrames();
        return faded;
    }

    /// The triangles drawn opaque, whether by the thing's own renderer or by what stands in for a part of it.
    static std::size_t OpaqueCorners(const SceneObject& thing) {
        const auto& solid = thing.Require<MeshRenderer>();
        if (solid.Enabled() && solid.shadows != ShadowCasting::ShadowsOnly) return solid.mesh->indices.size();
        const SceneObject* rest = thing.Find("Rest");
        return rest ? rest->Require<MeshRenderer>().mesh->indices.size() : 0;
    }
};

TEST_F(SceneryAtTheLens, ClearsAwayTheTouchedPieceUnlessItStopsTheCameraAndComesBack) {
    struct Case {
        const char* what;
        bool collides;
        int layer;
        bool cleared;
    };
    const std::size_t whole = CubeMesh()->indices.size() + SphereMesh()->indices.size();
    for (const Case& thing : {Case{"nothing to stop at", false, layer::kDefault, true},
                              Case{"a post that lets the camera pass", true, layer::kPole, true},
                              Case{"a solid that stops it", true, layer::kDefault, false}}) {
        SCOPED_TRACE(thing.what);
        cam->distanceTarget = 4.5f;
        RunSeconds(1);
        const SceneObject& lamp = AddThing(thing.layer, thing.collides).Require("Lamp");
        RunSeconds(0.5f);
        // The head hangs at the lens, so the pole under it goes too.
        EXPECT_EQ(OpaqueCorners(lamp), thing.cleared ? 0u : whole);
        if (thing.cleared) {
            EXPECT_FALSE(lamp.Require("Veil").Require<MeshRenderer>().Enabled());
        }

        cam->distanceTarget = 1;
        RunSeconds(1);
        EXPECT_EQ(OpaqueCorners(lamp), whole);
        EXPECT_EQ(lamp.Children().size(), 0u);
        Destroy(*lamp.Parent());
        RunFrames();
    }
}

// Coming back, a cleared piece shows only its nearest surface, and once solid it takes on its outline by degrees, in
// one group with the rest of its part, before the part draws it again.
TEST_F(SceneryAtTheLens, APieceComingBackShowsNoInsideAndInksItsOutlineInByDegrees) {
    cam->distanceTarget = 4.5f;
    RunSeconds(1);
    const SceneObject& lamp = AddThing(layer::kDefault, false).Require("Lamp");
    RunSeconds(0.5f);
    ASSERT_NE(lamp.Find("Veil"), nullptr);
    const std::uint32_t group = lamp.Require<MeshRenderer>().OutlineGroup();
    cam->distanceTarget = 1;
    std::vector<float> inks;
    int blended = 0;
    for (int frame = 0; frame < 2 * Time::kFramesPerSecond && lamp.Find("Veil"); ++frame) {
        const auto& veil = lamp.Require("Veil").Require<MeshRenderer>();
        const RenderState& state = veil.material->state;
        EXPECT_EQ(veil.OutlineGroup(), group);
        EXPECT_EQ(lamp.Require("Rest").Require<MeshRenderer>().OutlineGroup(), group);
        if (state.blend == Blend::Opaque) {
            inks.push_back(veil.material->GetFloat("_Ink"));
        } else if (veil.Enabled()) {
            ++blended;
            EXPECT_TRUE(state.depthFirst);
        }
        RunFrames();
    }
    EXPECT_EQ(lamp.Find("Veil"), nullptr);
    EXPECT_GT(blended, 0);
    ASSERT_GE(inks.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(inks));
    EXPECT_LT(inks.front(), 0.5f);
}

TEST_F(SceneryAtTheLens, ATrunkThatCrowdsTheViewFadesButNotOneAtItsEdgeOrBehindTheLensOrASlimOne) {
    cam->distanceTarget = 3;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    const Vec3 ahead = Ahead(), aside = Aside();
    struct Case {
        const char* where;
        float ahead, aside, width;  // metres
        bool fades;
    };
    for (const Case& trunk :
         {Case{"beside the line to the player", 0.8f, 0.3f, 0.5f, true},
          Case{"at the edge of the picture", 0.8f, 0.9f, 0.5f, false},
          Case{"behind the lens", -0.8f, 0.3f, 0.5f, false}, Case{"right beside her", 2, 0.55f, 0.8f, true},
          Case{"a post right beside her", 2, 0.55f, 0.15f, false}}) {
        SCOPED_TRACE(trunk.where);
        Vec3 place = eye.Position() + ahead * trunk.ahead + aside * trunk.aside;
        place.y = Position().y + 1.5f;
        EXPECT_EQ(BlockFadesAt(place, {trunk.width, 3, trunk.width}), trunk.fades);
    }
}

// Riding past a tree, its faded trunk stood by the lens as a pale column across the middle of the picture.
TEST_F(SceneryAtTheLens, ATrunkHidingHerByTheLensClearsAwayWhileOneNearHerFadesToAGhost) {
    cam->distanceTarget = 4;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    const Vec3 toPlayer = Flat(Position() - eye.Position());
    struct Case {
        const char* where;
        float along;  // of the way to the player
        bool cleared;
    };
    for (const Case& trunk : {Case{"by the lens", 0.3f, true}, Case{"near her", 0.8f, false}}) {
        SCOPED_TRACE(trunk.where);
        SceneObject& block = Build([&](SceneObject& made) {
            made.SetPosition(Flat(eye.Position()) + toPlayer * trunk.along + kUp * (Position().y + 1.5f));
            made.SetLocalScale({0.4f, 3, 0.4f});
            made.Add<MeshRenderer>(CubeMesh());
            AddView(made, {made});
        });
        RunSeconds(0.5f);
        const SceneObject* veil = block.Find("Veil");
        ASSERT_NE(veil, nullptr);
        const auto& faded = veil->Require<MeshRenderer>();
        EXPECT_EQ(faded.Enabled(), !trunk.cleared);
        EXPECT_EQ(faded.material->Opacity() > 0.1f, !trunk.cleared);
        Destroy(block);
        RunFrames();
    }
}

// A lamp post slimmer than the gap between the sight lines to her middle and to a shoulder stood solid across her.
TEST_F(SceneryAtTheLens, ASlimPostFadesWhereverItStandsAcrossHerButNotBesideHer) {
    const Way way = RestFourMetresOff();
    struct Case {
        float aside;  // metres off the line to her middle, where the post stands
        bool fades;
    };
    for (const Case& post : {Case{0, true}, Case{0.08f, true}, Case{-0.1f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(post.aside);
        EXPECT_EQ(BlockFadesAt(way.Spot(0.85f, post.aside, Position().y + 1.5f), {0.06f, 3, 0.06f}), post.fades);
    }
}

// By the bridge over the stream, the one rail post that hid her faded and left the deck hanging in the air.
TEST_F(SceneryAtTheLens, AWholeThingFadesAllTogetherOrNotAtAllWhileSheStandsOnIt) {
    const Way way = RestFourMetresOff();
    struct Case {
        const char* what;
        bool whole;
        bool underHer;  // its deck, rather than off to her side
        bool postFades, deckFades;
    };
    for (const Case& bridge : {Case{"scenery, whose post alone hides her", false, false, true, false},
                               Case{"a whole thing beside her", true, false, true, true},
                               Case{"a whole thing that she stands on", true, true, false, false}}) {
        SCOPED_TRACE(bridge.what);
        SceneObject& thing = Build([&](SceneObject& made) {
            SceneObject& post = made.AddChild("Post", way.Spot(0.8f, 0, Position().y + 1.5f));
            post.SetLocalScale({0.4f, 3, 0.4f});
            post.Add<MeshRenderer>(CubeMesh());
            const Vec3 deckAt = bridge.underHer ? Position() - kUp * 0.05f : way.Spot(1, 3, Position().y);
            SceneObject& deck = made.AddChild("Deck", deckAt);
            deck.SetLocalScale({1.5f, 0.1f, 1.5f});
            deck.Add<MeshRenderer>(CubeMesh());
            SeeThrough& view = AddView(made, {});
            (bridge.whole ? view.whole : view.scenery).emplace_back(made);
        });
        RunSeconds(0.5f);
        EXPECT_EQ(thing.Require("Post").Find("Veil") != nullptr, bridge.postFades);
        EXPECT_EQ(thing.Require("Deck").Find("Veil") != nullptr, bridge.deckFades);
        Destroy(thing);
        RunFrames();
    }
}

// Seen from above the café, the blossom tree beside it filled a side of the picture as a flat pink band.
TEST_F(SceneryAtTheLens, ABroadTreetopBesideTheLensFadesButNotASlimOneOrOneBehind) {
    cam->distanceTarget = 3;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    const Vec3 ahead = Ahead(), aside = Aside();
    constexpr float kGap = 1.2f;  // metres from the lens to its side
    struct Case {
        const char* where;
        float ahead, width;  // metres
        bool fades;
        bool whole = false;  // as a bridge, which would vanish all together from beside her
    };
    for (const Case& top : {Case{"a broad one beside the lens", 1, 5, true}, Case{"a slim one", 1, 1, false},
                            Case{"a broad one behind the lens", -3.5f, 5, false},
                            Case{"a whole thing beside the lens", 1, 5, false, true}}) {
        SCOPED_TRACE(top.where);
        const Vec3 place = eye.Position() + ahead * top.ahead + aside * (kGap + top.width / 2);
        EXPECT_EQ(BlockFadesAt(place, {top.width, 3, top.width}, top.whole), top.fades);
    }
}

// Zoomed out, as over the café's cut-down walls upstairs, a treetop some metres off the lens filled a side of the
// picture; a hedge as broad there stands low in it, and only edges it.
TEST_F(SceneryAtTheLens, ZoomedOutABroadTreetopWellBeforeHerFadesButNotALowHedgeAsBroad) {
    cam->distanceTarget = 10;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    constexpr float kAhead = 6, kGap = 1.5f, kWidth = 6;  // metres: its nearest corner is some 3.4 m off the lens
    const Vec3 place = eye.Position() + Ahead() * kAhead + Aside() * (kGap + kWidth / 2);
    struct Case {
        const char* what;
        float height;  // metres
        bool fades;
    };
    for (const Case& top : {Case{"a treetop", 3, true}, Case{"a hedge", 2.2f, false}}) {
        SCOPED_TRACE(top.what);
        EXPECT_EQ(BlockFadesAt(place, {kWidth, top.height, kWidth}), top.fades);
    }
}

// Beside a trunk or under a treetop by the lens, the faded piece lay across the picture as a pale band, though it hid
// nothing of her: such a piece clears away, and only one that hides her stays as a ghost.
TEST_F(SceneryAtTheLens, WhatOnlyFillsTheViewClearsAwayAndWhatHidesHerStaysAGhost) {
    cam->distanceTarget = 3;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    const Vec3 ahead = Ahead(), aside = Aside();
    const float toPlayer = Length(Flat(Position() - eye.Position()));
    struct Case {
        const char* what;
        float ahead, aside, width;  // metres
        float lift;                 // metres over her feet, of its middle
        bool ghost;
    };
    for (const Case& block : {Case{"a trunk beside the way to her", 0.8f, 0.45f, 0.5f, 1.5f, false},
                              Case{"a treetop beside the lens", 1, 1.2f + 2.5f, 5, 3, false},
                              Case{"a trunk before her", 0.7f * toPlayer, 0, 0.4f, 1.5f, true}}) {
        SCOPED_TRACE(block.what);
        SceneObject& made = Build([&](SceneObject& thing) {
            thing.SetPosition(Flat(eye.Position()) + ahead * block.ahead + aside * block.aside +
                              kUp * (Position().y + block.lift));
            thing.SetLocalScale({block.width, 3, block.width});
            thing.Add<MeshRenderer>(CubeMesh());
            AddView(thing, {thing});
        });
        RunSeconds(0.5f);
        const SceneObject* veil = made.Find("Veil");
        ASSERT_NE(veil, nullptr);
        EXPECT_EQ(veil->Require<MeshRenderer>().Enabled(), block.ghost);
        Destroy(made);
        RunFrames();
    }
}

// Walking past a parasol, its shade beside the lens cleared away and left its pole standing with nothing on top; and
// with the table it stands in, which a camera looking down over it saw vanish with its chairs left round nothing.
TEST_F(SceneryAtTheLens, AParasolsShadeAtTheLensClearsAwayWithItsPoleAndLeavesTheTable) {
    constexpr float kRim = 2.15f;            // metres up from its foot, of the shade's rim
    constexpr float kUnderTheShade = 2;      // metres up
    constexpr float kPole = 0.1f;            // metres across, at most
    constexpr float kTopOfTheChairs = 1.5f;  // metres up, at most
    struct Case {
        const char* view;
        float pitch;            // degrees
        float ahead, aside;     // metres from the lens to the pole
        float footUnderTheEye;  // metres
    };
    for (const Case& parasol :
         {Case{"passing beside its shade", 10, 1, 2.5f, kRim}, Case{"looking down over it", 50, 0.9f, 0.2f, 2.9f}}) {
        SCOPED_TRACE(parasol.view);
        cam->y = parasol.pitch;
        cam->distanceTarget = 3;
        RunSeconds(1);
        const SceneObject& eye = cam->Owner();
        SceneObject& made = Build([&](SceneObject& root) {
            root.SetPosition(Flat(eye.Position()) + Ahead() * parasol.ahead + Aside() * parasol.aside +
                             kUp * (eye.Position().y - parasol.footUnderTheEye));
            AddSceneryModel(root, "village/parasol_table");
            AddView(root, {root});
        });
        RunSeconds(0.5f);
        const SceneObject& mesh = made.GetInChildren<MeshRenderer>()->Owner();
        ASSERT_NE(mesh.Find("Veil"), nullptr);
        // Only the shade and what is slim enough to be its pole clear away; the table and its cake stay.
        for (const SceneObject* veil : mesh.Children()) {
            if (veil->name != "Veil") continue;
            EXPECT_FALSE(veil->Require<MeshRenderer>().Enabled());
            const Bounds& cleared = veil->Require<MeshRenderer>().mesh->bounds;
            EXPECT_TRUE(cleared.min.y > kUnderTheShade || std::max(cleared.Size().x, cleared.Size().z) < kPole);
        }
        EXPECT_LT(mesh.Require("Rest").Require<MeshRenderer>().mesh->bounds.max.y, kTopOfTheChairs);
        Destroy(made);
        RunFrames();
    }
}

// As before the general store: a lamp-post's banner hangs a hair's breadth off the post and is broader than it, and
// the glowing head is drawn by a renderer of its own; neither stays solid in the air when the post fades. In the
// café's yard, a post or a banner right at the lens stood as a solid band down the picture, or lay over her as a pale
// sheet: there the lamp-post clears away whole, while one some way off stays, however far the camera is zoomed out.
TEST_F(SceneryAtTheLens, ALampPostFadesWholeWithWhatHangsFromIt) {
    constexpr float kBannerMiddle = 1.9f;     // metres up from the foot of the post
    constexpr float kNear = 3.5f, kFar = 10;  // metres of zoom
    cam->distanceTarget = kNear;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    const float toPlayer = Length(Flat(Position() - eye.Position()));
    enum class Seen { Ghost, Cleared, Solid };
    struct Case {
        const char* where;
        float ahead, aside;  // metres to the post
        bool bannerAtTheLens;
        Seen seen;
        float zoom = kNear;
    };
    for (const Case& lamp : {Case{"hiding her", 0.7f * toPlayer, 0, false, Seen::Ghost},
                             Case{"beside the camera", 0.8f, 0.3f, false, Seen::Cleared},
                             Case{"its banner before the lens", 0.7f, 0.6f, true, Seen::Cleared},
                             Case{"at the side of the picture", 1.2f, 0.8f, false, Seen::Cleared},
                             Case{"some way off at the side", 2.6f, 1.3f, false, Seen::Solid},
                             Case{"a few metres off, zoomed out", 3.5f, 0.8f, false, Seen::Solid, kFar}}) {
        SCOPED_TRACE(lamp.where);
        cam->distanceTarget = lamp.zoom;
        RunSeconds(1);
        const Vec3 ahead = Ahead(), aside = Aside();
        SceneObject& post = Build([&](SceneObject& made) {
            const float foot = lamp.bannerAtTheLens ? eye.Position().y - kBannerMiddle : Position().y;
            made.SetPosition(Flat(eye.Position()) + ahead * lamp.ahead + aside * lamp.aside + kUp * foot);
            made.SetRotation(LookRotation(Cross(-aside, kUp)));  // the banner hangs towards the line to her
            AddSceneryModel(made, "village/lamp");
            AddView(made, {made});
        });
        RunSeconds(0.5f);
        const SceneObject &body = post.Require("Mesh"), &head = post.Require("Window");
        if (lamp.seen == Seen::Solid) {
            EXPECT_EQ(OpaqueCorners(body), body.Require<MeshRenderer>().mesh->indices.size());
            EXPECT_EQ(OpaqueCorners(head), head.Require<MeshRenderer>().mesh->indices.size());
        } else {
            EXPECT_EQ(OpaqueCorners(body), 0u);
            EXPECT_EQ(OpaqueCorners(head), 0u);
            for (const SceneObject* part : {&body, &head})
                for (const SceneObject* veil : part->Children()) {
                    if (veil->name != "Veil") continue;
                    EXPECT_EQ(veil->Require<MeshRenderer>().Enabled(), lamp.seen == Seen::Ghost);
                }
        }
        Destroy(post);
        RunFrames();
    }
}

// Walking from the square to the café past the signpost, its arms fanned out round the post filled much of the
// picture, yet neither an arm, too low and broad, nor the post, too slim, crowded the view by itself. Before her it
// clears away with all its arms; off at the side of the picture, it stays.
TEST_F(SceneryAtTheLens, ASignpostBeforeHerClearsAwayWithAllItsArms) {
    const Way way = RestFourMetresOff();
    struct Case {
        const char* where;
        float share, aside;  // of the way to her; metres to its right
        bool cleared;
    };
    for (const Case& sign : {Case{"beside the way to her", 0.75f, 1, true}, Case{"off at the side", 0.75f, 4, false}}) {
        SCOPED_TRACE(sign.where);
        SceneObject& made = Build([&](SceneObject& root) {
            root.SetPosition(way.Spot(sign.share, sign.aside, Position().y));
            AddSceneryModel(root, "village/signpost");
            AddView(root, {root});
        });
        RunSeconds(0.5f);
        const SceneObject& mesh = made.GetInChildren<MeshRenderer>()->Owner();
        const std::size_t all = mesh.Require<MeshRenderer>().mesh->indices.size();
        EXPECT_EQ(OpaqueCorners(mesh), sign.cleared ? 0u : all);
        Destroy(made);
        RunFrames();
    }
}

// Under the square's bunting, looking along it, its pennants right over the lens hung solid and huge across the top of
// the picture; each is too small to fill a side of it. The string and its pennants clear away, and the posts that it is
// strung between stay with their knobs; bunting a way off is scenery.
TEST_F(SceneryAtTheLens, BuntingRightOverTheLensClearsAwayAndLeavesItsPostsStanding) {
    constexpr float kUnderTheString = 3.8f;  // metres from the foot of a post up to the lens
    constexpr float kKnobs = 5.45f;          // metres up, of the middle of the knobs on the posts
    cam->distanceTarget = 3.5f;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    const Vec3 ahead = Ahead(), aside = Aside();
    struct Case {
        const char* where;
        float ahead;  // metres to the middle of the string
        bool cleared;
    };
    for (const Case& bunting : {Case{"right over the lens", -2, true}, Case{"a way off", 10, false}}) {
        SCOPED_TRACE(bunting.where);
        SceneObject& made = Build([&](SceneObject& root) {
            root.SetPosition(Flat(eye.Position()) + ahead * bunting.ahead + aside * 0.8f +
                             kUp * (eye.Position().y - kUnderTheString));
            root.SetRotation(LookRotation(Cross(ahead, kUp)));  // strung along the view
            AddSceneryModel(root, "village/bunting");
            AddView(root, {root});
        });
        RunSeconds(0.5f);
        const SceneObject& mesh = made.GetInChildren<MeshRenderer>()->Owner();
        const std::size_t whole = mesh.Require<MeshRenderer>().mesh->indices.size();
        if (!bunting.cleared) {
            EXPECT_EQ(OpaqueCorners(mesh), whole);
        } else {
            ASSERT_NE(mesh.Find("Veil"), nullptr);
            for (const SceneObject* veil : mesh.Children()) {
                if (veil->name != "Veil") continue;
                EXPECT_FALSE(veil->Require<MeshRenderer>().Enabled());
            }
            EXPECT_GT(OpaqueCorners(mesh), 0u);
            EXPECT_LT(OpaqueCorners(mesh), whole);
            EXPECT_GT(mesh.Require("Rest").Require<MeshRenderer>().mesh->bounds.max.y, kKnobs);
        }
        Destroy(made);
        RunFrames();
    }
}

// In a walk-in shop's open front, its bunting, strung from wall to wall, hung across the top of the picture. Right over
// the lens it clears away whole; a way off, or while the shop draws only its shadow, it is left as it is.
TEST_F(SceneryAtTheLens, BuntingFromWallToWallClearsAwayWholeRightOverTheLens) {
    // Metres, in the shop's own space: from its middle out to the string, and up to a little under it.
    constexpr float kString = 2.9f, kUnderTheString = 2.7f;
    cam->distanceTarget = 3.5f;
    RunSeconds(1);
    const SceneObject& eye = cam->Owner();
    const Vec3 ahead = Ahead();
    struct Case {
        const char* where;
        float ahead;  // metres to the string
        bool hiddenByTheShop;
        float opacity;
    };
    for (const Case& bunting : {Case{"right over the lens", 0.5f, false, 0}, Case{"a way off", 4, false, 1},
                                Case{"hidden by the shop", 0.5f, true, 1}}) {
        SCOPED_TRACE(bunting.where);
        MeshRenderer* drawn = nullptr;
        SceneObject& made = Build([&](SceneObject& shop) {
            shop.SetPosition(Flat(eye.Position()) + ahead * (bunting.ahead - kString) +
                             kUp * (eye.Position().y - kUnderTheString));
            SceneObject& strung = SpawnModel(shop, "shops/bunting");
            drawn = strung.GetInChildren<MeshRenderer>();
            if (bunting.hiddenByTheShop) drawn->shadows = ShadowCasting::ShadowsOnly;
            AddView(shop, {}).hung.emplace_back(strung);
        });
        const MaterialPtr solid = drawn->material;
        RunSeconds(0.5f);
        EXPECT_NEAR(drawn->material->Opacity(), bunting.opacity, 0.01f);
        EXPECT_EQ(drawn->material == solid, bunting.opacity == 1);
        Destroy(made);
        RunFrames();
    }
}

// The signpost in the square is exactly as tall as the least hiding height; a floor lamp's pole shares the middle of
// its foot, and would stand up solid through the faded shade to the player's feet.
TEST_F(SceneryAtTheLens, ASignpostAndAFloorLampHidingHerFadeWithWhatTheyHold) {
    constexpr float kFootMetres = 0.06f;
    cam->distanceTarget = 3.5f;
    RunSeconds(1);
    const Vec3 eye = cam->Owner().Position(), toPlayer = Flat(Position() - eye);
    struct Case {
        const char* model;
        bool fitting;
        float along;      // of the way to the player
        float solidUpTo;  // metres over the ground, of what stays solid
    };
    for (const Case& thing :
         {Case{"village/signpost", false, 0.6f, 0}, Case{"furniture/basic_lamp", true, 0.8f, kFootMetres}}) {
        SCOPED_TRACE(thing.model);
        SceneObject& made = Build([&](SceneObject& root) {
            root.SetPosition(Flat(eye) + toPlayer * thing.along + kUp * Position().y);
            AddSceneryModel(root, thing.model);
            SeeThrough& view = AddView(root, {});
            (thing.fitting ? view.fittings : view.scenery).emplace_back(root);
        });
        RunSeconds(0.5f);
        const SceneObject& mesh = made.GetInChildren<MeshRenderer>()->Owner();
        ASSERT_NE(mesh.Find("Veil"), nullptr);
        if (thing.solidUpTo == 0) {
            EXPECT_EQ(OpaqueCorners(mesh), 0u);
        } else {
            const Mesh& rest = *mesh.Require("Rest").Require<MeshRenderer>().mesh;
            EXPECT_FALSE(rest.indices.empty());
            EXPECT_LT(rest.bounds.max.y, thing.solidUpTo);
        }
        Destroy(made);
        RunFrames();
    }
}

// As behind a mirror in a shop: a fitting lower than a tree, beside the line to the player, hides half of her.
// Low scenery out of doors hid her middle from a camera looking from low down behind it, as the café's menu board did.
TEST_F(SceneryAtTheLens, AFittingThatHidesHalfThePlayerFadesAndLowSceneryOutdoorsOnlyBeforeHerMiddle) {
    RunSeconds(1);
    const Vec3 toPlayer = Flat(Position() - cam->Owner().Position());
    const Vec3 aside = Normalized(Cross(kUp, toPlayer));
    struct Case {
        const char* what;
        bool fitting;
        float aside;  // metres off the line to the player's middle
        bool fades;
    };
    for (const Case& mirror :
         {Case{"a fitting over her shoulder", true, 0.25f, true}, Case{"a fitting clear of her", true, 0.8f, false},
          Case{"low scenery outdoors at her shoulder", false, 0.25f, false},
          Case{"low scenery outdoors before her middle", false, 0, true}}) {
        SCOPED_TRACE(mirror.what);
        SceneObject& thing = Build([&](SceneObject& made) {
            made.SetPosition(Position() - toPlayer * 0.25f + aside * mirror.aside + kUp * 0.8f);
            made.SetRotation(LookRotation(toPlayer));
            made.SetLocalScale({0.3f, 1.6f, 0.05f});
            made.Add<MeshRenderer>(CubeMesh());
            SeeThrough& view = AddView(made, {});
            (mirror.fitting ? view.fittings : view.scenery).emplace_back(made);
        });
        RunSeconds(0.5f);
        EXPECT_EQ(thing.Find("Veil") != nullptr, mirror.fades);
        Destroy(thing);
        RunFrames();
    }
}

// Shrunk, as in the kitchen, she is hidden by what stands before her own waist, not by what would stand before a grown
// woman's.
TEST_F(SceneryAtTheLens, ForAShrunkPlayerWhatStandsBeforeHerFadesAndWhatStandsOverHerStays) {
    constexpr float kTiny = 0.1f, kNearHer = 0.9f, kGrownWaist = 0.6f;
    player->Owner().SetLocalScale(Vec3(kTiny));
    RunSeconds(1);
    const Vec3 eye = cam->Owner().Position(), toPlayer = Flat(Position() - eye);
    for (const auto& [what, aimedAt, fades] : {std::tuple{"before her waist", kGrownWaist * kTiny, true},
                                               {"where a grown woman's waist would be", kGrownWaist, false}}) {
        SCOPED_TRACE(what);
        SceneObject& thing = Build([&](SceneObject& made) {
            made.SetPosition(Lerp(eye, Position() + kUp * aimedAt, kNearHer));
            made.SetRotation(LookRotation(toPlayer));
            made.SetLocalScale({0.3f, 0.2f, 0.02f});
            made.Add<MeshRenderer>(CubeMesh());
            AddView(made, {}).fittings.emplace_back(made);
        });
        RunSeconds(0.5f);
        EXPECT_EQ(thing.Find("Veil") != nullptr, fades);
        Destroy(thing);
        RunFrames();
    }
}

// Beside the yard's chest, its lid stood before her middle and faded while its box, which hid her legs, stayed solid.
TEST_F(SceneryAtTheLens, ALowThingWhoseLidHidesHerMiddleFadesWholeAndOneBelowItStaysSolid) {
    constexpr float kDepth = 0.6f, kLid = 0.2f;
    RunSeconds(1);
    const Vec3 eye = cam->Owner().Position(), toPlayer = Flat(Position() - eye);
    const Vec3 at = Position() - Normalized(toPlayer) * 0.8f;
    // How high over her feet the line from the lens to her waist passes the side of the thing nearer her, where it is
    // lowest over the thing.
    const Vec3 waist = Position() + kUp * 0.6f;
    const float share = (Length(Flat(at - eye)) + kDepth / 2) / Length(toPlayer);
    const float line = Lerp(eye.y, waist.y, share) - Position().y;
    ASSERT_LT(line, 1);
    struct Case {
        const char* what;
        float lidBottom;  // metres over the line to her waist
        float width;      // metres
        bool lidFades, boxFades;
        bool fitting = false;  // indoors, as a display case is
    };
    for (const Case& chest :
         {Case{"a chest whose lid stands before her waist", -0.05f, 1, true, true},
          Case{"a chest below the line to her waist", -0.35f, 1, false, false},
          Case{"a long low wall whose coping stands before her waist", -0.05f, 4, true, false},
          Case{"a display case whose glass stands before her waist", -0.05f, 1, true, true, true}}) {
        SCOPED_TRACE(chest.what);
        const float top = line + chest.lidBottom;
        SceneObject& thing = Build([&](SceneObject& made) {
            made.SetPosition(Flat(at) + kUp * Position().y);
            made.SetRotation(LookRotation(toPlayer));
            SceneObject& box = made.AddChild("Box", kUp * (top / 2));
            box.SetLocalScale({chest.width, top, kDepth});
            box.Add<MeshRenderer>(CubeMesh());
            SceneObject& lid = made.AddChild("Lid", kUp * (top + kLid / 2));
            lid.SetLocalScale({chest.width * 0.9f, kLid, kDepth * 0.9f});
            lid.Add<MeshRenderer>(CubeMesh());
            SeeThrough& view = AddView(made, {});
            (chest.fitting ? view.fittings : view.scenery).emplace_back(made);
        });
        RunSeconds(0.5f);
        EXPECT_EQ(thing.Require("Lid").Find("Veil") != nullptr, chest.lidFades);
        EXPECT_EQ(thing.Require("Box").Find("Veil") != nullptr, chest.boxFades);
        Destroy(thing);
        RunFrames();
    }
}

// Behind the general store the camera looked at her over the hedge beside it, a blob of leaves across the foot of the
// picture that hid her legs; where it hides none of her, or stands out by her rather than by the lens, it stays.
TEST_F(SceneryAtTheLens, AHedgeByTheLensThatHidesHerLegsClearsAwayButNotOneThatHidesNothingOrStandsByHer) {
    constexpr float kDepth = 0.7f, kWidth = 2, kKnees = 0.35f;
    cam->distanceTarget = 3;
    RunSeconds(1);
    const Vec3 eye = cam->Owner().Position(), toPlayer = Flat(Position() - eye);
    struct Case {
        const char* what;
        float share;  // of the way from the lens to her, of its middle
        float over;   // metres over the line to her knees, at its side nearer her
        bool clears;
    };
    for (const Case& hedge : {Case{"beside the lens, before her legs", 0.45f, 0.1f, true},
                              Case{"beside the lens, below the line to her feet", 0.45f, -0.4f, false},
                              Case{"out by her, before her legs", 0.85f, 0.1f, false}}) {
        SCOPED_TRACE(hedge.what);
        const Vec3 at = Flat(eye) + toPlayer * hedge.share;
        const float nearer = (hedge.share * Length(toPlayer) + kDepth / 2) / Length(toPlayer);
        const float top = Lerp(eye.y, Position().y + kKnees, nearer) - Position().y + hedge.over;
        ASSERT_GT(top, 0);
        SceneObject& thing = Build([&](SceneObject& made) {
            made.SetPosition(at + kUp * (Position().y + top / 2));
            made.SetRotation(LookRotation(toPlayer));
            made.SetLocalScale({kWidth, top, kDepth});
            made.Add<MeshRenderer>(CubeMesh());
            AddView(made, {made});
        });
        RunSeconds(0.5f);
        const SceneObject* veil = thing.Find("Veil");
        EXPECT_EQ(veil != nullptr && !veil->Require<MeshRenderer>().Enabled(), hedge.clears);
        Destroy(thing);
        RunFrames();
    }
}

// A parasol's shade is shallow, but it hangs where it hides her head and shoulders.
TEST_F(SceneryAtTheLens, AShadeOverHerHeadFadesHoweverShallow) {
    cam->y = 30;
    RunSeconds(1);
    const Vec3 eye = cam->Owner().Position(), face = Position() + kUp * 1.25f;
    const Vec3 under = Lerp(eye, face, 0.4f);
    ASSERT_GT(under.y - Position().y, 2);  // over the height of the shade's bottom
    SceneObject& parasol = Build([&](SceneObject& made) {
        made.SetPosition({under.x, Position().y, under.z});
        SceneObject& pole = made.AddChild("Pole", kUp);
        pole.SetLocalScale({0.05f, 2, 0.05f});
        pole.Add<MeshRenderer>(CubeMesh());
        SceneObject& shade = made.AddChild("Shade", kUp * (under.y - Position().y));
        shade.SetLocalScale({2, 0.2f, 2});
        shade.Add<MeshRenderer>(CubeMesh());
        AddView(made, {made});
    });
    RunSeconds(0.5f);
    EXPECT_NE(parasol.Require("Shade").Find("Veil"), nullptr);
}

// Beside the bed upstairs, the bed went see-through while its posts, which hold its frame, stayed solid.
TEST_F(SceneryAtTheLens, ABedThatHidesOnlyHerFeetStaysSolidAndOneThatHidesMoreFadesWhole) {
    RunSeconds(1);
    const Vec3 toPlayer = Normalized(Flat(Position() - cam->Owner().Position()));
    const Quat facing = LookRotation(toPlayer);
    struct Case {
        const char* what;
        float frameHeight;  // metres, off the floor from a little over it
        bool fades;
    };
    for (const Case& bed : {Case{"low, before her feet", 0.45f, false}, Case{"with a tall head", 1.4f, true}}) {
        SCOPED_TRACE(bed.what);
        constexpr float kOffTheFloor = 0.15f, kPostMetres = 0.08f, kWidth = 1.2f, kPostHeight = 1.6f;
        auto mesh = std::make_shared<Mesh>();
        const float frameMiddle = kOffTheFloor + bed.frameHeight / 2;
        AppendMesh(*mesh, *CubeMesh(),
                   PoseMatrix(kUp * frameMiddle, Quat(1, 0, 0, 0), {kWidth, bed.frameHeight, 0.6f}));
        for (const float side : {-1.0f, 1.0f})
            AppendMesh(*mesh, *CubeMesh(),
                       PoseMatrix(Vec3(side * (kWidth + kPostMetres) / 2, kPostHeight / 2, 0), Quat(1, 0, 0, 0),
                                  {kPostMetres, kPostHeight, kPostMetres}));
        mesh->RecalculateBounds();
        SceneObject& room = Build([&](SceneObject& made) {
            SceneObject& piece = made.AddChild("Combined", Position() - toPlayer * 0.55f);
            piece.SetRotation(facing);
            piece.Add<MeshRenderer>(mesh, Material::Toon());
            AddView(made, {}).rooms.emplace_back(made);
        });
        RunSeconds(0.5f);
        const SceneObject& drawn = room.Require("Combined");
        EXPECT_EQ(drawn.Find("Veil") != nullptr, bed.fades);
        EXPECT_EQ(OpaqueCorners(drawn), bed.fades ? 0u : mesh->indices.size());
        Destroy(room);
        RunFrames();
    }
}

// Furniture pushed together in a room faded together, though only one piece hid her: the room draws all of it as one
// mesh, in which the two meet side by side as a bed's frame and its posts do.
TEST_F(SceneryAtTheLens, OfFurniturePushedTogetherOnlyThePieceThatHidesHerFades) {
    RunSeconds(1);
    const Vec3 toPlayer = Normalized(Flat(Position() - cam->Owner().Position()));
    const Vec3 aside = Normalized(Cross(kUp, toPlayer));
    const Vec3 before = Position() - toPlayer * 0.55f;
    const Vec3 size{0.9f, 1.6f, 0.5f};  // metres: a wardrobe, and a dresser as tall beside it
    const Vec3 besideIt = aside * (size.x + 0.01f);
    const Quat facing = LookRotation(toPlayer);
    auto drawn = std::make_shared<Mesh>();
    for (const Vec3& place : {before, before + besideIt})
        AppendMesh(*drawn, *CubeMesh(), PoseMatrix(place + kUp * (size.y / 2), facing, size));
    drawn->RecalculateBounds();
    SceneObject& room = Build([&](SceneObject& made) {
        // Each piece keeps its own renderer, off while the room's one mesh draws them all.
        for (const Vec3& place : {before, before + besideIt}) {
            SceneObject& piece = made.AddChild("Piece", place + kUp * (size.y / 2), facing);
            piece.SetLocalScale(size);
            piece.Add<MeshRenderer>(CubeMesh()).SetEnabled(false);
        }
        made.AddChild("Combined").Add<MeshRenderer>(drawn, Material::Toon());
        AddView(made, {}).rooms.emplace_back(made);
    });
    RunSeconds(0.5f);
    EXPECT_EQ(OpaqueCorners(room.Require("Combined")), CubeMesh()->indices.size());
}

// A shelf whose side hid her faded without its top plank, which rests on the sides, or the drawers between them, which
// touch neither: they stood in the air.
TEST_F(SceneryAtTheLens, APieceOfFurnitureFadesWholeWhateverPartOfItHidesHer) {
    RunSeconds(1);
    const Vec3 toPlayer = Normalized(Flat(Position() - cam->Owner().Position()));
    const Vec3 aside = Normalized(Cross(kUp, toPlayer));
    const Quat facing = LookRotation(toPlayer);
    constexpr float kWidth = 0.9f, kHeight = 1.8f, kDepth = 0.35f, kBoard = 0.04f;
    // Its left side right before her.
    const Vec3 foot = Position() - toPlayer * 0.55f + aside * (kWidth / 2);
    struct Block {
        Vec3 middle;  // from the shelf's foot, across the view and up
        Vec3 size;
    };
    const Block shelf[] = {{{-kWidth / 2, kHeight / 2, 0}, {kBoard, kHeight, kDepth}},
                           {{kWidth / 2, kHeight / 2, 0}, {kBoard, kHeight, kDepth}},
                           {{0, kHeight + kBoard / 2, 0}, {kWidth + kBoard, kBoard, kDepth}},  // the top, on the sides
                           {{0, 0.3f, 0}, {kWidth - 0.1f, 0.25f, kDepth - 0.05f}}};            // drawers, apart
    const auto place = [&](const Block& block) { return foot + aside * block.middle.x + kUp * block.middle.y; };
    auto drawn = std::make_shared<Mesh>();
    for (const Block& block : shelf) AppendMesh(*drawn, *CubeMesh(), PoseMatrix(place(block), facing, block.size));
    drawn->RecalculateBounds();
    SceneObject& room = Build([&](SceneObject& made) {
        // Each piece keeps its own renderer, off while the room's one mesh draws them all.
        SceneObject& piece = made.AddChild("Shelf", foot + kUp * (kHeight / 2), facing);
        piece.SetLocalScale({kWidth + kBoard, kHeight + kBoard, kDepth});
        piece.Add<MeshRenderer>(CubeMesh()).SetEnabled(false);
        made.AddChild("Combined").Add<MeshRenderer>(drawn, Material::Toon());
        AddView(made, {}).rooms.emplace_back(made);
    });
    RunSeconds(0.5f);
    EXPECT_EQ(OpaqueCorners(room.Require("Combined")), 0u);
}

// As a floor lamp in the house: the room's furniture is drawn by one mesh, made anew whenever a piece moves, and the
// upper floor is hidden from below.
TEST_F(SceneryAtTheLens, APieceOfARoomFadesWhateverMeshDrawsItButNotWhileTheRoomIsHidden) {
    RunSeconds(1);
    const Vec3 toPlayer = Flat(Position() - cam->Owner().Position());
    const auto addPiece = [&](SceneObject& room) -> MeshRenderer& {
        SceneObject& piece = room.AddChild("Combined", Position() - toPlayer * 0.25f + kUp * 0.8f);
        piece.SetRotation(LookRotation(toPlayer));
        piece.SetLocalScale({0.3f, 1.6f, 0.05f});
        return piece.Add<MeshRenderer>(CubeMesh(), Material::Toon());
    };
    SceneObject* room = nullptr;
    SeeThrough* view = nullptr;
    MeshRenderer* drawn = nullptr;
    Build([&](SceneObject& made) {
        room = &made;
        drawn = &addPiece(made);
        view = &AddView(made, {});
        view->rooms.emplace_back(made);
    });
    RunSeconds(0.5f);
    ASSERT_NE(drawn->Owner().Find("Veil"), nullptr);
    // As the house's cut-away height, which moves as she goes in, and the walls that a piece drawn by itself stands
    // against, which cut it with them.
    drawn->material->SetFloat("_CutHeight", 3);
    drawn->properties.SetFloat("_Tint", 1);
    drawn->instanceValues.x = 5;
    RunFrames();
    const auto& veil = drawn->Owner().Require("Veil").Require<MeshRenderer>();
    EXPECT_FLOAT_EQ(veil.material->GetFloat("_CutHeight"), 3);
    EXPECT_FLOAT_EQ(veil.properties.GetFloat("_Tint"), 1);
    EXPECT_FLOAT_EQ(veil.instanceValues.x, 5);
    EXPECT_LT(veil.material->Opacity(), 1);

    struct Case {
        const char* what;
        ShadowCasting drawnAs;
        bool fades;
    };
    for (const Case& change :
         {Case{"made anew", ShadowCasting::On, true}, Case{"hidden", ShadowCasting::ShadowsOnly, false},
          Case{"shown again", ShadowCasting::On, true}}) {
        SCOPED_TRACE(change.what);
        view->Refit(*room);
        Destroy(drawn->Owner());
        drawn = &addPiece(*room);
        drawn->shadows = change.drawnAs;
        view->Refit(*room);
        RunSeconds(0.5f);
        EXPECT_EQ(drawn->Owner().Find("Veil") != nullptr, change.fades);
        if (!change.fades) {
            EXPECT_EQ(drawn->shadows, change.drawnAs);
        }
    }
}

// A continued game lays out its furniture, and so redraws each room, before the view's first frame; each piece was then
// known twice and faded as two ghosts laid one over the other.
TEST_F(SceneryAtTheLens, ARoomRedrawnBeforeTheFirstFrameFadesEachPieceOnce) {
    RunSeconds(1);
    const Vec3 toPlayer = Flat(Position() - cam->Owner().Position());
    SceneObject& room = Build([&](SceneObject& made) {
        SceneObject& piece = made.AddChild("Combined", Position() - toPlayer * 0.25f + kUp * 0.8f);
        piece.SetRotation(LookRotation(toPlayer));
        piece.SetLocalScale({0.3f, 1.6f, 0.05f});
        piece.Add<MeshRenderer>(CubeMesh(), Material::Toon());
        SeeThrough& view = AddView(made, {});
        view.rooms.emplace_back(made);
        view.Refit(made);
    });
    RunSeconds(0.5f);
    const SceneObject& drawn = room.Require("Combined");
    const auto veils = std::ranges::count(drawn.Children(), std::string("Veil"), &SceneObject::name);
    EXPECT_EQ(veils, 1);
}

// As in furniture mode, where each piece is drawn by itself, the one in hand is moved with the cursor and the hidden
// player goes where the cursor does.
TEST_F(SceneryAtTheLens, AMovedPieceOfARoomFadesWhereItIsButNotInHandNorWhereSheStands) {
    RunSeconds(1);
    const Vec3 toPlayer = Flat(Position() - cam->Owner().Position());
    const Vec3 before = Position() - toPlayer * 0.25f + kUp * 0.8f, aside = Normalized(Cross(kUp, toPlayer));
    const auto addPiece = [&](SceneObject& under) -> SceneObject& {
        SceneObject& piece = under.AddChild("Piece", before + aside * 2.0f);
        piece.SetRotation(LookRotation(toPlayer));
        piece.SetLocalScale({0.3f, 1.6f, 0.05f});
        piece.Add<MeshRenderer>(CubeMesh());
        return piece;
    };
    SceneObject* room = nullptr;
    SceneObject* piece = nullptr;
    Build([&](SceneObject& made) {
        room = &made;
        piece = &addPiece(made);
        AddView(made, {}).rooms.emplace_back(made);
    });
    SceneObject& hand = Build([](SceneObject&) {}, "Hand");
    struct Case {
        const char* what;
        SceneObject* under;
        Vec3 place;
        bool fades;
        bool brandNew = false;  // bought or brought out in furniture mode, and held
    };
    for (const Case& move :
         {Case{"aside", room, before + aside * 2.0f, false}, Case{"from aside to before her", room, before, true},
          Case{"taken in hand", &hand, before, false},
          Case{"put down where she stands", room, Position() + kUp * 0.8f, false},
          Case{"a new one put down before her", room, before, true, true}}) {
        SCOPED_TRACE(move.what);
        if (move.brandNew) {
            piece = &addPiece(hand);
            RunSeconds(0.5f);
        }
        piece->SetParent(move.under);
        piece->SetPosition(move.place);
        RunSeconds(0.5f);
        EXPECT_EQ(piece->Find("Veil") != nullptr, move.fades);
    }
}

// Walking out of the café, the door swung shut behind her, between her and the camera trailing her through the doorway.
TEST_F(SceneryAtTheLens, ADoorFadesWhereverItSwingsTo) {
    constexpr float kWidth = 1.2f, kHeight = 2.2f, kThickness = 0.08f;
    cam->distanceTarget = 4;
    RunSeconds(1);
    const Vec3 eye = cam->Owner().Position(), toPlayer = Flat(Position() - eye);
    const Vec3 aside = Normalized(Cross(kUp, toPlayer)), open = Normalized(toPlayer);
    SceneObject* leaf = nullptr;
    SceneObject& hinge = Build([&](SceneObject& made) {
        made.SetPosition(Flat(eye) + toPlayer * 0.7f + aside * (kWidth / 2) + kUp * Position().y);
        made.SetRotation(LookRotation(open));
        leaf = &made.AddChild("Leaf", {0, kHeight / 2, kWidth / 2});
        leaf->SetLocalScale({kThickness, kHeight, kWidth});
        leaf->Add<MeshRenderer>(CubeMesh(), Material::Toon());
        AddView(made, {}).doors.emplace_back(made);
    });
    struct Case {
        const char* what;
        Vec3 along;  // the way from the hinge to the free edge
        bool fades;
    };
    for (const Case& swing : {Case{"standing open beside the way", open, false},
                              Case{"swung shut across it", -aside, true}, Case{"open again", open, false}}) {
        SCOPED_TRACE(swing.what);
        hinge.SetRotation(LookRotation(swing.along));
        RunSeconds(1);
        EXPECT_EQ(leaf->Find("Veil") != nullptr, swing.fades);
    }
}

// A villager who stood in the café's doorway hid her whole, and one walking close past the lens filled a third of the
// picture. One she talks to stays in sight.
// Only a wall behind her turns the way she chose. Zoomed in close, with a trunk that fades where it hides her right
// behind her, the follow camera keeps to it.
TEST_F(SceneryAtTheLens, ATrunkThatFadesBehindHerLeavesTheFollowingCameraWhereSheTurnedIt) {
    constexpr float kChosenYaw = 90;
    cam->distanceTarget = 1.5f;
    cam->x = kChosenYaw, cam->y = 20;
    RunSeconds(1);
    const Vec3 back = Normalized(Flat(-cam->Owner().Forward()));
    SceneObject& trunk = Build([&](SceneObject& made) {
        made.SetPosition(Position() + back * 1.2f + kUp * 1.5f);
        made.SetLocalScale({0.5f, 3, 0.5f});
        made.Add<MeshRenderer>(CubeMesh());
        made.Add<BoxCollider>();
        cam->fading = AddView(made, {made});
    });
    RunSeconds(2);
    EXPECT_NEAR(DeltaAngle(kChosenYaw, cam->x), 0, 1);
    Destroy(trunk);
    RunFrames();
}

TEST_F(SceneryAtTheLens, AVillagerInTheWayOrCrowdingTheLensFadesWholeAndIsGivenBackAsBefore) {
    constexpr float kBodyMetres = 1.4f;
    Dialogue().database.MergeConversations("== Hello\nOliver: Hello.\n", "test.talk");
    const Way way = RestFourMetresOff();
    SceneObject& her = player->Owner().AddChild("Her Look", kUp);
    her.SetLocalScale({0.4f, 1.2f, 0.4f});
    const MeshRenderer& herLook = her.Add<MeshRenderer>(CubeMesh(), Material::Toon());
    struct Case {
        const char* where;
        float along, aside;  // of the way to the player; metres off it
        float opacity;
        bool talking = false;
        bool thenTalks = false;  ///< whereupon she is solid at once
        bool offered = false;    ///< the talk prompt offers them
        bool otherOffered = false;
    };
    for (const Case& stands :
         {Case{"before her", 0.75f, 0, 0.2f, false, true}, Case{"by the lens", 0.3f, 0, 0},
          Case{"beside the way", 0.75f, 1.2f, 1}, Case{"crowding the lens", 0.25f, 0.5f, 0},
          Case{"well before her, off to the side", 0.45f, 1, 0}, Case{"talking to her", 0.75f, 0, 1, true},
          Case{"talking to her, crowding the lens", 0.25f, 0.5f, 1, true},
          Case{"before her shoulder", 0.75f, 0.3f, 0.2f},
          Case{"offered a talk, before her shoulder", 0.75f, 0.3f, 1, false, false, true},
          Case{"offered a talk, right before her", 0.75f, 0, 0.2f, false, false, true},
          Case{"offered a talk, crowding the lens", 0.25f, 0.5f, 0, false, false, true},
          Case{"before her, with another offered a talk", 0.75f, 0, 0.2f, false, false, false, true},
          Case{"offered a talk, their face right behind her head", 1.15f, 0, 1, false, false, true},
          Case{"talking to her, their face right behind her head", 1.15f, 0, 1, true}}) {
        SCOPED_TRACE(stands.where);
        const SceneObject* offered = nullptr;
        std::vector<MeshRenderer*> looks;
        SceneObject& villager = Build([&](SceneObject& made) {
            made.layer = layer::kNpc;
            made.SetPosition(way.Spot(stands.along, stands.aside, Position().y));
            auto& body = made.Add<CapsuleCollider>();
            body.height = kBodyMetres;
            body.center = kUp * (kBodyMetres / 2);
            for (const float height : {kBodyMetres / 2, kBodyMetres + 0.1f}) {
                SceneObject& part = made.AddChild("Look", kUp * height);
                part.SetLocalScale({0.4f, height, 0.4f});
                looks.push_back(&part.Add<MeshRenderer>(CubeMesh(), Material::Toon()));
            }
            SeeThrough& view = AddView(made, {});
            view.people.emplace_back(made);
            view.offeredTalk = [&offered] { return offered; };
        });
        if (stands.offered) offered = &villager;
        if (stands.otherOffered) offered = &player->Owner();
        std::vector<MaterialPtr> solid;
        for (const MeshRenderer* look : looks) solid.push_back(look->material);
        if (stands.talking) Dialogue().StartConversation("Hello", nullptr, &villager);
        RunSeconds(0.5f);
        for (const MeshRenderer* look : looks) EXPECT_NEAR(look->material->Opacity(), stands.opacity, 0.01f);
        EXPECT_EQ(herLook.material->Opacity(), 1) << "she is never faded for whom she hides";
        if (stands.thenTalks) {
            Dialogue().StartConversation("Hello", nullptr, &villager);
            RunFrames();
            for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(looks[i]->material, solid[i]) << "talking";
        }
        Dialogue().StopConversation();

        villager.SetPosition(villager.Position() + way.aside * 3.0f);
        RunSeconds(1);
        for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(looks[i]->material, solid[i]);
        offered = nullptr;
        Destroy(villager);
        RunFrames();
    }
}

// A talk's view holds while someone walks through it: one who comes between the lens and the face of whom she talks to
// fades as one before her does, and one beyond that face stays solid, as does one there with no talk on.
TEST_F(SceneryAtTheLens, APasserByBeforeTheFaceOfWhomSheTalksToFades) {
    constexpr float kBodyMetres = 1.7f, kFaceMetres = 1.4f;
    Dialogue().database.MergeConversations("== Hello\nOliver: Hello.\n", "test.talk");
    const Way way = RestFourMetresOff();
    const auto addVillager = [&](Vec3 at) -> SceneObject& {
        return Build([&](SceneObject& made) {
            made.layer = layer::kNpc;
            made.SetPosition(at);
            auto& body = made.Add<CapsuleCollider>();
            body.height = kBodyMetres;
            body.center = kUp * (kBodyMetres / 2);
            made.AddChild("Head", kUp * kFaceMetres);
            SceneObject& look = made.AddChild("Look", kUp * (kBodyMetres / 2));
            look.SetLocalScale({0.4f, kBodyMetres, 0.4f});
            look.Add<MeshRenderer>(CubeMesh(), Material::Toon());
        });
    };
    SceneObject& speaker = addVillager(way.Spot(1.2f, 1.2f, Position().y));
    const Vec3 eye = way.eye, face = speaker.Find("Head")->Position();
    struct Case {
        const char* where;
        float share;  // of the way from the lens to the speaker's face
        bool talking;
        float opacity;
    };
    for (const Case& stands :
         {Case{"between the lens and the speaker's face", 0.65f, true, 0.2f},
          Case{"there, with no talk on", 0.65f, false, 1}, Case{"beyond the speaker's face", 1.3f, true, 1}}) {
        SCOPED_TRACE(stands.where);
        SceneObject& passer = addVillager(Flat(eye + (face - eye) * stands.share) + kUp * Position().y);
        SeeThrough& view = AddView(passer, {});
        view.people = {passer, speaker};
        if (stands.talking) Dialogue().StartConversation("Hello", nullptr, &speaker);
        RunSeconds(0.5f);
        EXPECT_NEAR(passer.Find("Look")->Get<MeshRenderer>()->material->Opacity(), stands.opacity, 0.01f);
        EXPECT_EQ(speaker.Find("Look")->Get<MeshRenderer>()->material->Opacity(), 1) << "whom she talks to";
        Dialogue().StopConversation();
        Destroy(passer);
        RunFrames();
    }
}

// Someone seated or standing at her side is company in the picture, though their knees or arms reach across the way to
// her, or the camera looks along the bench past them; one a long step before her fades, and so, while she stands, does
// one right between her and the lens, however near her.
TEST_F(SceneryAtTheLens, SomeoneBesideHerStaysSolid) {
    constexpr float kBodyMetres = 1.4f;
    constexpr float kKneesOutMetres = 0.9f;  // across what a seated figure draws
    const Way way = RestFourMetresOff();
    struct Case {
        const char* where;
        float share, metres;  // of the way to her, and to the right of it
        bool seated;          // she is
        float opacity;
    };
    const Case cases[] = {
        {"at her shoulder, nearer the lens", 0.93f, 0.5f, false, 1},
        {"a long step before her", 0.7f, 0, false, 0.2f},
        {"standing right before her, between her and the lens", 0.88f, 0, false, 0.2f},
        {"seated beside her", 1, 0.55f, true, 1},
        {"seated beside her, seen along the bench", 0.85f, 0, true, 1},
    };
    for (const auto& [where, share, metres, seated, opacity] : cases) {
        SCOPED_TRACE(where);
        player->sitting = seated;
        MeshRenderer* look = nullptr;
        SceneObject& villager = Build([&](SceneObject& made) {
            made.layer = layer::kNpc;
            made.SetPosition(way.Spot(share, metres, Position().y));
            auto& body = made.Add<CapsuleCollider>();
            body.radius = 0.25f;
            body.height = kBodyMetres;
            body.center = kUp * (kBodyMetres / 2);
            SceneObject& part = made.AddChild("Look", kUp * (kBodyMetres / 2));
            part.SetLocalScale({kKneesOutMetres, kBodyMetres, kKneesOutMetres});
            look = &part.Add<MeshRenderer>(CubeMesh(), Material::Toon());
            AddView(made, {}).people.emplace_back(made);
        });
        RunSeconds(0.5f);
        EXPECT_NEAR(look->material->Opacity(), opacity, 0.01f);
        Destroy(villager);
        player->sitting = false;
        RunFrames();
    }
}

// A cat in her arms, on her head or under her as she rides it is drawn as the rest of her is, though it stands right
// between her and the lens, and so is she, seated on it; loose there, it fades as anyone does, and picked up or got on
// while faded it is whole at once.
TEST_F(SceneryAtTheLens, AnAnimalSheHoldsWearsOrRidesStaysSolidBeforeHer) {
    constexpr float kCatMetres = 0.4f;
    const Way way = RestFourMetresOff();
    enum class Held { Loose, InHerArms, OnHerHead, Ridden };
    struct Case {
        const char* where;
        Held held;
        float share, height;  // of the way to her; metres over her feet
        float opacity;
    };
    const Case cases[] = {
        {"loose, before her face", Held::Loose, 0.93f, 1.1f, 0.2f},
        {"in her arms", Held::InHerArms, 0.93f, 0.7f, 1},
        {"on her head, seen from before her", Held::OnHerHead, 0.97f, 1.1f, 1},
        {"ridden, with her on its back", Held::Ridden, 0.93f, 0.7f, 1},
    };
    // Seated, she is carried below the mount, as a rider is.
    SceneObject& her = player->Owner().AddChild("Her Look", kUp);
    her.SetLocalScale({0.4f, 1.2f, 0.4f});
    const MeshRenderer& herLook = her.Add<MeshRenderer>(CubeMesh(), Material::Toon());
    for (const auto& [where, held, share, height, opacity] : cases) {
        SCOPED_TRACE(where);
        MeshRenderer* look = nullptr;
        SceneObject& cat = Build([&](SceneObject& made) {
            made.layer = layer::kDefault;
            made.SetPosition(way.Spot(share, 0, Position().y + height));
            auto& body = made.Add<CapsuleCollider>();
            body.radius = kCatMetres / 2;
            body.height = kCatMetres;
            body.center = kUp * (kCatMetres / 2);
            SceneObject& part = made.AddChild("Fur", kUp * (kCatMetres / 2));
            part.SetLocalScale(Vec3(kCatMetres));
            look = &part.Add<MeshRenderer>(CubeMesh(), Material::Toon());
            made.Add<kitty_AI>().SetEnabled(false);  // only named as her mount
            AddView(made, {}).people.emplace_back(made);
        });
        const MaterialPtr solid = look->material;
        RunSeconds(0.5f);
        if (held == Held::InHerArms) player->m_Holding = cat;
        if (held == Held::OnHerHead) player->m_Stored_1 = cat;
        if (held == Held::Ridden) {
            player->mountKitty = cat.Get<kitty_AI>();
            player->Owner().SetParent(&cat);
        }
        RunFrames();
        if (held != Held::Loose) {
            EXPECT_EQ(look->material, solid) << "just picked up";
        }
        RunSeconds(0.5f);
        EXPECT_NEAR(look->material->Opacity(), opacity, 0.01f);
        EXPECT_EQ(herLook.material->Opacity(), 1) << "she is never faded";
        player->Owner().SetParent(nullptr);
        player->mountKitty = nullptr;
        player->m_Holding = player->m_Stored_1 = nullptr;
        Destroy(cat);
        RunFrames();
    }
}

// What she pets at her feet, right behind her from the lens, is brought out by the least turn round her, either way;
// what already shows past her side, or stands before her, or in the tiny kitchen shows past her shrunk body, is left.
TEST(InUseInView, TurnsTheLeastWayThatShowsWhatSheUsesPastHer) {
    struct Case {
        const char* what;
        Vec3 at;     // from her feet, the lens behind her
        float size;  // hers, as a share of her full size
        bool turns;
    };
    const Case cases[] = {
        {"a cat right before her feet", {0, 0.2f, 0.6f}, 1, true},
        {"a cat before her feet, a little to her left", {-0.1f, 0.2f, 0.6f}, 1, true},
        {"a cat out to her side", {0.9f, 0.2f, 0.3f}, 1, false},
        {"a cat between her and the lens", {0, 0.2f, -0.6f}, 1, false},
        {"in the kitchen, a cat at her feet", {0, 0.02f, 0.06f}, 0.1f, true},
        {"in the kitchen, an egg out to her side", {0.09f, 0.02f, 0.03f}, 0.1f, false},
    };
    for (const auto& [what, at, size, turns] : cases) {
        SCOPED_TRACE(what);
        const Vec3 feet{10, 2, 10}, head = feet + kUp * 1.2f * size, eye = head + Vec3{0, 1.1f, -4.3f} * size;
        const float turn = InUseInView::TurnToShow(eye, feet, head, feet + at, size);
        EXPECT_EQ(turn != 0, turns) << "turned " << turn;
        EXPECT_FALSE(InUseInView::SheHides(head + AngleAxis(turn, kUp) * (eye - head), feet, head, feet + at, size));
        EXPECT_LE(std::abs(turn), InUseInView::kMostTurnDegrees);
        if (!turns) continue;
        // No smaller turn either way shows it.
        for (const float less :
             {std::abs(turn) - InUseInView::kSearchStepDegrees, -std::abs(turn) + InUseInView::kSearchStepDegrees})
            EXPECT_TRUE(InUseInView::SheHides(head + AngleAxis(less, kUp) * (eye - head), feet, head, feet + at, size));
    }
}

// Someone offered a talk right before her, with the lens behind her, stood wholly hidden by her while the prompt named
// them: the view rises over her head by the least that shows their face, never more than its most; one who already
// shows beside her, or stands between her and the lens, is left as seen.
TEST(OfferedInView, RisesTheLeastThatShowsTheFaceOfTheOneOfferedOverHerHead) {
    struct Case {
        const char* who;
        Vec3 face;   // from her feet, the lens behind her
        float size;  // hers, as a share of her full size
        bool rises;
    };
    const Case cases[] = {
        {"a shopkeeper a step before her", {0, 1.5f, 1}, 1, true},
        {"a child two steps before her", {0, 1.1f, 1.6f}, 1, true},
        {"someone a step to her side", {1, 1.5f, 0.6f}, 1, false},
        {"someone between her and the lens", {0, 1.5f, -1}, 1, false},
        {"in the kitchen, Kiva's face before her, seen small", {0, 0.15f, 0.12f}, 0.1f, true},
    };
    for (const auto& [who, face, size, rises] : cases) {
        SCOPED_TRACE(who);
        const Vec3 feet{10, 2, 10}, herFace = feet + kUp * 1.45f * size, eye = herFace + Vec3{0, 1.1f, -4.3f} * size;
        const float rise = OfferedInView::RiseToShow(eye, feet, herFace, feet + face, size);
        EXPECT_EQ(rise != 0, rises) << "rose " << rise;
        EXPECT_LE(rise, OfferedInView::kMostRiseDegrees);
        const Vec3 risen = herFace + AngleAxis(rise, kRight) * (eye - herFace);
        EXPECT_GE(InUseInView::Clearance(risen, feet, herFace, feet + face),
                  OfferedInView::kFaceClearOfHerMetres * size)
            << "rose " << rise;
    }
}

TEST_F(Cameras, TheDevelopersKeysFlyTheHiddenPlayerAndParkTheCamera) {
    const auto tap = [this](std::string_view key) {
        for (const float value : {1.0f, 0.0f}) Use<Input>().FeedControl(key, value), RunFrames();
    };
    auto& fly = player->Owner().Add<FreeMovement>();
    tap("key:K");
    Hold(Jump);
    RunSeconds(2);
    EXPECT_TRUE(fly.free && player->paused);
    EXPECT_NEAR(Position().y, 1, 0.05f);
    tap("key:K");
    EXPECT_FALSE(fly.free || player->paused);

    SceneObject* const followed = cam->target;
    tap("key:V");
    EXPECT_EQ(cam->target, nullptr);
    tap("key:V");
    EXPECT_EQ(cam->target, followed);
}

// The room kept round the lens for the trim on walls shrinks with her: in the tiny kitchen a wall a few centimetres
// off the lens is some way off at her size, and leaves the camera where it is.
TEST_F(Cameras, TheLensKeepsRoomFromWallsInHerOwnSize) {
    constexpr float kDistance = 0.8f;  // metres from the orbit's centre to the lens
    struct Case {
        float size, gap;  // her size as a share of her full size; metres from the lens to the wall beside it
        bool comesIn;
    };
    constexpr Case kCases[] = {{1, 0.05f, true}, {1, 0.5f, false}, {0.1f, 0.05f, false}, {0.1f, 0.005f, true}};
    for (const auto& [size, gap, comesIn] : kCases) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", gap " << gap);
        const Vec3 from{40, 5, 40};
        SceneObject& wall = Build([&](SceneObject& root) { root.Add<BoxCollider>().size = {1, 1, 1}; }, "Wall");
        wall.SetPosition(from + kForward * kDistance + kRight * (gap + 0.5f));
        LensRoom room;
        float reach = kDistance;
        for (int frame = 0; frame < 60; ++frame)
            reach = room.Update(from, kForward, kDistance, kAllLayers, Time::kFrameSeconds, size);
        EXPECT_EQ(reach < kDistance - 0.01f, comesIn) << "reached " << reach;
        wall.SetActive(false);
    }
}

// On a touch screen the buttons stand over the right of the picture: one offered a talk there is slid out from under
// them, the view never turning, and once nobody is offered the view slides back.
TEST_F(Cameras, OnATouchScreenWhomSheIsOfferedSlidesOutFromUnderTheButtonsWithTheViewUnturned) {
    constexpr float kButtonsFrom = 0.7f;  // of the picture's width, where the buttons begin
    constexpr float kStillDegrees = 0.1f;
    cam->x = YawOf(kForward), cam->y = 20;
    RunSeconds(0.5f);
    const Rect picture = cam->cam->PixelRect();
    const std::vector<Rect> buttons{
        {picture.min + Vec2(kButtonsFrom * picture.size.x, 0), {(1 - kButtonsFrom) * picture.size.x, picture.size.y}}};
    SceneObject& figure = Build([&](SceneObject& made) {
        made.SetPosition(Position() + kForward * 1.5f);
        made.AddChild("Drawn").Add<MeshRenderer>(CubeMesh()).Owner().SetLocalPosition(kUp);
    });
    const auto across = [&] { return DrawnOnScreen(*cam->cam, figure)->Max().x; };
    // Stepped aside until it stands under the buttons.
    for (int step = 0; step < 40 && across() < buttons[0].min.x + 10; ++step) {
        figure.SetPosition(figure.Position() + kRight * 0.1f);
        RunFrames();
    }
    ASSERT_GT(across(), buttons[0].min.x) << "a figure under the buttons to begin with";
    const SceneObject* offered = &figure;
    cam->clearOfButtons.offered = [&offered] { return const_cast<SceneObject*>(offered); };
    cam->clearOfButtons.buttons = [&buttons] { return buttons; };
    const float yaw = Yaw();
    RunSeconds(1);
    EXPECT_LT(across(), buttons[0].min.x) << "slid out from under them";
    EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 0, kStillDegrees) << "the view unturned";
    EXPECT_GT(cam->cam->WorldToViewport(Position()).x, ClearOfButtons::kHerLeftShare) << "her kept off the stick";

    offered = nullptr;
    RunSeconds(2);
    EXPECT_GT(across(), buttons[0].min.x) << "slid back once nobody is offered";
    EXPECT_NEAR(cam->clearOfButtons.Metres(), 0, 0.01f);
    cam->clearOfButtons = {};
    Destroy(figure);
    RunFrames();
}

// The buttons stand on the right and the stick on the left: each slides what it covers away from its own side.
TEST(ClearOfButtons, SlidesJustPastEveryButtonItWouldMeetAwayFromItsSide) {
    const Rect picture{{0, 0}, {1000, 500}};
    const std::vector<Rect> buttons{
        {{800, 0}, {100, 100}}, {{680, 0}, {100, 60}}, {{900, 300}, {100, 100}}, {{50, 50}, {150, 150}}};
    constexpr float kGap = 10;
    struct Case {
        const char* what;
        Rect seen;
        float slide;  // leftwards
    };
    const Case cases[] = {
        {"clear of them all", {{300, 100}, {50, 200}}, 0},
        {"over one, below the other's top", {{850, 70}, {30, 20}}, 880 - 790},
        {"under one, brought under its neighbour", {{850, 20}, {30, 20}}, 880 - 670},
        {"beside the top one, and past the edge", {{950, 420}, {100, 50}}, 0},
        {"past the edge, level with the buttons", {{1040, 200}, {40, 40}}, 1080 - (1000 - kGap)},
        {"under the stick", {{100, 100}, {40, 40}}, -(200 + kGap - 100)},
        {"over the stick", {{100, 260}, {40, 40}}, 0},
        {"past the left edge, level with the stick", {{-60, 100}, {40, 40}}, -(200 + kGap + 60)},
    };
    for (const Case& one : cases)
        EXPECT_NEAR(ClearOfButtons::SlideClear(one.seen, buttons, picture, kGap), one.slide, 0.01f) << one.what;
}

}  // namespace
}  // namespace mirelo
