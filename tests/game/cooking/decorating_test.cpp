/*
 * Checks the fluid surface that cakes and lattes are decorated on, first by itself and then as its
 * input handlers drive it. The bare surfaces are stepped by hand with fluidUpdate, and red minus
 * green in the picture tells where the dye went; the saving tests find pictures again by prefix
 * and slot in the data folder. The station tests give a manager and a handler one shared surface,
 * enter decorating, start the handler, then feed input, run frames and read back the settings that
 * reached the surface. Leaving must save the picture at once, exit a moment later and give back
 * the view and, for lattes, the physics step.
 */
#include <functional>

#include "engine/core/files.h"
#include "engine/dialogue/alerts.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles/line_renderer.h"
#include "game/cooking/stations/cake_input.h"
#include "game/cooking/stations/cooking_manager.h"
#include "game/cooking/stations/fluid.h"
#include "game/cooking/stations/latte_art_input.h"
#include "game/cooking/stations/line_connecter.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/options/controls.h"
#include "support/cooking_test.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

constexpr Color kRed{1, 0, 0, 1};
// Side of the square test pictures. The fluid's own _resolution is set apart from it, to 16 or 48,
// so the two need not match.
constexpr int kTexels = 32;

/// How red the picture is at a point from -0.5 to 0.5 across it.
float RedAt(const Fluid& fluid, Vec2 point) {
    // A point of (0.25, 0) reads texel (24, 16). A coordinate of 0.5 would give 32, one past the
    // last texel, so points must stay below it.
    const Vec2 texel = (point + 0.5f) * float(kTexels);
    const Color color = fluid.Picture().Pixel(int(texel.x), int(texel.y));
    // White has as much green as red and gives 0, pure red gives 1, so the white ground does not
    // count as red.
    return color.r - color.g;
}

/// Where the red lies, on average, across the picture.
float RedMiddle(const Fluid& fluid) {
    // The mean column weighted by redness, scaled to the same -0.5 to 0.5 as the pen's points.
    // Some red must be in the picture, or the division is 0 by 0. Columns count from their left
    // edge, so a centred blot reads 15.5 / 32 - 0.5, about -0.016; the tests compare two readings,
    // where that offset cancels.
    float weight = 0, sum = 0;
    for (int x = 0; x < kTexels; ++x) {
        for (int y = 0; y < kTexels; ++y) {
            const Color color = fluid.Picture().Pixel(x, y);
            weight += color.r - color.g;
            sum += (color.r - color.g) * x;
        }
    }
    return sum / weight / kTexels - 0.5f;
}

class Icing : public SceneTest {
protected:
    // Each call builds another surface on slot 1, so two calls with the same prefix share one
    // picture path. That is how the saving tests let one surface find what another saved.
    Fluid& NewFluid(std::string prefix = "cake", bool display = false) {
        return Build([prefix, display](SceneObject& object) {
                   auto& fluid = object.Add<Fluid>();
                   fluid._initial = Image(kTexels, kTexels, kWhite);
                   fluid._resolution = 16;
                   fluid.savePrefix = prefix;
                   fluid.saveSlot = 1;
                   fluid.loadOnStart = display;
               })
            .Require<Fluid>();
    }

    /// Strokes with the pen held still at a point, as a line is drawn: no flow, only dye.
    static void Draw(Fluid& fluid, Vec2 point, int steps = 5) {
        fluid.PourColor = kRed;
        fluid.PresetDrawing();
        // Set after the preset, so that this value holds whatever the preset chose.
        fluid._exponent = 400;
        for (int step = 0; step < steps; ++step) fluid.fluidUpdate(point, true, false);
    }
};

TEST_F(Icing, DyeLandsUnderThePenAndStaysThereOnceThePenIsLifted) {
    Fluid& fluid = NewFluid();
    Draw(fluid, {0.25f, 0});
    EXPECT_GT(RedAt(fluid, {0.25f, 0}), 0.9f);
    EXPECT_LT(RedAt(fluid, {-0.25f, 0}), 0.01f);
    // A copy of the bytes, since the updates that follow work on the same picture.
    const std::vector<std::uint8_t> drawn = fluid.Picture().rgba;
    for (int step = 0; step < 20; ++step) fluid.fluidUpdate({0.25f, 0}, false, false);
    EXPECT_EQ(fluid.Picture().rgba, drawn) << "with the pen up, a frozen fluid stands still";

    // The pen's range ends at 0.5, so (1, 1) lies off the picture; it is also what WorldToUV
    // answers for a miss.
    fluid.fluidUpdate({1, 1}, true, false);
    EXPECT_EQ(fluid.Picture().rgba, drawn) << "a pen off the picture changes nothing";
}

TEST_F(Icing, ADragCarriesTheIcingAlongAndAResetClearsIt) {
    Fluid& fluid = NewFluid();
    Draw(fluid, {-0.2f, 0}, 10);
    const float before = RedMiddle(fluid);
    fluid.PresetMix();
    fluid._force = 300;
    fluid._exponent = 60;
    // Without alpha the pen lays no dye, so a shift of the red can come from the flow alone.
    fluid.PourColor.a = 0;
    // One step with the pen up puts it at the start of the drag. The next 15 steps of 0.04 then
    // take it from -0.3 to 0.3, right across the blot at -0.2.
    fluid.fluidUpdate({-0.3f, 0}, false, true);
    for (int step = 1; step <= 15; ++step) fluid.fluidUpdate({-0.3f + 0.04f * step, 0}, true, true);
    EXPECT_GT(RedMiddle(fluid), before + 0.03f) << "the red is pushed the way the pen went";

    fluid.ResetCake();
    EXPECT_EQ(fluid.Picture().rgba, fluid._initial.rgba);
}

TEST_F(Icing, SetColorPicksAPresetOrTheRainbow) {
    Fluid& fluid = NewFluid();
    struct Case {
        int color;
        bool rainbow;
        Color pour;
    };
    // The order counts, as one fluid takes all the cases: 9 and 0 come after 2 and still expect
    // its PourColor2, with the rainbow switched on by 9 and off again by 0.
    for (const auto& [color, rainbow, pour] :
         {Case{4, true, fluid.PourColor1}, Case{2, false, fluid.PourColor2}, Case{9, true, fluid.PourColor2},
          Case{0, false, fluid.PourColor2}, Case{3, false, fluid.PourColor3}}) {
        fluid.SetColor(color);
        EXPECT_EQ(fluid.randomColor, rainbow) << color;
        EXPECT_EQ(fluid.PourColor, pour) << color;
    }
}

TEST_F(Icing, APictureIsKeptPerSlotAndABadFileIsStartedAfresh) {
    Fluid& made = NewFluid();
    Draw(made, {0, 0.2f});
    ASSERT_TRUE(made.SaveTexture());
    EXPECT_TRUE(FileExists(dataFolder.Path() + "/cake1.png"));

    Fluid& resumed = NewFluid();
    resumed.LoadTexture();
    EXPECT_EQ(resumed.Picture().rgba, made.Picture().rgba);
    Fluid& shown = NewFluid("cake", true);
    EXPECT_TRUE(shown.LoadStatic());

    ASSERT_TRUE(WriteFileAtomically(dataFolder.Path() + "/cake2.png", "not a picture"));
    // Slot 2 holds a file that is no picture and slot 3 has no file. LoadTexture must fall back to
    // the initial picture in both, while LoadStatic returns false so that its caller knows there
    // is nothing to show.
    for (const int slot : {2, 3}) {
        Fluid& other = NewFluid();
        other.saveSlot = slot;
        other.LoadTexture();
        EXPECT_EQ(other.Picture().rgba, other._initial.rgba) << slot;
        Fluid& display = NewFluid("cake", true);
        display.saveSlot = slot;
        EXPECT_FALSE(display.LoadStatic()) << slot;
    }
    // Slot 3 is tried twice, by LoadTexture and by LoadStatic, yet exactly one line may name its
    // file.
    EXPECT_EQ(std::ranges::count_if(
                  logLines, [](const std::string& line) { return line.find("cake3.png") != std::string::npos; }),
              1)
        << "a missing picture is reported";
}

TEST_F(Icing, ForgettingASlotDeletesEveryDishsPictureOfThatSlotAndNoOther) {
    const std::string folder = dataFolder.Path() + "/";
    const std::vector<std::string> gone = {DecorationPrefix("berry_tart") + "1.png", DecorationPrefix("pie") + "1.png"};
    // Near misses for slot 1: 11 also starts and ends with a 1, so the whole number must match,
    // and the snapshot ends in 1.png but lacks a decoration's prefix.
    const std::vector<std::string> kept = {DecorationPrefix("berry_tart") + "11.png",
                                           DecorationPrefix("berry_tart") + "2.png", "snapshot1.png"};
    for (const auto& names : {gone, kept})
        for (const std::string& name : names) ASSERT_TRUE(WriteFileAtomically(folder + name, "picture"));
    ForgetDecorations(1);
    for (const std::string& name : gone) EXPECT_FALSE(FileExists(folder + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(FileExists(folder + name)) << name;
}

TEST_F(Icing, APictureThatCannotBeWrittenIsToldOfAndTheOldOneKept) {
    Fluid& fluid = NewFluid();
    ASSERT_TRUE(fluid.SaveTexture());
    const auto kept = ReadFile(fluid.PicturePath());
    Draw(fluid, {0, 0.2f});
    // The folder does not exist, which makes the write fail as a full disk would.
    fluid.savePrefix = "no-such-folder/cake";
    EXPECT_FALSE(fluid.SaveTexture());
    EXPECT_EQ(Use<Alerts>().Current(), "Could not save! Is the disk full?");
    // With the prefix put back, PicturePath names the first file again, to compare with the bytes
    // read before the failure.
    fluid.savePrefix = "cake";
    EXPECT_EQ(ReadFile(fluid.PicturePath()), kept);
}

// The art of a cup finished while the disk refuses it still shows on the dish and the next visit carries on from it,
// and the game's next save writes it once the disk takes it again.
TEST_F(Icing, APictureTheDiskRefusedIsShownFromMemoryAndWrittenAtTheNextSave) {
    // The folder "later" is missing until it is created further down, so every save before that is
    // refused.
    Fluid& made = NewFluid("later/cup");
    Draw(made, {0, 0.2f});
    logLines.clear();
    EXPECT_FALSE(made.SaveTexture());
    EXPECT_EQ(std::ranges::count_if(logLines,
                                    [&made](const std::string& line) {
                                        return line.find("could not be written to " + made.PicturePath()) !=
                                               std::string::npos;
                                    }),
              1)
        << "the failure is told plainly, with its path";

    // A new surface with the same prefix and slot has no file to read, so what it shows must come
    // from the picture held in memory.
    Fluid& resumed = NewFluid("later/cup");
    resumed.LoadTexture();
    EXPECT_EQ(resumed.Picture().rgba, made.Picture().rgba);
    EXPECT_TRUE(NewFluid("later/cup", true).LoadStatic());
    EXPECT_FALSE(WriteUnwrittenDecorations()) << "the disk still refuses it";

    std::filesystem::create_directory(dataFolder.Path() + "/later");
    EXPECT_TRUE(WriteUnwrittenDecorations());
    const auto written = ReadFile(made.PicturePath());
    ASSERT_TRUE(written);
    // The pixels are compared after decoding, which shows that the file is a whole picture and not
    // merely present.
    EXPECT_EQ(DecodePng(*written)->rgba, made.Picture().rgba);

    // A new game in the slot forgets a picture that was never written, as it does the files.
    Fluid& lost = NewFluid(DecorationPrefix("gone/cup"));
    // Nothing creates this picture's folder, so it exists in memory alone. Its prefix comes from
    // DecorationPrefix, as ForgetDecorations goes by the names of decorations.
    Draw(lost, {0.1f, 0});
    EXPECT_FALSE(lost.SaveTexture());
    ForgetDecorations(1);
    EXPECT_FALSE(NewFluid(DecorationPrefix("gone/cup"), true).LoadStatic());
}

TEST_F(Icing, TheScreenPointOverThePictureIsItsPlaceAndAnyOtherIsOffIt) {
    SceneObject& eye = NewObject("Eye", {0, 2, 0});
    eye.SetRotation(Euler(90, 0, 0));
    eye.tag = kMainCameraTag;
    const Camera& camera = eye.Add<Camera>();
    Fluid& fluid = NewFluid();
    // A unit collider scaled by 2 spans two metres under a camera looking straight down, so the
    // world point 0.5 from the middle on both axes is a quarter of the picture from it.
    fluid.Owner().SetLocalScale({2, 1, 2});
    fluid.Owner().Add<BoxCollider>().size = {1, 0.01f, 1};
    const Vec2 middle = Vec2(camera.PixelSize()) / 2.0f;
    EXPECT_NEAR(glm::length(fluid.WorldToUV(middle)), 0, 1e-3f);
    const Vec3 onPicture = camera.WorldToScreen({0.5f, 0, 0.5f});
    EXPECT_NEAR(glm::length(fluid.WorldToUV(Vec2(onPicture)) - Vec2(0.25f)), 0, 1e-3f);
    EXPECT_EQ(fluid.WorldToUV({1, 1}), Vec2(1, 1));
    EXPECT_EQ(fluid.WorldToUV(middle, nullptr), Vec2(1, 1));
}

// The line's first point is the object's own position, followed by the listed points in their
// order. Moving both the spout and a drop shows that the positions are read afresh and not kept
// from the start.
TEST_F(Icing, ALineRunsFromItsObjectThroughItsPointsWhereverTheyMove) {
    SceneObject& spout = NewObject("Spout", {0, 1, 0});
    SceneObject& drop = NewObject("Drop", {1, 0, 0});
    SceneObject& splash = NewObject("Splash", {2, 0, 0});
    spout.Add<LineRenderer>();
    auto& connecter = spout.Add<LineConnecter>();
    connecter.points = {drop, splash};
    RunFrames();
    EXPECT_EQ(connecter.line->points, (std::vector<Vec3>{{0, 1, 0}, {1, 0, 0}, {2, 0, 0}}));
    drop.SetPosition({1, 0, 3});
    spout.SetPosition({0, 2, 0});
    RunFrames();
    EXPECT_EQ(connecter.line->points, (std::vector<Vec3>{{0, 2, 0}, {1, 0, 3}, {2, 0, 0}}));
}

/// A cup of foam with a blot of red art beside its middle, poured into at the middle with the cup held at full tilt to
/// the right, at the latte's own settings: the foam leans towards the rim and stops, so the blot stays where it was.
TEST_F(Icing, AHeldTiltLeansTheFoamAndLeavesTheArtWhereItWas) {
    // Matches the 0.03 s that the loop below counts for each update, so its seconds agree with the
    // fluid's.
    Time::SetPhysicsStep(0.03f);
    constexpr Vec2 kBlot{-0.2f, 0.1f};
    Image art(kTexels, kTexels, kWhite);
    // Texels are judged by their centres, hence the half. A radius of 0.15 is 4.8 texels, which
    // makes a blot of about 72.
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x)
            if (Length((Vec2(x, y) + 0.5f) / float(kTexels) - 0.5f - kBlot) < 0.15f) art.SetPixel(x, y, kRed);
    Fluid& foam = Build([&art](SceneObject& object) {
                      auto& fluid = object.Add<Fluid>();
                      fluid._initial = art;
                      fluid._resolution = 48;
                      fluid.iterations = 5;
                      fluid.directional = true;
                  }).Require<Fluid>();
    // The share of the blot's first texels that are still more red than white. Red that moved
    // elsewhere does not count, so art swept along lowers it even if no colour is lost.
    const auto stillRed = [&] {
        int blot = 0, red = 0;
        for (int y = 0; y < kTexels; ++y)
            for (int x = 0; x < kTexels; ++x)
                if (art.Pixel(x, y) == kRed) ++blot, red += foam.Picture().Pixel(x, y).g < 0.5f;
        return float(red) / float(blot);
    };
    const float middleBefore = RedMiddle(foam);
    // The pour adds no dye, so any change in the art is the work of the flow.
    foam.PourColor = kRed.WithAlpha(0);
    foam._viscosity = 500000;
    foam._force = 0.7f;
    foam._exponent = 700;
    foam.direction = {1, 0};
    int steps = 0;
    for (const int seconds : {2, 4, 8}) {
        // The step count carries on from one mark to the next, so the tilt is held without a
        // break: 67 updates reach 2 s, 134 reach 4 s and 267 reach 8 s.
        for (; steps * 0.03f < float(seconds); ++steps) foam.fluidUpdate({0, 0}, true, false);
        EXPECT_GT(stillRed(), 0.75f) << seconds << " s";
        EXPECT_LT(RedMiddle(foam) - middleBefore, 0.2f) << seconds << " s: leaned, not swept";
    }
}

/// A decorated surface on its station, with the decorating mode to enter; then its input handler.
template <class Handler>
Handler& AddStation(SceneObject& station, const char* savePrefix) {
    auto& surface = station.AddChild("Surface").Add<Fluid>();
    surface._initial = Image(kTexels, kTexels, kWhite);
    surface._resolution = 16;
    surface.savePrefix = savePrefix;
    auto& cook = station.Add<CookingManager>();
    cook.fluid = surface;
    cook.CamTarget = station;
    cook.Decorator = station.AddChild("Tools");
    cook.CakeCollider = surface.Owner().Add<BoxCollider>();
    auto& input = station.Add<Handler>();
    // Manager and handler must be given the same surface, or the picture that is worked on would
    // not be the one belonging to the station.
    input.cook = cook;
    input.icing = surface;
    input.cakeActive = true;
    return input;
}

/// What every decorating handler does when the player is done.
class DecoratingTest : public CookingTest {
protected:
    /// Presses Done once the handler takes input: the picture is saved at once and the station left a moment later,
    /// once however often Done is pressed. `whenLeft` checks what leaving gave back.
    template <class Handler>
    void ExpectDoneToSaveAndLeaveOnce(Handler& input, const std::function<void()>& whenLeft) {
        int exits = 0;
        input.OnExit.Listen(input, [&exits] { ++exits; });
        // Long enough for the cooldown at the start of a visit, during which input is not yet
        // taken.
        RunSeconds(0.7f);
        ASSERT_TRUE(input.cook->active);
        Tap(InputAction::Pause);
        EXPECT_TRUE(FileExists(input.icing->PicturePath()));
        EXPECT_EQ(exits, 0) << "it leaves a moment later";
        RunSeconds(0.6f);
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(input.cook->active || MireloGlobal::cam()->swapMoveCam);
        whenLeft();
        // A second press after leaving must not raise OnExit again, hence the wait as long as the
        // first one before counting.
        Tap(InputAction::Pause);
        RunSeconds(0.6f);
        EXPECT_EQ(exits, 1) << "once per visit";
    }
};

class Decorating : public DecoratingTest {
protected:
    /// A cake on its station, decorating from the start.
    CakeInput& Start() {
        CakeInput& input =
            Build([](SceneObject& station) { AddStation<CakeInput>(station, "cake"); }).Require<CakeInput>();
        // The mode is entered before the handler starts, the order in which both kinds of station
        // are begun here.
        input.cook->EnterDecor();
        input.StartCake();
        return input;
    }
    // A value set here stays until it is set again, so a test must let go of each button itself.
    static void Hold(const char* action, bool held) { Use<Input>().SetActionValue(action, held ? 1 : 0); }
};

TEST_F(Decorating, ThePenWaitsForTheCooldownThenEachButtonPicksItsWayOfIcing) {
    CakeInput& input = Start();
    Fluid& icing = *input.icing;
    Hold(InputAction::Grab, true);
    RunSeconds(0.3f);
    EXPECT_FALSE(input.PenDown()) << "within the cooldown";
    RunSeconds(0.4f);
    EXPECT_TRUE(input.PenDown() && !input.Mixing());
    // The exponent is divided by the nozzle's width, which starts at 0.75; a narrower nozzle gives
    // a higher exponent and so a finer line.
    EXPECT_FLOAT_EQ(icing._exponent, input.draw.exponent / 0.75f);

    Hold(InputAction::Store, true);
    // One notch a frame, and more of them than it takes to get from 0.75 to the floor. The width
    // must stop at 0.1, which makes the exponent ten times the setting; at zero the division would
    // break down.
    for (int notch = 0; notch < 12; ++notch) {
        Use<Input>().SetActionValue(InputAction::Zoom, -1);
        RunFrames(1);
    }
    Use<Input>().SetActionValue(InputAction::Zoom, 0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(icing._viscosity, input.pour.viscosity) << "pouring wins over drawing";
    EXPECT_FLOAT_EQ(icing._exponent, input.pour.exponent / 0.1f) << "the nozzle is never finer than a tenth";
    EXPECT_EQ(icing.PourColor.a, 1);

    // Grab and Store are still held, so this also shows that mixing wins over both pouring and
    // drawing.
    Hold(InputAction::Jump, true);
    RunFrames(2);
    EXPECT_TRUE(input.Mixing());
    EXPECT_FLOAT_EQ(icing._force, input.mix.force);
    EXPECT_EQ(icing.PourColor.a, 0) << "a swirl only stirs";
    for (const char* action : {InputAction::Grab, InputAction::Store, InputAction::Jump}) Hold(action, false);
    RunFrames(2);
    EXPECT_FALSE(input.PenDown());
}

TEST_F(Decorating, DoneSavesThePictureAndLeavesTheStation) {
    ExpectDoneToSaveAndLeaveOnce(Start(), [] { EXPECT_FALSE(MireloGlobal::UIReserved()); });
}

class LatteArt : public DecoratingTest {
protected:
    /// A cup on its station, pouring from the start.
    LatteArtInput& Start(float pourExponent = 400) {
        LatteArtInput& input = Build([](SceneObject& station) {
                                   AddStation<LatteArtInput>(station, "latte").mug = station.AddChild("Mug");
                               }).Require<LatteArtInput>();
        // Set before the handler starts, so that the visit uses it from its first frame.
        input.pour.exponent = pourExponent;
        input.cook->EnterDecor();
        input.StartLatte();
        return input;
    }

    /// The next frames are read as played on a pad.
    void TakeUpPad() {
        // A press and release makes the pad the last device used. From then on Zoom is read as
        // pressure to pour or stir, where on keys it sets the width of the stream.
        for (const float value : {1.0f, 0.0f}) Use<Input>().FeedControl("pad:a", value), RunFrames();
        ASSERT_EQ(Use<Input>().LastDevice(), Device::Pad);
    }
};

TEST_F(LatteArt, APadsPressurePoursAtOneEndStirsAtTheOtherAndDoesNothingBetween) {
    LatteArtInput& input = Start();
    Fluid& foam = *input.icing;
    TakeUpPad();
    struct Case {
        float zoom;
        bool pours, mixes;
        float force;
    };
    // 0.04 falls in the dead zone around rest. Stirring grows with the pressure: half of it gives
    // half of mix.force, 25, and full pressure gives 50.
    for (const auto& [zoom, pours, mixes, force] :
         {Case{0.04f, false, false, 0}, Case{-0.5f, false, true, input.mix.force / 2}, Case{-1, false, true, 50},
          Case{1, true, false, 0}}) {
        Use<Input>().SetActionValue(InputAction::Zoom, zoom);
        RunFrames(2);
        EXPECT_EQ(input.Pouring(), pours) << zoom;
        EXPECT_EQ(input.Mixing(), mixes) << zoom;
        if (pours || mixes) {
            EXPECT_FLOAT_EQ(foam._force, force) << zoom << ": an upright cup pours without a push";
        }
    }
    // The half-pressure case must scale what the foam gets, not the setting itself.
    EXPECT_FLOAT_EQ(input.mix.force, 50);
}

TEST_F(LatteArt, APadWithoutPaddlesSetsTheStreamWithItsTriggersWhilePouring) {
    Use<Controls>();
    LatteArtInput& input = Start(100);
    Fluid& foam = *input.icing;
    TakeUpPad();
    Use<Input>().SetActionValue(InputAction::Zoom, 1);
    Use<Input>().FeedControl("pad:lefttrigger", 1);
    // At a tenth a frame, 12 frames are more than the way from 0.75 down to the floor of 0.1.
    RunFrames(12);
    Use<Input>().FeedControl("pad:lefttrigger", 0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(foam._exponent, 100 / 0.1f) << "the left trigger makes the stream finest";
    Use<Input>().FeedControl("pad:righttrigger", 1);
    // Three frames at a tenth each widen the stream from 0.1 to 0.4, so the exponent comes to 100
    // / 0.4 = 250.
    RunFrames(3);
    Use<Input>().FeedControl("pad:righttrigger", 0);
    RunFrames(2);
    EXPECT_NEAR(foam._exponent, 100 / 0.4f, 1) << "and the right one coarser, a tenth a frame";

    RunSeconds(0.5f);
    Tap(InputAction::Pause);
    RunSeconds(0.6f);
    EXPECT_FALSE(Use<Input>().CategoryEnabled(InputCategory::Decorating)) << "the triggers are the player's again";
}

TEST_F(LatteArt, TheKeysNeverMakeTheStreamFinerThanATenthAndTheCupLeansWithTheTilt) {
    LatteArtInput& input = Start(50);
    Fluid& foam = *input.icing;
    Use<Input>().SetActionValue(InputAction::Grab, 1);
    RunFrames(2);
    EXPECT_TRUE(input.Pouring());
    EXPECT_FLOAT_EQ(foam._exponent, 50 / 0.75f);
    EXPECT_EQ(input.mug->LocalRotation(), Quat(1, 0, 0, 0)) << "upright at rest";
    for (int notch = 0; notch < 12; ++notch) {
        Use<Input>().SetActionValue(InputAction::Zoom, -1);
        RunFrames(1);
    }
    // The zoom is let go before the tilt is tested, or it would go on acting on the stream.
    Use<Input>().SetActionValue(InputAction::Zoom, 0);
    Use<Input>().SetActionValue(InputAction::MoveHorizontal, 1);
    RunFrames(2);
    EXPECT_FLOAT_EQ(foam._exponent, 50 / 0.1f);
    EXPECT_FLOAT_EQ(foam._force, input.pour.force) << "a full tilt pushes with the whole force";
    EXPECT_EQ(foam.direction, Vec2(1, 0));
    EXPECT_NEAR(Angle(input.mug->LocalRotation(), Euler(0, 0, -LatteArtInput::kMaxLean)), 0, 0.01f)
        << "the right rim goes down, where the foam is pushed";

    // The buttons differ from the cake's: here Grab pours and Store stirs, while on a cake Grab
    // draws and Store pours.
    Use<Input>().SetActionValue(InputAction::Grab, 0);
    Use<Input>().SetActionValue(InputAction::Store, 1);
    RunFrames(2);
    EXPECT_TRUE(input.Mixing() && !input.Pouring());
    EXPECT_EQ(foam.PourColor.a, 0) << "stirring lays no milk";
}

// A pointer left at the screen's edge, as turning the view leaves it, does not take the jug off the cup: it starts in
// the middle and follows the mouse once the mouse moves.
TEST_F(LatteArt, TheJugStartsInTheMiddleAndFollowsTheMouseOnceItMoves) {
    const Vec2 edge{1279, 360};
    // Fed before the station starts, so that the handler finds the pointer already at the edge.
    Use<Input>().FeedPointer(Pointer::kMouse, edge, false);
    RunFrames();
    LatteArtInput& input = Start(50);
    const Vec2 middle = decorating::ScreenSize() / 2.0f;
    Use<Input>().SetActionValue(InputAction::Grab, 1);
    RunFrames(3);
    EXPECT_EQ(input.CursorPixels(), middle);
    EXPECT_TRUE(input.Pouring()) << "pouring over the cup";
    // The same place fed again: the jug must go by a change of position, not by the arrival of a
    // pointer event.
    Use<Input>().FeedPointer(Pointer::kMouse, edge, false);
    RunFrames();
    EXPECT_EQ(input.CursorPixels(), middle) << "a pointer put back where it was has not moved";
    const Vec2 aimed{300, 200};
    Use<Input>().FeedPointer(Pointer::kMouse, aimed, false);
    RunFrames();
    EXPECT_EQ(input.CursorPixels(), aimed);
}

TEST_F(LatteArt, DoneSavesThePictureAndPutsBackThePhysicsStepAndTheView) {
    const float before = Time::PhysicsStep();
    LatteArtInput& input = Start();
    // The step is changed for the whole world while pouring, so each way out of the station has to
    // put it back.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.03f);
    ExpectDoneToSaveAndLeaveOnce(input, [before] {
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), before);
        EXPECT_EQ(MireloGlobal::cam()->cam->cullingMask, MireloGlobal::cam()->cullMask)
            << "the whole world is seen again";
    });
}

TEST_F(LatteArt, ARecipeEndedMidPourStillGivesThePhysicsStepBack) {
    const float before = Time::PhysicsStep();
    LatteArtInput& input = Start();
    RunFrames(2);
    // No Done is pressed here, so the step must be given back as the station goes, without the
    // usual exit. The frame that follows lets the destruction take effect.
    Destroy(input.Owner());
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), before);
}

}  // namespace
}  // namespace mirelo
