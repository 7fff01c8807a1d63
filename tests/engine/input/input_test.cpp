/*
 * Feeds raw control values to Input as a window would and checks what the bound actions report.
 * Values fed between frames take effect when the next frame runs, so each test feeds, runs frames
 * and then reads Pressed, Held, Released, Axis or the repeat counts. The later tests cover
 * screens: presses made while one was up must not act in play after it closes. The fixture's
 * bindings are shared, and some tests replace them with their own.
 */
#include "engine/input/input.h"

#include "support/scene_test.h"

namespace mirelo {
namespace {

class InputTest : public SceneTest {
protected:
    // Run between the cases of a loop, so that presses and releases of one are over before the
    // next begins.
    static constexpr int kSettleFrames = 3;

    InputTest() {
        // The number is a scale on the control's value: key:A drives Walk to -1, which is why the
        // tests read its negative repeats. Place shares Space with Jump but belongs to a category
        // that has to be enabled first.
        input.SetDefaultBindings({{"Jump", "key:Space"},
                                  {"Walk", "key:A", -1},
                                  {"Look", "mouse:x", 0.1f},
                                  {"Look", "pad:rightx"},
                                  {"Place", "key:Space", 1, "Decorating"},
                                  {"UISubmit", "pad:a"},
                                  {"UICancel", "pad:b"}});
    }

    // Runs the frame at once, since Pressed and Released are to be read in the frame that took the
    // change.
    void Set(std::string_view control, float value) {
        input.FeedControl(control, value);
        RunFrames();
    }

    Input& input = Use<Input>();
};

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    // Down and up are both fed before one frame. That frame still reports the press as held, and
    // the release is put off to the next.
    input.FeedControl("key:Space", 1);
    Set("key:Space", 0);
    EXPECT_TRUE(input.Pressed("Jump") && input.Held("Jump"));
    RunFrames();
    EXPECT_TRUE(input.Released("Jump") && !input.Held("Jump"));
}

// Each press is one step however short it was, and comes in the very frame after it was made.
TEST_F(InputTest, EveryQuickTapIsOneStepWithoutLag) {
    struct Case {
        const char* what;
        bool heldBefore;
        std::vector<std::vector<float>> frames;  // what the window feeds before each frame
        std::vector<int> steps;                  // seen in each of those frames
    };
    // Only a rise from 0 to 1 counts as a step. With taps running over a frame's end, {1, 0, 1}
    // has two rises and {0, 1, 0} one more, which gives 2, 1 and then 0.
    const Case cases[] = {
        {"down and up in the same frame", false, {{1, 0}, {}}, {1, 0}},
        {"down one frame, up the next", false, {{1}, {0}, {}}, {1, 0, 0}},
        {"two taps in one frame", false, {{1, 0, 1, 0}, {}}, {2, 0}},
        {"five taps in one frame", false, {{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}}, {5}},
        {"taps running over a frame's end", false, {{1, 0, 1}, {0, 1, 0}, {}}, {2, 1, 0}},
        {"let go and pressed again within a frame", true, {{0, 1}, {}}, {1, 0}},
        {"a tap each frame", false, {{1, 0}, {1, 0}, {1, 0}}, {1, 1, 1}},
    };
    for (const Case& tap : cases) {
        input.FeedControl("key:A", tap.heldBefore);
        // Uses up the step of a key that was already down, so only the taps are counted. Three
        // frames are also far too few for a held key to begin repeating.
        RunFrames(kSettleFrames);
        std::vector<int> steps;
        for (const std::vector<float>& feeds : tap.frames) {
            for (const float value : feeds) input.FeedControl("key:A", value);
            RunFrames();
            steps.push_back(input.NegativeRepeats("Walk"));
        }
        EXPECT_EQ(steps, tap.steps) << tap.what;
        input.FeedControl("key:A", 0);
        RunFrames(kSettleFrames);
        EXPECT_FALSE(input.Held("Walk")) << tap.what << ": let go in the end";
    }
}

TEST_F(InputTest, AWaitForAControlTakesOnePressAndWhatCameWithItActsNot) {
    struct Case {
        const char* what;
        std::vector<const char*> pressed;  // in one frame
        const char* taken;
    };
    const Case cases[] = {
        {"a cancel alone", {"pad:b"}, "pad:b"},
        {"a key and a cancel in one frame", {"key:Space", "pad:b"}, "key:Space"},
    };
    for (const Case& frame : cases) {
        std::vector<std::string> taken;
        // The wait ends with the first control fed in the frame, so Space wins over pad:b when it
        // comes first. Both are bound, to Jump and UICancel, and neither action may see its press.
        input.CaptureNextControl([&taken](std::string control) { taken.push_back(std::move(control)); });
        for (const char* control : frame.pressed) input.FeedControl(control, 1);
        RunFrames();
        EXPECT_EQ(taken, std::vector<std::string>{frame.taken}) << frame.what;
        EXPECT_FALSE(input.Pressed("UICancel") || input.Pressed("Jump")) << frame.what << ": nothing else acts";
        EXPECT_FALSE(input.Capturing()) << frame.what;
        // Let go before the next case, which feeds pad:b again and needs it to be a new press.
        for (const char* control : frame.pressed) input.FeedControl(control, 0);
        RunFrames(kSettleFrames);
    }
}

TEST_F(InputTest, AHeldAxisRepeatsAfterAPause) {
    input.FeedControl("key:A", 1);
    std::vector<int> repeats;
    for (int frame = 1; frame <= 35; ++frame)
        if (RunFrames(); input.NegativeRepeating("Walk")) repeats.push_back(frame);
    // The press itself counts in frame 1, the first repeat follows 23 frames later and the next
    // after 7 more. The loop stops at 35, before another would be due at 38.
    EXPECT_THAT(repeats, testing::ElementsAre(1, 24, 31));
}

TEST_F(InputTest, TheMouseIsRelativeAndTurnsOnlyWhileHeldByTheGame) {
    // The confined case runs first: its movement has to be dropped, not saved up, or the locked
    // case would read more than 30 * 0.1 = 3.
    for (const bool locked : {false, true}) {
        input.SetCursorMode(locked ? CursorMode::Locked : CursorMode::Confined);
        input.FeedDelta("mouse:x", 30);
        RunFrames();
        EXPECT_FLOAT_EQ(input.Axis("Look"), locked ? 3 : 0);
    }
    EXPECT_FALSE(input.IsAbsolute("Look"));
    // The stick's binding gives no scale, so its value comes through unchanged. A stick reports a
    // position rather than a movement, hence absolute.
    Set("pad:rightx", 0.75f);
    EXPECT_TRUE(input.IsAbsolute("Look") && input.Axis("Look") == 0.75f);
}

// Put back by the game, as when the view lets it go, the mouse is where it was put and has not moved.
TEST_F(InputTest, APointerPutBackMovesNothing) {
    input.FeedPointer(Pointer::kMouse, {900, 300}, false);
    RunFrames();
    // The jump from (900, 300) to (640, 360) must not show up as a delta, and the next real
    // movement is measured from the new place.
    input.PlacePointer(Pointer::kMouse, {640, 360});
    RunFrames();
    const Pointer& mouse = input.Pointers().front();
    EXPECT_EQ(mouse.position, Vec2(640, 360));
    EXPECT_EQ(mouse.delta, Vec2(0));
    input.FeedPointer(Pointer::kMouse, {650, 360}, false);
    RunFrames();
    EXPECT_EQ(input.Pointers().front().delta, Vec2(10, 0)) << "counted from where it was put";
}

TEST_F(InputTest, CategoriesLayoutsAndTypingDecideWhatAControlDoes) {
    Set("key:Space", 1);
    EXPECT_FALSE(input.Held("Place"));
    // Space is still down from before, and enabling the category is enough for Place to be held
    // without a new press.
    input.SetCategoryEnabled("Decorating", true);
    RunFrames();
    EXPECT_TRUE(input.Held("Place"));
    // Typing silences the held Space, so Jump ends, while the pad still acts. The layout swaps the
    // buttons, so pad:a now gives UICancel instead of UISubmit.
    input.SetTyping(true);
    input.SetLayout("swapAB");
    Set("pad:a", 1);
    EXPECT_TRUE(input.Pressed("UICancel") && !input.Held("UISubmit") && !input.Held("Jump"));
}

// A screen that closes takes the buttons pressed while it was up; what was held before it, and the sticks, go on.
TEST_F(InputTest, AClosingScreenKeepsItsPressesUntilTheyAreLetGo) {
    input.SetDefaultBindings({{"Jump", "key:Space"}, {"Walk", "key:A", -1}, {"Look", "pad:rightx"}});
    Set("key:A", 1);
    // Puts the press of key:A well outside the five frames ignored below. Space and the stick both
    // change inside them, but only the button is taken.
    RunFrames(10);
    input.FeedControl("key:Space", 1);
    Set("pad:rightx", 1);
    RunFrames(2);
    input.IgnoreRecentPresses(5);
    RunFrames();
    EXPECT_FALSE(input.Held("Jump"));
    EXPECT_FLOAT_EQ(input.Axis("Walk"), -1);
    EXPECT_FLOAT_EQ(input.Axis("Look"), 1);
    // Letting go ends the ignoring, so the next press of the same key acts.
    Set("key:Space", 0);
    Set("key:Space", 1);
    EXPECT_TRUE(input.Pressed("Jump"));
}

TEST_F(InputTest, AClosedScreensConfirmPressedAgainAtOnceIsStillItsOwn) {
    constexpr float kGuardSeconds = 0.5f;
    constexpr int kScreenFrames = 1000;
    input.SetBindings({{"UISubmit", "pad:a"}, {"UISubmit", "key:Return"}, {"Jump", "pad:a"}, {"Jump", "key:Space"}});
    Set("key:Return", 1);
    Set("key:Return", 0);
    // Makes the press of Return older than the guard time, while the pad's press below is recent.
    // Only the recent confirm is guarded.
    RunSeconds(kGuardSeconds * 2);
    Set("key:Space", 1);
    Set("key:Space", 0);
    Set("pad:a", 1);
    Set("pad:a", 0);
    input.GuardRecentPresses("UISubmit", kScreenFrames, kGuardSeconds);
    // pad:a is bound to both UISubmit and Jump, and the guard swallows the control itself, so
    // neither action sees it.
    Set("pad:a", 1);
    EXPECT_FALSE(input.Pressed("UISubmit") || input.Pressed("Jump")) << "the hurried second press";
    Set("key:Space", 1);
    EXPECT_TRUE(input.Pressed("Jump")) << "a button that is not the screen's confirm";
    Set("key:Return", 1);
    EXPECT_TRUE(input.Pressed("UISubmit")) << "a confirm the screen took long before it closed";
    Set("key:Space", 0);
    // The guard time runs out with pad:a still down. Space has been let go, so only the pad could
    // hold Jump, and a swallowed press stays swallowed until its release.
    RunSeconds(kGuardSeconds);
    EXPECT_FALSE(input.Held("Jump")) << "swallowed until let go";
    Set("pad:a", 0);
    Set("pad:a", 1);
    EXPECT_TRUE(input.Pressed("UISubmit") && input.Pressed("Jump")) << "a new press after the guard";
}

// The guard of a screen just closed is for play: a screen opened since, such as the menu, takes the next press.
TEST_F(InputTest, AScreenOpenedAfterTheGuardTakesThePressesMadeWhileItShows) {
    constexpr float kGuardSeconds = 0.5f;
    input.SetBindings({{"UISubmit", "pad:a"}});
    Set("pad:a", 1);
    Set("pad:a", 0);
    input.GuardRecentPresses("UISubmit", 2, kGuardSeconds);
    // Without this the press below, made within the half second, would be swallowed like the one
    // in the test above.
    input.LiftGuards();
    Set("pad:a", 1);
    EXPECT_TRUE(input.Pressed("UISubmit"));
}

TEST_F(InputTest, APadPluggedInBeforeAnythingIsUsedIsTheOneNamed) {
    input.FeedPads(1, PadBrand::Xbox);
    RunFrames();
    EXPECT_EQ(input.LastDevice(), Device::Pad) << "plugged in at the start, nothing pressed yet";
    Set("key:Space", 1);
    // One pad was already there and a key has been used since, so the rise from one pad to two
    // must not change the device.
    input.FeedPads(2, PadBrand::Xbox);
    RunFrames();
    EXPECT_EQ(input.LastDevice(), Device::Keyboard) << "a second pad plugged in while she plays on keys";
}

// Read through at a steady beat, the presses after the screen closed stay its own; a pause, then a press, acts.
TEST_F(InputTest, AConfirmPressedOnAtTheSameBeatStaysTheClosedScreensUntilAPause) {
    constexpr float kGuardSeconds = 0.5f;
    constexpr float kBeatSeconds = 0.3f;
    constexpr int kScreenFrames = 1000;
    input.SetBindings({{"UISubmit", "key:Return"}});
    Set("key:Return", 1);
    Set("key:Return", 0);
    input.GuardRecentPresses("UISubmit", kScreenFrames, kGuardSeconds);
    // The beat of 0.3 seconds is shorter than the guard, but the second press already comes more
    // than 0.5 seconds after the closing. It stays swallowed only because each press on the beat
    // starts the guard anew.
    for (int beat = 1; beat <= 4; ++beat) {
        RunSeconds(kBeatSeconds);
        Set("key:Return", 1);
        EXPECT_FALSE(input.Pressed("UISubmit")) << "press " << beat << " on the same beat";
        Set("key:Return", 0);
    }
    RunSeconds(kGuardSeconds * 2);
    Set("key:Return", 1);
    EXPECT_TRUE(input.Pressed("UISubmit")) << "a press after a pause";
}

TEST_F(InputTest, UnpluggingThePadLetsGoAndReturnsToTheKeyboard) {
    input.FeedPads(1, PadBrand::Xbox);
    Set("pad:a", 1);
    EXPECT_EQ(input.LastDevice(), Device::Pad);
    int changes = 0;
    // Listens only once the pad is in use, so the single change counted is the return to the
    // keyboard.
    input.OnDeviceChanged.Listen(input, [&] { ++changes; });
    // The pad goes while its button is down. Its controls are released first, so UISubmit reports
    // a release instead of staying held.
    input.FeedReleaseAll(Device::Pad);
    input.FeedPads(0, PadBrand::Xbox);
    RunFrames();
    EXPECT_TRUE(input.Released("UISubmit") && input.LastDevice() == Device::Keyboard && changes == 1);
}

}  // namespace
}  // namespace mirelo
