/*
 * Tests of everything reached through the title and the pause menu: choosing, writing and refusing
 * saves, the options and what they change in the world, and the pages themselves. Most tests write
 * save files first and then open the title, which reads them as it opens; a change to the files is
 * therefore followed by another OpenTitle before anything is checked. From there the menu's own
 * calls lead into play, and closing the window leads out again. Saves outlive each restart within
 * a test, so later cases clear or overwrite what earlier ones left. The last tests need no game
 * and build just the objects they use.
 */
#include <filesystem>
#include <functional>
#include <optional>

#include "content/kit/kit.h"
#include "content/menus/options_menu.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/offscreen_context.h"
#include "engine/save/preferences.h"
#include "engine/save/record.h"
#include "engine/save/save_system.h"
#include "engine/scene/runtime.h"
#include "engine/scene/switches.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/animals/kitty_ai.h"
#include "game/creator/char_creator_main.h"
#include "game/input_action.h"
#include "game/items/house/bed.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/presentation/rendering/grass/grass_procedural.h"
#include "game/presentation/ui/clock_text.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/hud/ui_control_manager.h"
#include "game/shell/menus/auto_saver.h"
#include "game/shell/menus/load_menu.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/menus/save_manager.h"
#include "game/shell/menus/scene_load_test.h"
#include "game/shell/menus/screen_material.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/opening_sequence.h"
#include "game/shell/options/control_mapper.h"
#include "game/shell/options/graphics_settings.h"
#include "game/shell/options/option_widgets.h"
#include "game/shell/records/save_player.h"
#include "game/shell/records/save_settings.h"
#include "game/shell/records/save_story.h"
#include "game/shell/records/save_time_date.h"
#include "game/shell/scene_names.h"
#include "game/shell/time_date_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

// Save times in seconds, 86,400 apart, so that a save dated kTuesday is the newer of the two by
// one day.
constexpr std::int64_t kMonday = 1'767'000'000, kTuesday = kMonday + 86'400;

// Menu() searches anew on every call, because each scene brings a pause manager of its own and one
// held from before a load would be gone.
class Menus : public GameTest {
protected:
    static PauseManager& Menu() { return *FindComponent<PauseManager>(); }

    /// Continues a save that fails to load, and runs until the game is back at the title.
    void ContinueIntoARefusal() {
        Menu().Resume();
        // The world is waited for first and the title second. The game is at the title when this
        // begins, so a wait for the title alone would end before the load had started. Each wait
        // gives up after 600 turns, and the callers check where they ended.
        for (const char* scene : {kWorldScene, kMainMenuScene})
            for (int frame = 0; frame < 600 && Use<Scenes>().Active().Name() != scene; ++frame) RunFrames();
        RunFrames(3);
        TakeErrors();
    }
};

// A row of the Controls page waits only for a control the device last used can give: a key on the keyboard, a button
// on the pad, and nothing on touch. While it waits, a pad's B is taken as that control: the way back says it cancels,
// with the glyph of what gives up the wait on the device last used, Start on a pad.
TEST_F(Menus, AControlRowWaitsOnlyForTheDeviceInHandAndTheWayBackSaysWhatCancels) {
    struct Case {
        const char* device;
        std::function<void()> use;
        std::optional<Device> waitsFor;
        const char* shows;
    };
    // The title's world brings its own input: looked up each time, not held from before it.
    const auto press = [this](const char* control) {
        for (const float value : {1.0f, 0.0f}) Use<Input>().FeedControl(control, value), RunFrames();
    };
    OpenTitle();
    Menu().Controls();
    RunFrames(2);
    ControlMapper& mapper = *Menu().controlMapper;
    // The page's own footer, not the reset question's.
    const auto footer = std::ranges::find(mapper.Owner().Children(), "Footer", &SceneObject::name);
    ASSERT_NE(footer, mapper.Owner().Children().end());
    const UIControl& prompt = (*footer)->Require("UICancel Prompt").Require<UIControl>();
    const auto firstCellOf = [&](Device device) {
        // Cells without a button cannot be clicked to rebind, so the first one of the column that
        // has a button is taken. Rebind wants its index in the list.
        const auto found = std::ranges::find_if(
            mapper.cells, [&](const ControlMapper::Cell& cell) { return cell.device == device && cell.button; });
        return static_cast<int>(found - mapper.cells.begin());
    };
    for (const auto& [device, use, waitsFor, shows] :
         {Case{"keyboard", [&] { press("key:Down"); }, Device::Keyboard, InputAction::UICancel},
          Case{"pad", [&] { press("pad:dpdown"); }, Device::Pad, InputAction::Pause},
          Case{"touch",
               [&] {
                   Use<Input>().FeedPointer(0, {1, 1}, true), RunFrames(), Use<Input>().FeedPointer(0, {1, 1}, false);
               },
               std::nullopt, InputAction::UICancel}}) {
        use();
        // Both columns are tried with each device, and at most the device's own may wait. The
        // keyboard's column comes first, so on the pad the Escape below, which makes the keyboard
        // the last device, is pressed only when both columns have been looked at.
        for (const Device column : {Device::Keyboard, Device::Pad}) {
            mapper.Rebind(firstCellOf(column));
            RunFrames();
            // For touch waitsFor is empty, and an empty optional equals no device, so neither
            // column waits.
            const bool waits = waitsFor == column;
            EXPECT_EQ(prompt.displayName, waits ? "Cancel" : "Back") << device;
            EXPECT_EQ(prompt.actionName, waits ? shows : InputAction::UICancel) << device;
            if (!waits) continue;
            // Escape here gives up the wait and nothing more: the page must still be open, with
            // its footer back to the plain way out.
            press("key:Escape");
            EXPECT_TRUE(mapper.IsOpen()) << device;
            EXPECT_EQ(prompt.displayName, "Back") << device;
            EXPECT_EQ(prompt.actionName, InputAction::UICancel) << device;
        }
    }
}

TEST_F(Menus, ContinueTakesTheNewestSaveAndTheLowerSlotOfATie) {
    // Slots 1 and 2 share the newer time and slot 0 is older, so slot 1 is expected. Opening the
    // skip scene continues by itself, which is why the menu is not called.
    WriteSave(1, "Fern", kTuesday), WriteSave(2, "Moss", kTuesday), WriteSave(0, "Pip", kMonday);
    OpenTitle(kMainMenuSkipScene);
    RunUntilPlaying();
    EXPECT_EQ(MireloGlobal::player()->playerName, "Fern");
    EXPECT_EQ(Menu().saveSlot, 1);
}

// The loading screen goes after the input has looked for this frame; a key pressed just then is no press of the screen.
TEST_F(Menus, AKeyPressedTheMomentSheHasTheControlsWalksHer) {
    WriteSave(0, "Pip", kMonday);
    OpenTitle(kMainMenuSkipScene);
    // There is no player until the world has loaded, so both the pointer and the pause are checked
    // on each frame.
    const auto free = [] { return MireloGlobal::player() && !MireloGlobal::player()->paused; };
    for (int frame = 0; frame < 300 && !free(); ++frame) RunFrames();
    ASSERT_TRUE(free());
    const Vec3 start = MireloGlobal::player()->Owner().Position();
    // Pressed with no frame run since she was found free. Were the key taken for a press of the
    // loading screen, she would stand still for the whole second.
    Use<Input>().FeedControl("key:W", 1);
    RunSeconds(1);
    EXPECT_GT(Length(Flat(MireloGlobal::player()->Owner().Position() - start)), 1);
    // Let go, so that the key is not left held in the input.
    Use<Input>().FeedControl("key:W", 0);
}

TEST_F(Menus, ALoadedAutosaveNeverSavesOverAnotherPlayer) {
    struct Case {
        std::vector<std::string> manualSaves;
        int slot;
    };
    // The autosave is Fern's. With Moss in slot 0 she gets slot 1, the first free one; with her
    // own save in slot 2 she gets that, although slot 3 is free; with four others there is none.
    // The cases only grow, so each overwrites the slots filled by the one before it.
    for (const Case& c : {Case{{"Moss"}, 1}, Case{{"Moss", "Moss", "Fern"}, 2}, Case{{"a", "b", "c", "d"}, kNoSlot}}) {
        for (int slot = 0; slot < std::ssize(c.manualSaves); ++slot) WriteSave(slot, c.manualSaves[slot], kMonday);
        // Dated later than the manual saves, so that Continue picks the autosave.
        WriteSave(kLastAutoSlot, "Fern", kTuesday);
        OpenTitle(kMainMenuSkipScene);
        RunUntilPlaying();
        EXPECT_EQ(Menu().saveSlot, c.slot);
    }
    // Relies on the last case, where all four slots belong to others: saving by hand must refuse
    // and say why instead of taking one of them.
    EXPECT_FALSE(Menu().SaveGame());
    EXPECT_EQ(Use<Alerts>().Current(), "Out of save slots, delete save file to make room");
}

TEST_F(Menus, ANewGameTakesTheFirstFreeSlotOrSaysThereIsNone) {
    WriteSave(0, "Pip", kMonday), WriteSave(2, "Moss", kMonday);
    OpenTitle();
    // Slot 3 is empty, so picking it starts a new game, but the game goes to slot 1, the first
    // free one.
    Menu().LoadSlot(3);
    EXPECT_TRUE(SaveManager::Find().newGame && SaveManager::Find().currentSlot == 1);
    WriteSave(1, "Pip", kMonday), WriteSave(3, "Moss", kMonday);
    OpenTitle();
    Menu().NewGame();
    // Two conditions in one: no new game has begun, and an alert is showing.
    EXPECT_FALSE(SaveManager::Find().newGame || Use<Alerts>().Current().empty());
}

// Continue follows only saves that can be read; when that leaves none, the title says why, and the files stay.
TEST_F(Menus, ADamagedSaveTakesContinueAwayButSaysWhyAndIsKept) {
    // The load page is closed while the title shows, so the search has to include inactive
    // objects.
    const auto slotIcon = [](const char* slot) {
        return FindObject(slot, Inactive::Include)->Require("Icon").Require<UiImage>().sprite.name;
    };
    // Breaks off after a key, before its colon and value, so it cannot be read as JSON at all and
    // gives neither player nor date.
    const std::string cutShort = R"({"m_sceneName":"New Terrain Scene","m_list":[{"key")";
    const struct {
        const char* saves;  // per slot: d damaged, g good, - empty; the fifth is the first autosave
        bool continues, told;
        const char* says = "";
    } cases[] = {{"d----", false, true, "cannot be continued"},
                 {"dg---", true, false},
                 {"-----", false, false},
                 {"-d-d-", false, true, "cannot be continued"},
                 {"d---g", false, true, "Your autosave still loads from Load Game"}};
    for (const auto& c : cases) {
        // Runs one past the manual slots, to the first autosave, which is the fifth letter of each
        // case.
        for (int slot = 0; slot <= kManualSlotCount; ++slot) {
            const std::string file = DataPath(fmt::format("save_{}.dat", slot));
            // Removed first, so that an empty slot in this case does not keep a file from the case
            // before.
            std::filesystem::remove(file);
            if (c.saves[slot] == 'd') {
                ASSERT_TRUE(WriteFileAtomically(file, cutShort));
            } else if (c.saves[slot] == 'g') {
                WriteSave(slot, "Pip", kMonday);
            }
        }
        OpenTitle();
        // In the last case a good autosave does not bring Continue back beside a damaged manual
        // save. The notice points to Load Game instead, so the choice is left to the player.
        EXPECT_EQ(Menu().continueButton->ActiveSelf(), c.continues) << c.saves;
        EXPECT_EQ(Shown(Menu().loader->damagedNotice), c.told) << c.saves;
        if (c.told) {
            EXPECT_THAT(Menu().loader->damagedText->text, testing::HasSubstr(c.says)) << c.saves;
        }
        for (int slot = 0; slot < kManualSlotCount; ++slot) {
            const char* icon = c.saves[slot] == 'd'   ? "icons/cat_damaged"
                               : c.saves[slot] == 'g' ? "icons/cat"
                                                      : "icons/plus";
            EXPECT_EQ(slotIcon(fmt::format("Slot {}", slot + 1).c_str()), icon) << c.saves << " slot " << slot + 1;
        }
        if (c.saves[0] == 'd') {
            Menu().NewGame();
            // A damaged slot counts as taken. For "d----" the first dash is at 1, and for "dg---"
            // at 2, which is the slot that a new game must get.
            EXPECT_EQ(SaveManager::Find().currentSlot, std::string_view(c.saves).find('-')) << "past the damaged save";
            EXPECT_EQ(ReadFile(DataPath("save_0.dat")), cutShort);
        }
        TakeErrors();
    }
}

// A save that names its player but fails to load is marked so until it is written again, and Continue leaves it be.
TEST_F(Menus, ASaveRefusedOnLoadIsMarkedDamagedUntilItIsWrittenAgain) {
    WriteSave(0, "Pip", kMonday);
    OpenTitle();
    auto saved = *Use<SaveSystem>().Storer().RetrieveSavedGameData(0);
    // The file stays valid and still names its player, so the title accepts it. Only the hour, a
    // word where a number belongs, makes it fail when the world applies its records.
    saved.SetData("Clock", SavedGameData::kEveryScene, R"({"Hour24":"teatime"})");
    const std::string damaged = Serialize(saved);
    ASSERT_TRUE(WriteFileAtomically(DataPath("save_0.dat"), damaged));
    // Opened again so that the title meets the altered file, which it still offers to continue.
    OpenTitle();
    ContinueIntoARefusal();
    ASSERT_EQ(Use<Scenes>().Active().Name(), kMainMenuScene);
    const SceneObject& slot = *FindObject("Slot 1", Inactive::Include);
    EXPECT_EQ(slot.Require("Icon").Require<UiImage>().sprite.name, "icons/cat_damaged");
    EXPECT_EQ(slot.Require("Label").Require<UiText>().text, "Pip\nDamaged save");
    EXPECT_TRUE(!Shown(Menu().continueButton) && Shown(Menu().loader->damagedNotice));
    // Picking the slot by hand must not load it either; the file is compared afterwards, since the
    // player may want to keep it.
    Menu().LoadSlot(0);
    EXPECT_FALSE(SaveManager::Find().LoadedSave) << "no second try at a refused save";
    EXPECT_EQ(ReadFile(DataPath("save_0.dat")), damaged);

    WriteSave(0, "Pip", kMonday);
    // The test writes the file itself, so it also has to tell the save manager that slot 0 was
    // written anew, which lifts the mark.
    SaveManager::Find().Rewritten(0);
    OpenTitle();
    EXPECT_TRUE(Shown(Menu().continueButton) && !Shown(Menu().loader->damagedNotice));
}

// Passing by a newer save that cannot be read, the title says so and names the day and hour that Continue goes on
// from; the damaged file is left as it was.
TEST_F(Menus, ContinuePastANewerDamagedSaveSaysFromWhen) {
    const auto fileOf = [](int slot) { return DataPath(fmt::format("save_{}.dat", slot)); };
    // A save that cannot be read has no date to offer, so its age can come only from the file's
    // own time, which is set here.
    const auto writtenHoursAgo = [&](int slot, int hours) {
        std::filesystem::last_write_time(fileOf(slot),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
    };
    const auto writeOlderGoodSave = [&] {
        WriteSave(1, "Pip", kMonday);
        auto saved = *Use<SaveSystem>().Storer().RetrieveSavedGameData(1);
        // Hour 21.5 on day 2 of season 1: half past nine in the evening, on a Tuesday as days
        // count from Monday. That is the moment the notice has to name.
        saved.SetData(kClockSaveKey, SavedGameData::kEveryScene, Serialize(TimeData{21.5f, 2, 1}));
        ASSERT_TRUE(WriteFileAtomically(fileOf(1), Serialize(saved)));
        writtenHoursAgo(1, 2);
    };
    const std::string told =
        "Your newest save could not be read. Continue goes on from an older one: Tuesday 9:30\u00a0PM";
    const std::string cutShort = R"({"m_sceneName":"New Terrain Scene","m_list":[{"key")";
    // The good save is 2 hours old. A damaged one of 1 hour ago is newer, so the player is told;
    // one of 3 hours ago is older and Continue loses nothing, so nothing is said.
    for (const auto& [hoursAgo, tells] : {std::pair{1, true}, std::pair{3, false}}) {
        OpenTitle();
        writeOlderGoodSave();
        ASSERT_TRUE(WriteFileAtomically(fileOf(0), cutShort));
        writtenHoursAgo(0, hoursAgo);
        // The title was already open when the files were written, so it is opened again to read
        // them.
        OpenTitle();
        EXPECT_EQ(Shown(Menu().loader->olderSaveNotice), tells) << hoursAgo << " hours ago";
        if (tells) {
            EXPECT_EQ(Menu().loader->olderSaveText->text, told);
        }
        Menu().Resume();
        EXPECT_TRUE(SaveManager::Find().LoadedSave && SaveManager::Find().currentSlot == 1);
        EXPECT_EQ(ReadFile(fileOf(0)), cutShort);
        TakeErrors();
    }

    // Dated later, but refused on loading: once back at the title it is passed by, and the player is told so.
    OpenTitle();
    writeOlderGoodSave();
    // Slot 0 is a day newer than slot 1, so Continue goes for it first and runs into the refusal.
    WriteSave(0, "Pip", kTuesday);
    auto saved = *Use<SaveSystem>().Storer().RetrieveSavedGameData(0);
    saved.SetData(kClockSaveKey, SavedGameData::kEveryScene, R"({"Hour24":"teatime"})");
    const std::string refused = Serialize(saved);
    ASSERT_TRUE(WriteFileAtomically(fileOf(0), refused));
    OpenTitle();
    EXPECT_FALSE(Shown(Menu().loader->olderSaveNotice)) << "not yet known to be damaged";
    ContinueIntoARefusal();
    ASSERT_EQ(Use<Scenes>().Active().Name(), kMainMenuScene);
    // After the refusal slot 1 is the newest save left, so Continue stays and the notice names its
    // hour, as it did for the file that could not be read.
    EXPECT_TRUE(Shown(Menu().continueButton) && Shown(Menu().loader->olderSaveNotice));
    EXPECT_EQ(Menu().loader->olderSaveText->text, told);
    EXPECT_EQ(ReadFile(fileOf(0)), refused);
}

TEST_F(Menus, WithoutSettingsTheSystemsLanguageIsUsed) {
    // Taiwan's Chinese gets the traditional script, and a language that the game does not have,
    // such as Russian here, falls back to English.
    for (const auto& [system, language] : {std::pair("ko_KR", "ko"), {"zh_TW", "zh_trad"}, {"ru_RU", "en"}}) {
        OpenTitle(kMainMenuScene, system);
        EXPECT_EQ(Use<Localization>().Language(), language);
    }
}

// The toggle says what the camera does, while settings keep the option as they always have: set for the usual camera.
TEST_F(Menus, InvertCameraIsOffForTheUsualCameraAndSavedSettingsKeepTheirs) {
    EnterWorld();
    GraphicsSettings& settings = *Menu().gfx;
    const my_Cam& camera = *settings.cam;
    EXPECT_FALSE(settings.invertToggle->IsOn() || camera.invertY) << "a new player's camera";
    settings.invertToggle->SetOn(true);
    // The toggle and the camera agree, while the saved option is their opposite: toggle on means
    // invertY true and invertOn false. Whoever changes one side must keep this turn, or existing
    // settings would flip for their players.
    EXPECT_TRUE(camera.invertY);
    EXPECT_FALSE(settings.invertOn) << "what is saved";
    // Saved false gives an inverted camera and saved true the usual one. Settings without the
    // option must behave like saved true.
    for (const auto& [saved, inverted] :
         {std::pair{R"({"invertCam":false})", true}, {R"({"invertCam":true})", false}, {"{}", false}}) {
        Menu().saveSettings->ApplyData(std::string(saved));
        EXPECT_EQ(settings.invertToggle->IsOn(), inverted) << saved;
        EXPECT_EQ(camera.invertY, inverted) << saved;
    }
}

TEST_F(Menus, TheChosenQualityIsKeptAndTheLowestHasNoShadows) {
    OpenTitle();
    // Chosen at the title, before the world exists: the level must last through the load and be
    // applied to the world's terrain, shadows and draw distances.
    Menu().gfx->qualityDropdown->SetValue(0);
    EnterWorld();
    EXPECT_EQ(Use<Graphics>().QualityLevel(), 0);
    EXPECT_EQ(Use<Graphics>().globals.GetFloat("SHADOWS_DISABLED"), 1);
    EXPECT_NE(FindObject("Cull Zones"), nullptr);
    EXPECT_EQ(Menu().gfx->mountain->basemapDistance, 300);
    // Takes the first mesh under the group as a sample. Flowers vanish beyond 10, while the shore
    // must reach further, or the land's edge would be missing from the view.
    const auto reach = [](const char* group) { return FindObject(group)->GetInChildren<MeshRenderer>()->drawDistance; };
    EXPECT_EQ(reach("Flowers"), 10);
    EXPECT_GT(reach("Shore"), 30);
}

TEST_F(Menus, TheFinestQualitiesLayShellGrassAndTheGrassOptionSwitchesEveryKind) {
    EnterWorld();
    auto& shells = *FindComponent<GrassProcedural>();
    const struct {
        int quality;
        bool shown;
        int layers;
    } levels[] = {{4, true, 10}, {5, true, 14}, {3, false, 14}};
    // The order matters: quality 3 comes after 5, so its 14 layers are those left from 5. A
    // quality without shell grass switches the component off and leaves the count alone.
    for (const auto& [quality, shown, layers] : levels) {
        Menu().gfx->qualityDropdown->SetValue(quality);
        RunFrames();
        EXPECT_EQ(shells.Enabled(), shown) << quality;
        EXPECT_EQ(shells.Layers, layers) << quality;
    }
    const char* kinds[] = {"Grass", "Shell Grass", "Stage Lawn"};
    for (const bool on : {false, true}) {
        // Quality 3 is still set, with the shell component disabled. The option works on the
        // objects' active state, apart from that, so every kind must follow it at this quality
        // too. The objects are sought among inactive ones as well, since the first turn switches
        // them off.
        Menu().gfx->grassToggle->SetOn(on);
        for (const char* kind : kinds) EXPECT_EQ(FindObject(kind, Inactive::Include)->ActiveSelf(), on) << kind;
    }
}

TEST_F(Menus, AutosavesAlternateAndKeepAMinuteApart) {
    WriteSave(kFirstAutoSlot, "Pip", kMonday);
    EnterWorld();
    auto& saver = *FindComponent<AutoSaver>();
    // Too soon after entering the world, so it must be refused, and the other autosave slot stays
    // empty.
    saver.AutoSave(true);
    EXPECT_FALSE(HasSave(kLastAutoSlot));
    // The first autosave slot already holds a save, so the next goes to the last slot and the one
    // after it back to the first. That way the previous autosave survives while a new one is
    // written.
    for (const int slot : {kLastAutoSlot, kFirstAutoSlot}) {
        // Moves the last autosave back beyond the least interval instead of playing through a
        // whole minute.
        saver.lastAutosave -= saver.minSeconds + 1;
        saver.AutoSave(true);
        EXPECT_EQ(Use<Preferences>().GetInt("savedgame_lastSlotNum"), slot);
    }
}

// Only what the conversation did before the window closed is kept; the rest of it never runs.
TEST_F(Menus, ClosingTheWindowSavesOnceAsIfTheConversationOrTheMenuHadBeenClosed) {
    const struct {
        const char* moment;
        std::function<void()> begin;
        float gift;
    } moments[] = {
        {"in free play", [] {}, 0},
        {"mid-conversation", [] { ASSERT_TRUE(Dialogue().StartConversation("Parting Gift")); }, 5},
        {"in the bag", [] { MireloGlobal::player()->ToggleInventory(); }, 0},
        {"in the pause menu", [] { Menu().Pause(); }, 0},
    };
    for (const auto& [moment, begin, gift] : moments) {
        EnterWorld();
        // Pays 5 before the first line and 100 before the second. The window closes while the
        // first line is up, so 5 is kept and the 100 must not be paid.
        Dialogue().database.MergeConversations(
            "== Parting Gift\ndo AddRemoveMoney(5)\nKiva: Here.\ndo AddRemoveMoney(100)\nKiva: And this.\n",
            "test.talk");
        const float money = MireloGlobal::lua()->Money();
        const Vec3 place = MireloGlobal::player()->Owner().Position();
        begin();
        RunSeconds(0.5f);
        const auto saved = CloseWindow();
        ASSERT_TRUE(saved) << moment;
        EXPECT_FALSE(Dialogue().IsConversationActive()) << moment;
        EXPECT_THAT(Deserialize<PlayerData>(*saved->GetData(kPlayerSaveKey)).position, Near(place, 0.05f)) << moment;
        // Spoils the sum in memory first, so that the check passes only if the money comes out of
        // the saved record: with 50 at the start and the gift of 5, it must go from 1055 back to
        // 55.
        MireloGlobal::lua()->AddRemoveMoneySilent(1000);
        FindComponent<SaveStory>()->ApplyData(saved->GetData("Dialogue"));
        EXPECT_EQ(MireloGlobal::lua()->Money(), money + gift) << moment;

        const int slot = Use<Preferences>().GetInt("savedgame_lastSlotNum");
        // With the file deleted, a second save after closing would put it back, and the frames
        // that follow give it the chance to.
        ASSERT_TRUE(Use<SaveSystem>().DeleteSavedGameInSlot(slot));
        RunFrames(3);
        EXPECT_FALSE(HasSave(slot)) << "saved once " << moment;
    }
}

// A closed window saves as Save and Quit does, into her own slot, which Continue and the load page follow; only with
// every slot another player's does it fall back on an autosave, leaving their saves alone.
TEST_F(Menus, ClosingTheWindowSavesIntoHerOwnSlotSoThatContinueFindsIt) {
    // Fern's game is loaded from the last autosave slot. With no others she goes to slot 0, with
    // Moss in slot 0 to slot 1, and with all four taken to the first autosave slot.
    const struct {
        std::vector<std::string> others;
        int savedTo;
    } cases[] = {{{}, 0}, {{"Moss"}, 1}, {{"a", "b", "c", "d"}, kFirstAutoSlot}};
    for (const auto& [others, savedTo] : cases) {
        OpenTitle();
        for (int slot = 0; slot < kManualSlotCount; ++slot) {
            if (slot < std::ssize(others)) {
                WriteSave(slot, others[slot], kMonday);
            } else if (HasSave(slot)) {
                // Clears what the case before left, such as Fern's own save in slot 0 or 1, which
                // would otherwise decide where she is saved.
                ASSERT_TRUE(Use<SaveSystem>().DeleteSavedGameInSlot(slot));
            }
        }
        WriteSave(kLastAutoSlot, "Fern", kTuesday);
        OpenTitle();
        Menu().LoadSlot(kLastAutoSlot);
        RunUntilPlaying();
        ASSERT_TRUE(CloseWindow()) << savedTo;
        EXPECT_EQ(Use<Preferences>().GetInt("savedgame_lastSlotNum"), savedTo);
        // Reads the names back from the files, so that a save of hers over another player's would
        // show.
        for (int slot = 0; slot < std::ssize(others); ++slot) {
            const auto kept = Use<SaveSystem>().Storer().RetrieveSavedGameData(slot);
            EXPECT_EQ(Deserialize<PlayerData>(*kept->GetData(kPlayerSaveKey)).playerName, others[slot]) << slot;
        }

        OpenTitle();
        if (IsManualSlot(savedTo)) {
            // Slots count from 0 in the code but from 1 on the page. An autosave has no label
            // there, so this is checked for manual slots only.
            const SceneObject& label =
                FindObject("Slot " + std::to_string(savedTo + 1), Inactive::Include)->Require("Label");
            EXPECT_TRUE(label.Require<UiText>().text.starts_with("Fern")) << savedTo;
        }
        ASSERT_TRUE(Shown(Menu().continueButton)) << savedTo;
        Menu().Resume();
        RunUntilPlaying();
        EXPECT_EQ(MireloGlobal::player()->playerName, "Fern") << savedTo;
    }
}

// No save gets her up, and every save keeps her where getting up would leave her: the next game finds her free.
TEST_F(Menus, SittingOrInBedSheIsSavedWhereSheWouldStandUp) {
    const auto savedPlace = [](int slot) {
        const auto saved = Use<SaveSystem>().Storer().RetrieveSavedGameData(slot);
        return Deserialize<PlayerData>(*saved.value().GetData(kPlayerSaveKey)).position;
    };
    const auto autosave = [&] {
        auto& saver = *FindComponent<AutoSaver>();
        // Put back past the least interval, or the saver would refuse this one as too soon.
        saver.lastAutosave -= saver.minSeconds + 1;
        saver.AutoSave(true);
        // Autosaves change slots, so the slot just written is looked up instead of assumed.
        return savedPlace(Use<Preferences>().GetInt("savedgame_lastSlotNum"));
    };
    const auto manualSave = [&] {
        EXPECT_TRUE(Menu().SaveGame());
        return savedPlace(Menu().saveSlot);
    };
    const struct {
        const char* seat;
        std::function<SceneObject&()> find;
        Vec3 beside;  // in the seat's own space
    } seats[] = {
        {"a bench", []() -> SceneObject& { return FindObject("Bench 1")->Require("Seat"); }, {0, 0, 0.6f}},
        {"the bed", []() -> SceneObject& { return FindComponent<Bed>()->Owner(); }, {1.1f, -0.45f, 0.5f}},
    };
    for (const auto& [name, find, beside] : seats) {
        EnterWorld();
        char_controller& player = *MireloGlobal::player();
        const SceneObject& seat = find();
        // Stands her beside the seat, turned towards it. The direction is flattened, so that a
        // seat higher or lower than her does not tilt her.
        player.Owner().SetPose(seat.LocalToWorld(beside),
                               LookRotation(Flat(seat.Position() - seat.LocalToWorld(beside))));
        RunSeconds(0.5f);
        // Taken after half a second, once she has settled on the ground. Each save below, and the
        // place where she starts again, is measured against it.
        const Vec3 stood = player.Owner().Position();
        // Worked out now because the seat belongs to this world, which is gone once the title
        // opens, while the direction is still needed after the reload.
        const Vec3 away = Normalized(Flat(stood - seat.Position()));
        Tap(InputAction::Grab);
        RunSeconds(2.5f);
        ASSERT_TRUE(player.sitting) << name;
        // Sitting must move her well over the 0.05 allowed below. Otherwise a save of the seat's
        // place could pass for a save of where she stood.
        ASSERT_GT(Distance(player.Owner().Position(), stood), 0.3f) << name;
        EXPECT_THAT(autosave(), Near(stood, 0.05f)) << name;
        EXPECT_THAT(manualSave(), Near(stood, 0.05f)) << name;
        // Neither kind of save may get her up as a side effect.
        EXPECT_TRUE(player.sitting) << name;
        const auto closed = CloseWindow();
        ASSERT_TRUE(closed) << name;
        EXPECT_THAT(Deserialize<PlayerData>(*closed->GetData(kPlayerSaveKey)).position, Near(stood, 0.05f)) << name;

        OpenTitle(kMainMenuSkipScene);
        RunUntilPlaying();
        // Looked up again, since the earlier reference was to the player of the closed game.
        const char_controller& again = *MireloGlobal::player();
        // She must not come back seated, paused or with her body taken out of the physics, any of
        // which would keep her from walking.
        EXPECT_FALSE(again.sitting || again.paused || again.rigidbody->isKinematic) << name;
        EXPECT_THAT(again.Owner().Position(), Near(stood, 0.1f)) << name;
        // The stick held away from the seat, whichever way the camera looks, leads her off clear of it.
        Steer(away);
        RunSeconds(1);
        Steer({});
        EXPECT_GT(Distance(again.Owner().Position(), stood), 1) << "walks away from " << name;
    }
}

TEST_F(Menus, ClosingTheWindowOnAnOptionsPageKeepsItsChanges) {
    const std::pair<const char*, std::function<void()>> menus[] = {
        {"in play",
         [this] {
             EnterWorld();
             Menu().Pause();
         }},
        {"on the title", [this] { OpenTitle(); }},
    };
    for (const auto& [where, open] : menus) {
        open();
        Menu().Video();
        // Flipped from whatever it is now, not set to a fixed value: the change made in the first
        // case is still saved when the second begins.
        const bool inverted = Menu().gfx->invertToggle->IsOn();
        Menu().gfx->invertToggle->SetOn(!inverted);
        CloseWindow();
        // Opened again, so the toggle shows what was written to the settings and not what was left
        // in memory.
        OpenTitle();
        EXPECT_NE(Menu().gfx->invertToggle->IsOn(), inverted) << where;
    }
}

TEST_F(Menus, TheSoundPageSaysSoOnlyWhenThereIsNoSoundDevice) {
    for (const bool missing : {false, true}) {
        OpenTitle();
        // Set after the title has opened and before the sound page does, so the page finds the
        // flag already in place when it is shown.
        Use<Audio>().speakersMissing = missing;
        Menu().Audio();
        RunFrames();
        // The note has to be found even while it is hidden. Whether it is seen also depends on the
        // panel, hence the check through the whole hierarchy.
        const SceneObject& note = Menu().audioPanel->Require("No Device Note");
        EXPECT_EQ(note.ActiveInHierarchy(), missing) << (missing ? "no device" : "speakers");
        Menu().CloseSubMenu();
    }
}

TEST_F(Menus, ClosingTheWindowInANewGamesOpeningSavesNothing) {
    OpenTitle();
    Menu().NewGame();
    // The sequence does not exist until the world has loaded, so a missing one counts as not yet
    // started.
    const auto opening = [] {
        const OpeningSequence* sequence = FindComponent<OpeningSequence>();
        return sequence && sequence->started;
    };
    for (int frame = 0; frame < 300 && !opening(); ++frame) RunFrames();
    ASSERT_TRUE(opening());
    RunSeconds(1);
    // Nothing comes back when nothing was saved: an opening cut short leaves no game to continue.
    EXPECT_FALSE(CloseWindow());
}

// A slot names the game's day, counted through the seasons, beside the date it was saved on; without a clock that can
// be read, only the date.
TEST_F(Menus, ASlotNamesTheGamesDayBesideTheDateOfItsSave) {
    const std::string date = SaveDateText(kMonday);
    const struct {
        std::optional<std::string> clock;
        std::string label;
    } cases[] = {
        {Serialize(TimeData{9, 3, 1}), "Pip\nDay 3  ·  " + date},
        {Serialize(TimeData{20, 2, 2}), "Pip\nDay 30  ·  " + date},
        {R"({"Hour24":12.0,"Day":99,"Season":9})", "Pip\nDay 112  ·  " + date},
        {std::nullopt, "Pip\n" + date},
        {R"({"Hour24":"teatime"})", "Pip\n" + date},
    };
    for (const auto& [clock, label] : cases) {
        OpenTitle();
        WriteSave(0, "Pip", kMonday);
        if (clock) {
            auto saved = *Use<SaveSystem>().Storer().RetrieveSavedGameData(0);
            saved.SetData(kClockSaveKey, SavedGameData::kEveryScene, *clock);
            ASSERT_TRUE(WriteFileAtomically(DataPath("save_0.dat"), Serialize(saved)));
        }
        // The slot labels are made as the title opens, so it opens once more after the save has
        // been altered.
        OpenTitle();
        EXPECT_EQ(FindObject("Slot 1", Inactive::Include)->Require("Label").Require<UiText>().text, label)
            << clock.value_or("no clock");
    }
}

TEST_F(Menus, AMissingClockRecordIsLeftAloneAndAWildOneClamped) {
    EnterWorld();
    const TimeDateManager& clock = *MireloGlobal::timeDate();
    EXPECT_TRUE(clock.Day == 1 && clock.Season == 1 && clock.Hour24 > 0);
    // Each value is brought to the nearest end of its range: hour -3 to 0, day 99 to 28 and season
    // -1 to 1.
    FindComponent<SaveTimeDate>()->ApplyData(R"({"Hour24":-3.0,"Day":99,"Season":-1})");
    EXPECT_TRUE(clock.Day == 28 && clock.Season == 1 && clock.Hour24 == 0);
}

TEST_F(Menus, SavedMoneyIsASumAPlayerCouldHaveOrTheSaveIsDamaged) {
    EnterWorld();
    SaveStory& story = *FindComponent<SaveStory>();
    // The sum is put in unquoted, so the cases can give a number, a quoted word or true just as a
    // file might hold them.
    const auto withMoney = [](const std::string& money) { return R"({"variables":{"PlayerMoney":)" + money + "}}"; };
    const struct {
        const char* money;
        double loaded;
    } sums[] = {{"12.5", 12.5}, {"-7", 0}, {"-2147483648", 0}, {"0", 0}};
    // A debt loads as 0, down to the lowest 32-bit integer; a fraction is kept as it is.
    for (const auto& sum : sums) {
        story.ApplyData(withMoney(sum.money));
        EXPECT_EQ(MireloGlobal::lua()->Money(), sum.loaded) << sum.money;
    }
    // What is not a number must be refused with an error. Turning it into 0 would quietly take the
    // player's money and hide the damage.
    for (const char* notASum : {R"("nonsense")", R"("")", "true"})
        EXPECT_THROW(story.ApplyData(withMoney(notASum)), RecordError) << notASum;
}

TEST_F(Menus, PauseLeadsFromACreatorThatTheMenuOpenedIntoPlay) {
    EnterWorld();
    CharCreatorMain& creator = *MireloGlobal::charCreator();
    MireloGlobal::player()->Pause();
    creator.OpenCreator();
    // Both sides are marked by hand: the menu that it has a creator open, and the creator that it
    // came from the menu. Pause must then close both and go straight into play, without stopping
    // at the pause menu.
    Menu().creatorOpen = creator.mainMenu = true;
    RunFrames(2);
    Tap(InputAction::Pause);
    RunUntilPlaying();
    EXPECT_FALSE(creator.Owner().ActiveSelf() || Menu().creatorOpen || Menu().pauseMenu->ActiveSelf());
}

TEST_F(Menus, AQuestPulsesThePromptThatItAsksFor) {
    EnterWorld();
    const UIControlManager& prompts = *MireloGlobal::uiControl();
    MireloGlobal::lua()->StartQuest("Getting Started");
    MireloGlobal::lua()->AdvanceQuest("Getting Started", 1);
    // The first step asks for the animal menu, so its prompt pulses; moving on to the next step
    // must stop it with no frame run between.
    EXPECT_TRUE(prompts.pulsing && prompts.currentPulsing == InputAction::AnimalMenu);
    MireloGlobal::lua()->AdvanceQuest("Getting Started", 2);
    EXPECT_FALSE(prompts.pulsing);
}

TEST_F(Menus, TheDevelopersAidsReportAndRepair) {
    EnterWorld();
    Story().SetFriendship("Kiva", 15);
    Menu().TestDB();
    Menu().Pause();
    RunSeconds(0.5f);
    // The pointer only rests on the Continue button and does not press it, so that the report has
    // a known element to name first.
    Use<Input>().FeedPointer(Pointer::kMouse, kit::Box(*Menu().pauseContinue).ScreenRect().Center(), false);
    RunFrames();
    Menu().DetectUIHits();
    EXPECT_THAT(logLines, testing::IsSupersetOf(
                              {"Kiva  15", "Big Problem: unassigned", "--- UI Elements Hit ---", "Hit 0: Continue"}));
    // The debug log is read in a terminal: no markup, and no line for an edition that is not set.
    EXPECT_THAT(
        logLines,
        testing::Each(testing::Not(testing::AnyOf(testing::HasSubstr("<color"), testing::StartsWith("GDK EDition")))));

    kitty_AI& animal = *FindComponent<kitty_AI>();
    // Takes one reference away and keeps it, so that the repair can be seen to find the same
    // component again and not just any.
    const auto motor = std::exchange(animal.m_Animal, nullptr);
    SceneLoadTest::FetchItems();
    EXPECT_TRUE(animal.m_Animal == motor && animal.mAI && animal.Anim && animal.animalSounds);
}

using MenuTools = SceneTest;

TEST_F(MenuTools, BakedNavigationLinksOnlyControlsInLine) {
    SceneObject& screen = kit::Layer(NewObject(), 0);
    SceneObject& grid = kit::Grid(screen, "Grid", 2);
    // Two columns put a and b side by side and c under a. Nothing lies straight below b, and c,
    // being diagonal to it, must not be linked.
    UiButton &a = kit::Slot(grid, "a").button, &b = kit::Slot(grid, "b").button, &c = kit::Slot(grid, "c").button;
    screen.Add<BakeAutoNav>().Bake();
    EXPECT_TRUE(a.Neighbour(UiDirection::Right) == &b && a.Neighbour(UiDirection::Down) == &c);
    EXPECT_EQ(b.Neighbour(UiDirection::Down), nullptr);
}

TEST_F(MenuTools, ATextBoxGrowsSoonerInJapanese) {
    SceneObject& screen = kit::Layer(NewObject(), 0);
    auto& box = screen.Add<ResizeTextBox>();
    box.boxImage = AddRect(screen, "Box");
    box.text = kit::Text(screen, "Text", std::string(35, 'a'));
    box.size1 = Vec2(100), box.size2 = Vec2(200);
    RunFrames();
    EXPECT_EQ(box.boxImage->Size(), box.size1);
    Use<Localization>().SetLanguage("ja");
    // As long as the first text, at 35 letters, so the larger box is due to the language and not
    // to more text.
    box.text->text = std::string(35, 'b');
    RunFrames();
    EXPECT_EQ(box.boxImage->Size(), box.size2);
}

TEST_F(MenuTools, TheLoadTestAddsItsScene) {
    // The scene has nothing in it; the test asks only that the tool loads it by name and keeps
    // hold of it.
    Use<Scenes>().Define("Annex", {});
    auto& tool = NewObject().Add<SceneLoadTest>();
    tool.sceneName = "Annex";
    tool.Test();
    RunFrames();
    EXPECT_EQ(tool.scene->Name(), "Annex");
}

TEST(ScreenEffect, TheCamerasPictureGoesThroughTheMaterial) {
    // Created before the runtime and so destroyed after it: graphics objects must go while their
    // context still exists.
    const OffscreenContext context;
    Runtime runtime;
    Use<Screen>().size = {16, 16};
    SceneObject& object = Use<Scenes>().Active().Add("Camera");
    auto& camera = object.Add<Camera>();
    camera.clear = CameraClear::Color;
    // Each channel is at 0 or 1, so the colour comes back from the screen without rounding and can
    // be compared exactly.
    camera.background = {1, 0, 1};
    // This material is meant to pass the picture on unchanged, so a wrong pixel in the middle
    // points to the way through the effect, not to the effect itself.
    object.Add<ScreenMaterial>().effectMaterial = Material::Create("copy");
    Use<Graphics>().DrawPicture();
    EXPECT_EQ(Use<Graphics>().ReadScreen().Pixel(8, 8), camera.background);
}

}  // namespace
}  // namespace mirelo
