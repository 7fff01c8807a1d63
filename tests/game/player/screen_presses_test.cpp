#include "content/kit/kit.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "game/animals/kitty_ai.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/simple_npc_nav.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

constexpr Vec3 kSquare{308, 48.6f, -62};
// Behind the café's stool, facing it, the grab button sits her on it.
constexpr Vec3 kBehindTheStool{305.95f, 48.55f, -46.3f}, kStool{305.35f, 48.55f, -46.3f};
constexpr float kHurriedSeconds = 0.3f;  // between two presses of one run
constexpr float kRestedSeconds = 1.5f;   // after which a press means the world again

enum class Screen { Bag, Talk };
/// The keyboard's confirm, the pad's, a finger on the screen's confirm button, and a click on the world, which moves a
/// talk on and is also the grab button.
enum class Confirm { Return, PadA, Tap, Click };
enum class Near { Villager, Seat, Cat };

/// Presses that close the Bag or a talk, and a press run on from them, as each device makes them.
class ScreenPresses : public GameTest {
protected:
    ScreenPresses() {
        EnterWorld();
        MireloGlobal::timeDate()->timeSpeed = 0;
        Dialogue().database.MergeConversations("== Hello\nOliver: Hello.\n", "test.talk");
    }

    static char_controller& Her() { return *MireloGlobal::player(); }
    static SceneObject& Oliver() { return MireloGlobal::npc()->GetNPC("Oliver")->Owner(); }

    void Stand(Vec3 at, Vec3 facing) {
        Her().Owner().SetPosition(at);
        Her().Owner().SetRotation(LookRotation(Flat(facing - at)));
        RunSeconds(0.5f);
    }

    void StandBeside(Near near) {
        if (near == Near::Seat) return Stand(kBehindTheStool, kStool);
        Stand(kSquare, kSquare + kForward);
        PutBefore(near);
    }

    /// A villager or a cat a step before her; they wander off while the Bag is open, and are put back.
    void PutBefore(Near near) {
        const Vec3 before = kSquare + Flat(Her().Owner().Forward()) * 0.8f;
        if (near == Near::Villager) {
            NPCNav& nav = *MireloGlobal::npc()->GetNPC("Oliver")->nav;
            nav.traveling = nav.wandering = false;
            nav.activity = nullptr;
            nav.Teleport(NewObject("Spot", before));
        } else if (near == Near::Cat) {
            FindObject("Marmalade")->Require<kitty_AI>().Owner().SetPosition(before);
        }
        RunSeconds(kHurriedSeconds);
    }

    void Press(Confirm confirm) {
        Input& input = Use<Input>();
        for (const bool down : {true, false}) {
            if (confirm == Confirm::Return) input.FeedControl("key:Return", down);
            if (confirm == Confirm::PadA) input.FeedControl("pad:a", down);
            if (confirm == Confirm::Tap) {
                input.FeedPointer(0, {1, 1}, down);
                input.SetActionValue(InputAction::UISubmit, down);
            }
            if (confirm == Confirm::Click) {
                input.FeedPointer(Pointer::kMouse, {1, 1}, down);
                input.FeedControl("mouse:left", down);
            }
            RunFrames(3);
        }
    }

    void OpenScreen(Screen screen, Confirm confirm) {
        if (screen == Screen::Talk) {
            Dialogue().StartConversation("Hello", &Her().Owner(), &Oliver());
            return RunSeconds(1.5f);  // the line typed out, so that the next press ends it
        }
        // Only the potion that takes out a bottle, not the gift that would take her to the café.
        InventorySwitcher& bag = *MireloGlobal::inventory();
        bag.Potions->deleteAllItems();
        bag.addItemToInventory(*ItemDatabase().getItemByName("Dreamer Potion"), false);
        Tap(InputAction::Inventory);
        RunSeconds(0.3f);
        Press(confirm);  // chooses it
        RunSeconds(kHurriedSeconds);
    }

    /// The pause menu opened by its key and left by a click on its Continue.
    void ContinueByClick() {
        Input& input = Use<Input>();
        for (const bool down : {true, false}) input.FeedControl("key:Escape", down), RunFrames(3);
        RunSeconds(0.5f);  // the menu's pop-in
        const Vec2 on = kit::Box(*MireloGlobal::pauseMenu()->pauseContinue).ScreenRect().Center();
        for (const bool down : {true, false}) {
            input.FeedPointer(Pointer::kMouse, on, down);
            input.FeedControl("mouse:left", down);
            RunFrames(3);
        }
    }

    static bool InTheWorld() { return Dialogue().IsConversationActive() || Her().sitting || Her().m_Holding; }
};

// The confirm that uses a potion from the Bag or ends a talk is often pressed again at once, as to choose and then
// use: that press of the same button is still the screen's, and does not greet, sit her down or pick up what is beside
// her. A press after a rest is hers again, and so at once is another button, as the grab button that sprays.
TEST_F(ScreenPresses, AConfirmRunOnFromAScreenDoesNothingInTheWorld) {
    const struct {
        Screen screen;
        Near near;
    } cases[] = {
        {Screen::Bag, Near::Villager}, {Screen::Talk, Near::Seat}, {Screen::Bag, Near::Cat}, {Screen::Talk, Near::Cat}};
    for (const Confirm confirm : {Confirm::Return, Confirm::PadA, Confirm::Tap, Confirm::Click}) {
        for (const auto& [screen, near] : cases) {
            // A click on the Bag chooses only what it lands on.
            if (confirm == Confirm::Click && screen == Screen::Bag) continue;
            SCOPED_TRACE(testing::Message()
                         << "confirm " << int(confirm) << ", screen " << int(screen) << ", near " << int(near));
            StandBeside(near);
            ASSERT_TRUE(Her().prompt->Offers());
            OpenScreen(screen, confirm);
            Press(confirm);  // uses the potion, or ends the talk
            ASSERT_FALSE(Her().InventoryOpen() || Dialogue().IsConversationActive());
            PutBefore(near);
            ASSERT_TRUE(Her().prompt->Offers() || screen == Screen::Talk);
            Press(confirm);
            RunSeconds(0.5f);
            EXPECT_FALSE(InTheWorld());
            Dialogue().StopConversation();
            Her().EndPotion();
            RunSeconds(kRestedSeconds);
        }
    }
    // Rested, the same press greets him.
    StandBeside(Near::Villager);
    OpenScreen(Screen::Bag, Confirm::Return);
    Press(Confirm::Return);
    RunSeconds(kRestedSeconds);
    PutBefore(Near::Villager);
    Press(Confirm::Return);
    RunSeconds(0.5f);
    EXPECT_EQ(Dialogue().Conversant(), &Oliver());
    Dialogue().StopConversation();
    RunSeconds(kRestedSeconds);

    StandBeside(Near::Cat);
    OpenScreen(Screen::Bag, Confirm::Return);
    Press(Confirm::Return);
    PutBefore(Near::Cat);
    ASSERT_TRUE(Her().potionObject);
    for (const bool down : {true, false}) Use<Input>().FeedControl("key:E", down), RunFrames(3);
    RunSeconds(3);
    EXPECT_FALSE(Her().potionObject) << "the grab button sprays the potion just chosen";
}

// The click on the pause menu's Continue is the menu's, and so is a second click in a hurry; the grab key pressed at
// once is a button of its own, and lifts the cat that the prompt offers.
TEST_F(ScreenPresses, TheGrabKeyAtOnceAfterAClickOnContinueIsHers) {
    for (const bool clickedAgain : {true, false}) {
        SCOPED_TRACE(clickedAgain ? "clicked again" : "the grab key");
        StandBeside(Near::Cat);
        ASSERT_TRUE(Her().prompt->Offers());
        ContinueByClick();
        ASSERT_EQ(Time::Scale(), 1);
        if (clickedAgain) {
            Press(Confirm::Click);
        } else {
            for (const bool down : {true, false}) Use<Input>().FeedControl("key:E", down), RunFrames(3);
        }
        RunSeconds(0.5f);
        EXPECT_EQ(Her().m_Holding != nullptr, !clickedAgain);
        RunSeconds(kRestedSeconds);
    }
}

}  // namespace
}  // namespace mirelo
