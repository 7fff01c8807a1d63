/*
 * Tests of the button prompts and the play HUD, run against a small scene that holds just a hub
 * object with the HUD built on it. Input is fed in as raw controls, pads, mouse and fingers, and
 * the tests read back which glyph, key or label a prompt shows for the device used last. Control
 * modes, pulsing, the levels of hiding, and the room kept for the quest cards are checked on the
 * same HUD. What a test expects straight after a call, with no frame run between, has to happen
 * within that call.
 */
#include "content/hud/hud.h"

#include "content/world/world_scene.h"
#include "engine/dialogue/ui/quest_tracker.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/screen.h"
#include "game/presentation/ui/controller_glyphs.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/hud/ui_control_manager.h"
#include "support/ui_test.h"

namespace mirelo {
namespace {

// The scene is defined, loaded and run for two frames in the constructor, so each test starts with
// the HUD and the control manager already reachable through MireloGlobal.
class HudTest : public UiTest {
protected:
    HudTest() {
        Use<Scenes>().Define("World", {[](Scene& scene) {
                                 World world{scene, scene.Add("Hub").Add<MireloGlobal>()};
                                 AddHud(world);
                             }});
        Use<Scenes>().Load("World");
        RunFrames(2);
    }

    // The prompt goes on a menu layer of its own, apart from the HUD's prompts, and frames run
    // before it is returned so that a test can read its glyphs at once.
    UIControl& NewPrompt(const std::string& action) {
        UIControl& prompt = kit::Prompt(kit::Layer(NewObject(), kit::Order::Menu), action, "Use");
        RunFrames();
        return prompt;
    }

    ControlHUD& Hud() { return *MireloGlobal::controlHUD(); }
    UIControlManager& Manager() { return *MireloGlobal::uiControl(); }
};

TEST_F(HudTest, APromptShowsTheControlOfTheLastDevice) {
    UIControl& prompt = NewPrompt("UICancel");
    EXPECT_EQ(prompt.keyLabel->text, "Esc");
    EXPECT_TRUE(Hud().keyboard);

    // Feeding a pad sets its brand, and the press after it makes that pad the last device used.
    // The left stick serves because it is neither of the two actions checked here, so that only
    // the picture changes.
    Use<Input>().FeedPads(1, PadBrand::PlayStation);
    PressControl("pad:leftstick");
    EXPECT_EQ(prompt.controllerImage->sprite.name, "glyphs/ps_circle");
    EXPECT_TRUE(prompt.isController && !prompt.keyImage->Box().Shown() && !Hud().keyboard);
    // The glyph follows a new action at once, without a frame in between.
    prompt.SetAction("Jump");
    EXPECT_EQ(prompt.controllerImage->sprite.name, "glyphs/ps_cross");

    // One finger is already down elsewhere when a second lands on the prompt, as when she is
    // steered with one thumb. The second must still press the action, and touch must take over
    // from the pad as the device shown.
    Point(0, {1, 700}, true);
    Point(1, CentreOf(*prompt.touchButton), true);
    RunFrames();
    EXPECT_TRUE(Use<Input>().Pressed("Jump"));
    EXPECT_FALSE(prompt.isController);
}

TEST_F(HudTest, APromptFirstShownLateHasItsKeyInItsFirstPicture) {
    SceneObject& hidden = kit::Layer(NewObject(), kit::Order::Menu);
    // Switched off before the prompt is made, so the change to the pad happens while the prompt is
    // hidden.
    hidden.SetActive(false);
    UIControl& prompt = kit::Hint(hidden, "UICancel", "Back");
    RunFrames();
    Use<Input>().FeedPads(1, PadBrand::PlayStation);
    PressControl("pad:leftstick");

    // No frame runs between this and the checks: the prompt must choose its glyph as it becomes
    // active, or its first picture would show the keyboard's key.
    hidden.SetActive(true);
    EXPECT_EQ(prompt.controllerImage->sprite.name, "glyphs/ps_circle");
    EXPECT_TRUE(prompt.controllerImage->Owner().ActiveInHierarchy() && prompt.labelText->ActiveAndEnabled());
}

TEST_F(HudTest, TheBrandIsThatOfTheLastDevice) {
    using Brand = ControllerGlyphs::ControllerBrand;
    for (const auto& [pad, brand] : {std::pair(PadBrand::Xbox, Brand::Xbox),
                                     {PadBrand::PlayStation, Brand::Playstation},
                                     {PadBrand::Switch, Brand::Switch}}) {
        Use<Input>().FeedPads(1, pad);
        PressControl("pad:a");
        EXPECT_EQ(ControllerGlyphs::GetBrand(), brand);
    }
    // The pad is still connected here, so the brand has to come from the last press and not from
    // what is plugged in.
    PressControl("key:Space");
    EXPECT_EQ(ControllerGlyphs::GetBrand(), Brand::keyboard);
}

TEST_F(HudTest, APromptButtonHoldsTheControlOfEachDeviceAndTheMouseCanClickIt) {
    UIControl& prompt = kit::PromptButton(kit::Layer(NewObject(), kit::Order::Menu), "UICancel", "Back");
    RunFrames();
    // This one box must stay shown for keyboard, pad and finger alike, while the parts inside it
    // take turns.
    const UiRect& button = prompt.touchButton->Box();
    // A part counts as inside when the nearest action button above it is this prompt's own, which
    // is what makes a click on the key or the label a click on the button.
    const auto inside = [&prompt](const Component& part) {
        return part.Owner().GetInParents<UiActionButton>() == prompt.touchButton.Get();
    };
    EXPECT_TRUE(button.Shown() && prompt.keyImage->Box().Shown() && inside(*prompt.keyImage));
    EXPECT_TRUE(prompt.labelText->Enabled() && inside(*prompt.labelText));

    Point(Pointer::kMouse, button.ScreenRect().Center(), true);
    RunFrames();
    EXPECT_TRUE(Use<Input>().Pressed("UICancel"));
    // Let go before the pad is tried, so that no held mouse button carries over into the next
    // device.
    Point(Pointer::kMouse, button.ScreenRect().Center(), false);

    Use<Input>().FeedPads(1, PadBrand::Xbox);
    PressControl("pad:leftstick");
    EXPECT_TRUE(button.Shown() && prompt.controllerImage->Box().Shown() && !prompt.keyImage->Box().Shown());

    TapOn(*prompt.touchButton);
    EXPECT_TRUE(button.Shown() && prompt.touchLabelText->Enabled() && !prompt.labelText->Enabled());
    EXPECT_FALSE(prompt.controllerImage->Box().Shown());
}

TEST_F(HudTest, PromptsShowByControlModeIgnoringTheToyFlag) {
    using enum ControlMode;
    // A prompt shows when the mode shares a flag with include and none with exclude, leaving Toy
    // out of both tests. So Default with Furniture excluded hides in Default | Furniture, while
    // Default with Toy excluded still shows in Default | Toy; and Toy alone as include is not
    // enough to show.
    const struct {
        ControlMode include, exclude, mode;
        bool shown;
    } cases[] = {
        {UIControl::kEveryMode, None, Tiny, true},
        {HoldSmall, None, Default, false},
        {HoldSmall, None, Default | HoldSmall, true},
        {Default, Furniture, Default | Furniture, false},
        {Toy, None, Default | Toy, false},
        {Default, Toy, Default | Toy, true},
    };
    UIControl& prompt = NewPrompt("Grab");
    for (const auto& [include, exclude, mode, shown] : cases) {
        prompt.includeFlags = include;
        prompt.excludeFlags = exclude;
        Manager().controlMode = mode;
        prompt.CheckControlMode();
        EXPECT_EQ(prompt.labelText->ActiveAndEnabled(), shown) << int(mode);
        EXPECT_EQ(prompt.keyImage->ActiveAndEnabled(), shown) << int(mode);
    }
}

TEST_F(HudTest, APulseReachesLaterPromptsAndStopsAtTheirOwnScale) {
    // The pulse starts before any prompt for this action has been made here, so the manager has to
    // remember it for prompts that come later.
    Manager().PulseControl("Pet");
    UIControl& prompt = NewPrompt("Pet");
    RunFrames(10);
    EXPECT_GT(prompt.Owner().LocalScale().x, 1.05f);
    Manager().StopPulse();
    // Read without running a frame: stopping must put the scale back itself, not leave it wherever
    // the pulse had got to.
    EXPECT_EQ(prompt.Owner().LocalScale(), Vec3(1));
}

TEST_F(HudTest, HidingGoesByLevelsAndAMenuBringsEverythingBack) {
    Hud().StartOpening();
    // During the opening the key must not count, or the HUD would start play already one level
    // down.
    PressControl("key:H");
    EXPECT_EQ(Hud().hideLoop, 0);
    Hud().EndOpening();

    PressControl("key:H");
    // Asking for everything to be shown again must not undo the level that the player chose: the
    // first level still hides the main HUD and leaves the bottom one.
    Hud().TempToggleAll(true);
    EXPECT_TRUE(!Hud().HUD->Shown() && Hud().bottomHUD->Shown());
    PressControl("key:H");
    EXPECT_FALSE(Hud().bottomHUD->Shown());
    // A stopped clock is how the HUD can tell that a menu is open, and one run of frames is enough
    // to bring the level back to 0.
    Time::SetScale(0);
    RunFrames();
    EXPECT_TRUE(Hud().hideLoop == 0 && Hud().HUD->Shown() && Hud().bottomHUD->Shown());
}

TEST_F(HudTest, AHintForPadsAndFingersIsSetOnlyAsItsPanelOpens) {
    SceneObject& panel = kit::Layer(NewObject(), kit::Order::Menu);
    SceneObject& hint = panel.AddChild("Stick Hint");
    auto& hide = panel.Add<UIHideWhileMouse>();
    hide.gameObjects.emplace_back(hint);
    RunFrames();
    EXPECT_TRUE(!hide.Enabled() && hint.ActiveSelf()) << "nothing is done until the panel enables it";

    // Enabling does the work at once and the component then switches itself off, so each opening
    // of the panel gives one decision, made for the device used last at that moment.
    hide.SetEnabled(true);
    EXPECT_TRUE(!hide.Enabled() && !hint.ActiveSelf()) << "hidden from the keyboard and mouse, once";
    Use<Input>().FeedPads(1, PadBrand::PlayStation);
    PressControl("pad:leftstick");
    EXPECT_FALSE(hint.ActiveSelf()) << "a change of device alone changes nothing";
    hide.SetEnabled(true);
    EXPECT_TRUE(hint.ActiveSelf()) << "shown to the pad as the panel opens again";
}

// Three quests under way in the evening folded the oldest card to its title, as the cards stopped at the screen's
// middle: they reach down to the hints instead, and no further.
TEST_F(HudTest, TheQuestCardsReachDownToTheHintsPastTheMiddle) {
    auto& cards = NewObject("Cards").Add<QuestTracker>();
    cards.container = kit::Column(Hud().bottomHUD->Owner(), "Quest Tracker", 10);
    kit::Box(*cards.container).Sized(360, 0).Pin(Anchor::TopLeft, {24, -120});
    KeepCardsClearOfControls(cards.container->GetScene(), cards);
    RunFrames();
    // As a quest under way shows it.
    cards.container->SetActive(true);
    RunFrames();
    const UiRect& column = cards.container->Require<UiRect>();
    const float scale = column.GetCanvas()->Scale();
    // Screen y grows upwards, and room() is in canvas units while the rectangles are in pixels,
    // hence the scale. With the column's top at 1000, a room of 300 and a scale of 2, the cards
    // may reach down to 400.
    const float lowest = column.ScreenRect().Max().y - cards.room() * scale;
    const UiRect& hints = Hud().bottomHUD->Owner().Require("Play Controls/Keyboard/Beginner Hints").Require<UiRect>();
    ASSERT_TRUE(hints.Shown());
    EXPECT_LT(lowest, Use<Screen>().size.y / 2) << "the cards reach below the middle";
    // The hints stand aside in a row along the bottom for cards that reach down to them.
    float tallest = 0;
    // A row is as high as its tallest hint, so that height above the bottom of the hints is where
    // the cards must stop.
    for (const UiRect* hint : hints.LayoutChildren()) tallest = std::max(tallest, hint->ScreenRect().size.y);
    EXPECT_GT(lowest, hints.ScreenRect().min.y + tallest) << "but stop above the hints";
}

}  // namespace
}  // namespace mirelo
