#include "engine/window/screen.h"
#include "game/presentation/ui/on_screen_keyboard.h"
#include "support/ui_test.h"

namespace mirelo {
namespace {

using WidgetsTest = UiTest;

std::string SelectedName() {
    return Use<UiSystem>().SelectedObject()->name;
}

TEST_F(WidgetsTest, RowsShareSpareRoomAndCanvasesScaleToTheTighterAxis) {
    Use<Screen>().size = {960, 720};
    SceneObject& row = kit::Row(kit::Layer(NewObject(), 0), "Row", 20);
    kit::Box(row).Pin(Anchor::TopRight, {-100, -40}).Sized(640, 100);
    AddRect(row, "Fixed").Sized(200, 50);
    AddRect(row, "Empty");
    UiRect& one = AddRect(row, "One").Sized(0, 60).Flex(1);
    UiRect& three = AddRect(row, "Three").Sized(0, 60).Flex(3);
    RunFrames();
    EXPECT_EQ(one.Size(), Vec2(100, 60));
    EXPECT_EQ(three.ScreenRect().Max(), Vec2(910, 690));
}

TEST_F(WidgetsTest, APadWalksAGridAndSubmitsWhileTimeStandsStill) {
    Time::SetScale(0);
    int chosen = -1;
    OpenWindow([&](SceneObject& body) {
        SceneObject& grid = kit::Grid(body, "Grid", 3);
        for (int i = 0; i < 8; ++i)
            kit::Slot(grid, std::to_string(i)).button.OnClick.Wire(grid, [&chosen, i] { chosen = i; });
        grid.Require("1").Require<UiButton>().interactable = false;
    });
    EXPECT_EQ(SelectedName(), "0");
    PressControl("pad:dpright");
    EXPECT_EQ(SelectedName(), "2");
    PressControl("pad:dpdown", 3);
    PressControl("pad:a");
    EXPECT_EQ(chosen, 7);
}

TEST_F(WidgetsTest, AControlOffButFocusableIsReachedByThePadAndSubmitsNothing) {
    int chosen = -1, shown = -1;
    OpenWindow([&](SceneObject& body) {
        SceneObject& row = kit::Row(body, "Row");
        for (int i = 0; i < 3; ++i) {
            UiButton& button = kit::Slot(row, std::to_string(i)).button;
            button.OnClick.Wire(row, [&chosen, i] { chosen = i; });
            button.OnSelect.Wire(row, [&shown, i] { shown = i; });
        }
        UiButton& off = row.Require("1").Require<UiButton>();
        off.interactable = false;
        off.focusableWhenOff = true;
    });
    PressControl("pad:dpright");
    EXPECT_EQ(SelectedName(), "1");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Use<UiSystem>().Selected()->CurrentState(), Selectable::State::Selected);
    PressControl("pad:a");
    EXPECT_EQ(chosen, -1);
    PressControl("pad:dpright");
    PressControl("pad:a");
    EXPECT_EQ(chosen, 2);
}

TEST_F(WidgetsTest, ALoneColumnGoesRoundAtItsEndsButAGridStopsAtItsEdge) {
    OpenWindow([](SceneObject& body) {
        for (const char* name : {"Top", "Middle", "Bottom"}) kit::Button(body, name, "");
    });
    EXPECT_EQ(SelectedName(), "Top");
    PressControl("pad:dpup");
    EXPECT_EQ(SelectedName(), "Bottom");
    PressControl("pad:dpdown");
    EXPECT_EQ(SelectedName(), "Top");
    PressControl("pad:dpright");
    EXPECT_EQ(SelectedName(), "Top") << "a row's end is no way round";
}

// A slow frame may carry several quick taps: each moves one row, and a confirm after them falls on the row reached.
TEST_F(WidgetsTest, QuickTapsWithinOneFrameEachMoveOneRow) {
    struct Case {
        int tapsInFrame;
        const char* reached;
    };
    for (const auto [taps, reached] : {Case{1, "1"}, Case{2, "2"}, Case{4, "4"}}) {
        std::string chosen;
        OpenWindow([&](SceneObject& body) {
            for (int row = 0; row < 6; ++row) {
                const std::string name = std::to_string(row);
                kit::Button(body, name, "").OnClick.Wire(body, [&chosen, name] { chosen = name; });
            }
        });
        for (int tap = 0; tap < taps; ++tap)
            for (const float value : {1.0f, 0.0f}) Use<Input>().FeedControl("key:Down", value);
        Use<Input>().FeedControl("key:Return", 1);
        RunFrames();
        EXPECT_EQ(SelectedName(), reached) << taps << " taps";
        EXPECT_EQ(chosen, reached) << taps << " taps, then Return";
        Use<Input>().FeedControl("key:Return", 0);
        RunFrames(2);
    }
}

// While the next control is awaited, a mouse button is that control, not a click; a finger is no control and still
// presses, so a way back on the screen can be tapped.
TEST_F(WidgetsTest, WhileAControlIsAwaitedOnlyAFingerPressesTheScreen) {
    struct Case {
        int pointer;
        bool clicks;
    };
    for (const auto [pointer, clicks] : {Case{Pointer::kMouse, false}, Case{0, true}}) {
        int clicked = 0;
        UiButton* button = nullptr;
        OpenWindow([&](SceneObject& body) {
            button = &kit::Button(body, "Back", "");
            button->OnClick.Wire(body, [&clicked] { ++clicked; });
        });
        std::string captured;
        Use<Input>().CaptureNextControl([&captured](std::string control) { captured = std::move(control); });
        TapOn(*button, pointer);
        EXPECT_EQ(clicked, clicks ? 1 : 0) << pointer;
        if (clicks) {
            EXPECT_EQ(captured, "") << "a finger taken as the control";
        }
        Use<Input>().CaptureNextControl(nullptr);
    }
}

TEST_F(WidgetsTest, ADialogKeepsInputToItselfAndGivesTheSelectionBack) {
    int clicks = 0, refusals = 0;
    SceneObject& screen = OpenWindow([&](SceneObject& body) {
        kit::Button(body, "First");
        const auto dialog = kit::Confirm(body, "Sure?");
        UiButton& ask = kit::Button(body, "Ask");
        ask.OnClick.Wire(body, [&clicks, dialog] { ++clicks, dialog.root.SetActive(true); });
        dialog.no.OnClick.Wire(body, [&] { ++refusals; });
    });
    TapOn(screen.Require("Ask").Require<UiButton>());
    RunSeconds(0.5f);
    PressControl("key:Up");
    EXPECT_EQ(SelectedName(), "No");
    TapOn(screen.Require("First").Require<UiButton>());
    Use<Input>().FeedControl("key:Escape", 1);
    RunFrames();
    EXPECT_FALSE(Use<Input>().Pressed("UICancel") || Use<Input>().Pressed("Pause"));
    EXPECT_EQ(std::pair(clicks, refusals), std::pair(1, 1));
    EXPECT_EQ(SelectedName(), "Ask");
}

// A still mouse under a control that has just opened does not light it beside the selection; moving it does, and
// then only it is lit, until the keys move again.
TEST_F(WidgetsTest, OneControlIsLitAtATime) {
    using State = Selectable::State;
    SceneObject& screen = OpenWindow([](SceneObject& body) {
        kit::Button(body, "Plain");
        kit::Button(body, "Back").navigation = Selectable::Navigation::None;
    });
    auto& plain = screen.Require("Plain").Require<UiButton>();
    auto& back = screen.Require("Back").Require<UiButton>();
    const Vec2 under = CentreOf(back);
    back.Owner().SetActive(false);
    Point(Pointer::kMouse, under, false);
    RunFrames(3);
    back.Owner().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(std::pair(plain.CurrentState(), back.CurrentState()), std::pair(State::Selected, State::Normal));
    Point(Pointer::kMouse, under + Vec2(3, 0), false);
    EXPECT_EQ(std::pair(plain.CurrentState(), back.CurrentState()), std::pair(State::Normal, State::Highlighted));
    PressControl("key:Down");
    EXPECT_EQ(std::pair(plain.CurrentState(), back.CurrentState()), std::pair(State::Selected, State::Normal));
}

TEST_F(WidgetsTest, AListFollowsTheSelectionAndADragScrollsItWithoutClicking) {
    int clicks = 0;
    SceneObject& screen = OpenWindow([&](SceneObject& body) {
        SceneObject& list = kit::ScrollList(body, "List", 300);
        for (int i = 0; i < 12; ++i) kit::Button(list, std::to_string(i)).OnClick.Wire(list, [&] { ++clicks; });
        kit::Button(body, "Below");
    });
    const auto& view = *screen.GetInChildren<UiScrollView>();
    PressControl("key:Down", 11);
    RunSeconds(0.5f);
    EXPECT_EQ(SelectedName(), "11");
    EXPECT_NEAR(view.VerticalPosition(), 0, 0.01f);
    PressControl("key:Down");
    EXPECT_EQ(SelectedName(), "Below");

    for (const float drop : {0, 30, 60, 60}) Point(0, CentreOf(view) - Vec2(0, drop), true);
    Point(0, CentreOf(view) - Vec2(0, 60), false);
    EXPECT_GT(view.VerticalPosition(), 0.05f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, SlidersTogglesAndDropdownsTakeKeysAndPointers) {
    SceneObject& screen = OpenWindow([&](SceneObject& body) {
        kit::SliderRow(body, "Volume");
        kit::ToggleRow(body, "Grass");
        kit::DropdownRow(body, "Size", "", {"S", "M", "L"});
    });
    const auto& slider = *screen.GetInChildren<UiSlider>();
    const auto& dropdown = *screen.GetInChildren<UiDropdown>();
    PressControl("key:Right", 2);
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f);
    TapOn(*slider.track, Pointer::kMouse);
    EXPECT_NEAR(slider.Value(), 0.5f, 0.05f);
    for (const char* key : {"key:Down", "key:Return", "key:Down", "key:Return", "key:Down", "key:Escape"})
        PressControl(key);
    EXPECT_TRUE(screen.GetInChildren<UiToggle>()->IsOn());
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 0);
    for (const char* key : {"key:Return", "key:Down", "key:Down", "key:Return"}) PressControl(key);
    EXPECT_EQ(dropdown.caption->text, "L");
    EXPECT_EQ(SelectedName(), "Size");
}

// A selected or hovered row swells for the eye, yet a click or a tap still finds only the row it lands on, and none
// in the gap between rows, whichever row was lit before.
TEST_F(WidgetsTest, AClickOpensOnlyTheRowItLandsOn) {
    constexpr float kGap = 12;  // pixels between the rows
    SceneObject& screen = OpenWindow([&](SceneObject& body) {
        SceneObject& rows = kit::Row(body, "Rows", kGap);
        for (const char* name : {"Left", "Right"}) kit::Box(kit::DropdownRow(rows, name, "", {"A", "B"})).Flex();
    });
    auto& left = screen.Require("Left").Require<UiDropdown>();
    auto& right = screen.Require("Right").Require<UiDropdown>();
    const Rect a = left.Box().PlacedScreenRect(), b = right.Box().PlacedScreenRect();
    ASSERT_LT(a.Max().x, b.min.x);
    const float middle = a.Center().y, gap = (a.Max().x + b.min.x) / 2;
    struct Case {
        const char* where;
        Vec2 point;
        const UiDropdown* opens;
    };
    const Case cases[] = {
        {"on the left row", a.Center(), &left},
        {"on the left row's far end", {a.Max().x - 2, middle}, &left},
        {"just beside the left row", {a.Max().x + 2, middle}, nullptr},
        {"in the middle of the gap", {gap, middle}, nullptr},
        {"just beside the right row", {b.min.x - 2, middle}, nullptr},
        {"on the right row's near end", {b.min.x + 2, middle}, &right},
        {"just above the right row", {b.Center().x, b.Max().y + 2}, nullptr},
        {"on the right row", b.Center(), &right},
    };
    for (const int pointer : {Pointer::kMouse, 0}) {
        for (const Case& c : cases) {
            for (const UiDropdown* lit : {&left, &right}) {
                SCOPED_TRACE(testing::Message()
                             << c.where << " by pointer " << pointer << " after " << lit->Owner().name);
                Point(Pointer::kMouse, lit->Box().PlacedScreenRect().Center(), false);
                RunSeconds(0.3f);
                Point(pointer, c.point, true);
                Point(pointer, c.point, false);
                EXPECT_EQ(left.IsOpen(), c.opens == &left);
                EXPECT_EQ(right.IsOpen(), c.opens == &right);
                left.Close(), right.Close();
            }
        }
    }
}

TEST_F(WidgetsTest, AFieldEditsWholeCharactersAndKeepsKeysFromTheGame) {
    SceneObject& screen = OpenWindow([](SceneObject& body) { kit::TextField(body, "Name", 4); });
    auto& field = *screen.GetInChildren<UiTextField>();
    PressControl("key:Return");
    Use<Input>().FeedText("<b>猫!");
    Use<Input>().FeedControl("key:E", 1);
    RunFrames();
    EXPECT_FALSE(Use<Input>().Held("Grab"));
    EXPECT_EQ(field.label->ShownText(), "<b>猫");
    for (const char* key : {"key:Backspace", "key:Left", "key:Backspace", "key:Return"}) PressControl(key);
    EXPECT_EQ(field.Text(), "<>");
    EXPECT_FALSE(field.Editing() || Use<Input>().Typing());

    PressControl("key:Return");
    screen.SetActive(false);
    EXPECT_FALSE(Use<Input>().Typing());
}

TEST_F(WidgetsTest, TheCaretBlinksAfterWhatIsTypedOnlyWhileTheKeysEdit) {
    SceneObject& screen = OpenWindow([](SceneObject& body) { kit::TextField(body, "Name", 8); });
    auto& field = *screen.GetInChildren<UiTextField>();
    const auto lit = [&field] { return field.caret->Owner().Require<UiGraphic>().Tint().a > 0.5f; };
    EXPECT_FALSE(lit());
    PressControl("key:Return");
    Use<Input>().FeedText("Mo");
    RunFrames();
    EXPECT_TRUE(lit());
    EXPECT_NEAR(field.caret->anchoredPosition.x, field.label->CaretPosition(2).x, 0.5f);
    EXPECT_GT(field.label->CaretPosition(2).x, field.label->CaretPosition(0).x);
    RunSeconds(0.6f);
    EXPECT_FALSE(lit());
    RunSeconds(0.6f);
    EXPECT_TRUE(lit());
    PressControl("key:Return");
    EXPECT_FALSE(lit());
}

TEST_F(WidgetsTest, APadTypesOnTheOnScreenKeyboard) {
    SceneObject& screen = OpenWindow([](SceneObject& body) { kit::TextField(body, "Name"); });
    for (const char* button : {"a", "b", "dpdown", "x", "a", "x", "dpright", "a", "a", "b", "start"})
        PressControl(std::string("pad:") + button);
    EXPECT_EQ(screen.GetInChildren<UiTextField>()->Text(), "Qw");
    EXPECT_EQ(SelectedName(), "Name");
}

TEST_F(WidgetsTest, TheKeyboardMovesBetweenFieldsAndStopsAtTheLast) {
    UiTextField *first = nullptr, *last = nullptr;
    OpenWindow([&](SceneObject& body) {
        first = &kit::TextField(body, "First", 16, false);
        last = &kit::TextField(body, "Last", 16, false);
    });
    OnScreenKeyboardTMP& keyboard = kit::Keyboard(kit::Layer(NewObject(), 0));
    keyboard.SetFocus(first);
    for (int press = 0; press < 2; ++press) keyboard.WriteSpecialKey(OnScreenKeyboardTMP::NextField);
    EXPECT_TRUE(keyboard.focus == last && last->IsSelected());
    keyboard.WriteSpecialKey(OnScreenKeyboardTMP::PreviousField);
    EXPECT_TRUE(keyboard.focus == first && first->IsSelected());
}

TEST_F(WidgetsTest, AKeyboardTakesOverAnothersKeys) {
    OnScreenKeyboardTMP& older = kit::Keyboard(kit::Layer(NewObject(), 0));
    auto& keyboard = NewObject().Add<OnScreenKeyboardTMP>();
    keyboard.osk = older;
    keyboard.CopyOSK();
    keyboard.SetCaps(true);
    EXPECT_EQ(older.keys.front()->Require("Text").Require<UiText>().text, "Q");
}

TEST_F(WidgetsTest, TabActionsWrapAround) {
    SceneObject& screen = OpenWindow([](SceneObject& body) {
        UiTabs& tabs = kit::Tabs(body);
        for (const char* name : {"A", "B", "C"}) kit::Tab(tabs, name, "paw");
    });
    PressControl("pad:leftshoulder");
    EXPECT_TRUE(screen.Require("C Page").ActiveSelf());
    EXPECT_FALSE(screen.Require("A Page").ActiveSelf());
}

TEST_F(WidgetsTest, TouchControlsWorkTogetherAndLetGoWhenHidden) {
    SceneObject& layer = kit::Layer(NewObject(), 0);
    Point(9, {}, true);
    layer.Add<UiDragPad>("Look X", "Look Y", "Zoom");
    UiStick& stick = kit::TouchStick(layer, "X", "Y");
    auto& button = AddRect(layer, "Jump").Pin(Anchor::TopRight).Sized(200, 200).Owner().Add<UiActionButton>("Jump");
    RunFrames();
    const Input& input = Use<Input>();
    Point(0, CentreOf(stick), true);
    Point(0, CentreOf(stick) + Vec2(0, 300), true);
    Point(1, CentreOf(button), true);
    Point(2, {100, 100}, true);
    Point(3, {200, 100}, true);
    Point(3, {250, 100}, true);
    RunFrames();
    EXPECT_FLOAT_EQ(input.Axis("Y"), 1);
    EXPECT_TRUE(input.Held("Jump"));
    EXPECT_GT(input.Axis("Zoom"), 0);
    EXPECT_EQ(input.Axis("Look X"), 0);

    layer.Require<Canvas>().SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(input.Axis("Y"), 0);
    EXPECT_FALSE(input.Held("Jump"));
}

// A finger lands where the eye saw a moving button a moment before: there it still presses it, for a while only.
TEST_F(WidgetsTest, AMovedButtonThatLingersIsPressedWhereItWasJustDrawn) {
    SceneObject& layer = kit::Layer(NewObject(), 0);
    UiRect& box = AddRect(layer, "Talk").Pin(Anchor::BottomLeft, {100, 100}).Sized(200, 60);
    auto& button = box.Owner().Add<UiActionButton>("Talk");
    button.lingerSeconds = 0.3f;
    RunFrames();
    const Vec2 seen = CentreOf(button);
    box.Pin(Anchor::BottomLeft, {100, 300});
    RunFrames();
    const Input& input = Use<Input>();
    for (const auto& [seconds, presses] : {std::pair{0.1f, true}, std::pair{0.5f, false}}) {
        SCOPED_TRACE(seconds);
        box.Pin(Anchor::BottomLeft, {100, 100});
        RunFrames();
        box.Pin(Anchor::BottomLeft, {100, 300});
        RunSeconds(seconds);
        Point(0, seen, true);
        RunFrames();
        EXPECT_EQ(input.Held("Talk"), presses);
        Point(0, seen, false);
    }
}

TEST(ClearingShift, TakesTheShortestWayOffEveryObstacleThatStaysOnTheScreen) {
    const Rect screen{{0, 0}, {1280, 720}};
    const Rect notice{{900, 560}, {380, 100}};
    const Rect prompts{{840, 680}, {440, 40}};  // above it, reaching further left
    const struct {
        Rect box;
        Vec2 shift;
    } cases[] = {
        {{{600, 300}, {200, 50}}, {0, 0}},      // clear already
        {{{800, 600}, {150, 60}}, {-50, 0}},    // over the notice's left edge
        {{{1000, 530}, {200, 60}}, {0, -30}},   // over its bottom edge
        {{{1100, 640}, {150, 50}}, {0, -130}},  // up meets the prompts, and right leaves the screen
        {{{880, 650}, {80, 40}}, {-120, 0}},    // just left of the notice is still under the prompts
    };
    for (const auto& [box, shift] : cases) EXPECT_EQ(ClearingShift(box, std::vector{notice, prompts}, screen), shift);
}

TEST(ClearingShift, WeighsEachAxisAndMayLandRightOnAnEdge) {
    const Rect screen{{0, 0}, {1280, 720}};
    const Rect pin{{500, 300}, {60, 100}};
    // 70 down or 90 left: dearer upright moves send it to the side.
    const Rect label{{470, 330}, {120, 40}};
    EXPECT_EQ(ClearingShift(label, std::span(&pin, 1), screen), Vec2(0, -70));
    EXPECT_EQ(ClearingShift(label, std::span(&pin, 1), screen, {1, 1.5f}), Vec2(-90, 0));
    // Such a move lands it right on the edge, which a rounding error must not count as touching.
    for (const auto& [left, width, edge] : {std::tuple{417.022003f, 299.183594f, 500.108215f},
                                            {302.332581f, 299.721771f, 558.027527f},
                                            {457.204834f, 172.020050f, 500.015259f}}) {
        const Rect wall{{edge, 0}, {400, 720}};
        EXPECT_NEAR(ClearingShift({{left, 100}, {width, 40}}, std::span(&wall, 1), screen).x, edge - left - width,
                    0.001f);
    }
}

TEST(ClearingShift, APromptWedgedBetweenAPanelAndABubbleNeverGoesUnderThePanel) {
    // The quest panel down the left of a narrow screen; the bubble over whom the prompt names just right of it.
    const Rect screen{{0, 0}, {560, 720}};
    const Rect panel{{20, 0}, {280, 700}};
    const Rect prompt{{200, 550}, {240, 40}};
    const Vec2 effort{1, 1.5f};
    const struct {
        Rect bubble;
        std::size_t firm;
        Vec2 shift;
    } cases[] = {
        // Off the panel it lands on the bubble, and off the bubble back on the panel or off the screen: two moves
        // take it off both, over the bubble, while the panel is firm.
        {{{300, 520}, {60, 80}}, 1, {100, 50}},
        {{{300, 520}, {60, 80}}, 0, {0, 0}},
        // A bubble filling the room beside the panel leaves nowhere clear of both: the panel wins, as it is firm.
        {{{300, 0}, {60, 720}}, 1, {100, 0}},
        {{{300, 0}, {60, 720}}, 0, {0, 0}},
    };
    for (const auto& [bubble, firm, shift] : cases)
        EXPECT_EQ(ClearingShift(prompt, std::vector{panel, bubble}, screen, effort, Vec2(0), firm), shift);
}

TEST(ClearingShift, WithNowhereClearItLiesOnAsFewAsItCanThoughThatGoesFurther) {
    // Off the panel, heads and bubbles fill the rest of the screen in overlapping columns.
    const Rect screen{{0, 0}, {1280, 720}};
    const Rect panel{{0, 0}, {400, 720}};
    const std::vector<Rect> columns{{{400, 0}, {100, 720}}, {{480, 0}, {200, 720}}, {{680, 0}, {600, 720}}};
    const Rect prompt{{350, 300}, {100, 40}};
    std::vector<Rect> obstacles{panel};
    obstacles.insert(obstacles.end(), columns.begin(), columns.end());
    // Just off the panel it lies on two columns; past the first, on one.
    EXPECT_EQ(ClearingShift(prompt, obstacles, screen, {1, 1.5f}, Vec2(0), 1), Vec2(150, 0));
}

TEST(ClearingShift, ByAPanelTwoShortMovesBeatOneFarAcrossTheScreen) {
    // The quest panel at the left, the bubble over whom the prompt names beside it, and past that a row of heads and
    // bubbles: the one move clearing all goes past the row; two, off the panel and then up off the bubble, stay by it.
    const Rect screen{{0, 0}, {1280, 720}};
    const Rect panel{{20, 0}, {280, 700}};
    const Rect bubble{{300, 520}, {60, 80}};
    const Rect prompt{{200, 550}, {240, 40}};
    const Vec2 effort{1, 1.5f};
    const struct {
        float rowEnd;  // pixels
        Vec2 habit;
        Vec2 shift;
    } cases[] = {
        {960, {}, {100, 50}},
        // Whichever way it went last frame.
        {960, {24, 0}, {100, 50}},
        // Past a short row the one move is about as near, and kept.
        {400, {}, {200, 0}},
        {400, {0, 24}, {200, 0}},
    };
    for (const auto& [rowEnd, habit, shift] : cases) {
        const Rect row{{360, 500}, {rowEnd - 360, 100}};
        EXPECT_EQ(ClearingShift(prompt, std::vector{panel, bubble, row}, screen, effort, habit, 1), shift)
            << "a row to " << rowEnd;
    }
}

TEST(ClearingShift, KeepsToTheWayItWentWhileThatIsNearlyAsShort) {
    const Rect screen{{0, 0}, {1280, 720}};
    const Rect pin{{500, 300}, {60, 100}};
    const Vec2 effort{1, 1.5f};
    // 90 left against 70 down, which costs 105: down, the way it went last, holds while left is shorter by less
    // than its habit.
    const Rect label{{470, 330}, {120, 40}};
    const Vec2 down{0, -1};
    EXPECT_EQ(ClearingShift(label, std::span(&pin, 1), screen, effort, down * 24.0f), Vec2(0, -70));
    EXPECT_EQ(ClearingShift(label, std::span(&pin, 1), screen, effort, down * 10.0f), Vec2(-90, 0));
    // A box already clear stays, whatever way it went before.
    EXPECT_EQ(ClearingShift({{700, 330}, {120, 40}}, std::span(&pin, 1), screen, effort, Vec2(-24, 0)), Vec2(0));
}

TEST(NudgeClear, PushesABoxOffWhatCreptIntoItAWayNoSingleShiftFinds) {
    const Rect screen{{0, 0}, {1280, 720}};
    // A pin has crept a pixel into its right side and a head a pixel into its bottom: one move along one axis clears
    // both only far off.
    const std::vector<Rect> wedged{{{559, 320}, {60, 100}}, {{450, 100}, {70, 201}}};
    const Rect label{{400, 300}, {160, 40}};
    EXPECT_EQ(ClearingShift(label, wedged, screen), Vec2(-110, 0));
    const struct {
        Rect box;
        float reach;
        std::optional<Vec2> nudge;
    } cases[] = {
        {label, 8, Vec2(-1, 1)},
        {label, 1, std::nullopt},                     // further than it may go
        {{{600, 500}, {100, 40}}, 8, Vec2(0)},        // clear already
        {{{1180, 300}, {100, 40}}, 8, std::nullopt},  // pushed the short way, off the screen
    };
    const Rect atTheEdge{{1178, 280}, {40, 100}};
    for (const auto& [box, reach, nudge] : cases) {
        std::vector<Rect> obstacles = wedged;
        obstacles.push_back(atTheEdge);
        EXPECT_EQ(NudgeClear(box, obstacles, screen, reach), nudge);
    }
}

}  // namespace
}  // namespace mirelo
