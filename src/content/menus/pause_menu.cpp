#include "content/menus/pause_menu.h"

#include "content/characters/human.h"
#include "content/hud/hud.h"
#include "content/kit/kit.h"
#include "content/menus/options_menu.h"
#include "content/talk/talk.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/animation/full_body_ik.h"
#include "engine/ui/canvas.h"
#include "game/input_action.h"
#include "game/items/screens/new_item_display.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/presentation/rendering/vegetation_system.h"
#include "game/presentation/world/cull_zone.h"
#include "game/shell/menus/auto_saver.h"
#include "game/shell/menus/load_menu.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/options/graphics_settings.h"
#include "game/shell/records/save_player.h"
#include "game/shell/records/save_time_date.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kMenuWidth = 680;
/// The kitchen's pause window is the taller one: this low, the hint on the alert line stays clear of its ears.
constexpr float kCookingMenuDrop = 80;

void AddPausePanel(PauseManager& menu) {
    SceneObject& screen = kit::Screen(menu.Owner().AddChild("Pause Menu"), kit::Order::Pause);
    SceneObject& body = kit::Window(screen, "Paused", "cup", kMenuWidth);
    UiButton& resume = kit::Button(body, "Continue", "play");
    resume.OnClick.Wire(menu, &PauseManager::Resume);
    AddOptionsButtons(body, menu);
    UiButton& quit = kit::Button(body, "Save and Quit", "save");
    quit.OnClick.Wire(menu, &PauseManager::SaveAndQuit);
    // Up from Continue must not leave her one press from the title.
    quit.reachedGoingRound = false;
    SceneObject& footer = kit::Footer(screen);
    kit::Hint(footer, InputAction::UISubmit, "Select");
    kit::PromptButton(footer, InputAction::UICancel, "Back");
    screen.SetActive(false);
    menu.pauseMenu = screen;
    menu.pauseContinue = menu.defualtSelectedMain = resume.Owner();
}

void AddCookingPausePanel(PauseManager& menu) {
    SceneObject& screen = kit::Screen(menu.Owner().AddChild("Cooking Pause Menu"), kit::Order::Pause);
    SceneObject& window = kit::Window(screen, "Paused", "pot", kMenuWidth);
    kit::Box(window).Pin(Anchor::Center, {0, -kCookingMenuDrop});
    SceneObject& column = kit::Column(window, "Cooking Pause Buttons");
    UiButton& resume = kit::Button(column, "Continue", "play");
    resume.OnClick.Wire(menu, &PauseManager::CookingUnpause);
    AddOptionsButtons(column, menu);
    SceneObject& footer = kit::Footer(screen);
    kit::Hint(footer, InputAction::UISubmit, "Select");
    // Here B is the kitchen's own button: only the pause button resumes.
    kit::PromptButton(footer, InputAction::Pause, "Back", "back");
    screen.SetActive(false);
    menu.foodPause = screen;
    menu.foodPauseDefault = resume.Owner();
}

void AddAutoSaver(PauseManager& menu, char_controller& player) {
    // Among the notices, where it covers neither the buttons nor what else it comes with.
    SceneObject& badge = kit::Pill(menu.Owner().GetScene().Require(kNoticesName), "Autosave Icon");
    kit::Icon(badge, "save");
    kit::Label(badge, "Autosave", kit::kSmallSize);
    kit::PopIn(badge);
    badge.SetActive(false);
    // It may come as a customer pays or a talk begins: what they say moves aside rather than hide under it.
    KeepPromptsClearOf(badge.GetScene(), badge);
    auto& saver = menu.Owner().Add<AutoSaver>();
    saver.saveIcon = badge;
    saver.player = player;
    saver.pauseManager = menu;
}

void AddSavers(World& world, PauseManager& menu) {
    SceneObject& player = world.hub.m_Player->Owner();
    auto& saver = player.Add<SavePlayer>();
    saver.key = kPlayerSaveKey;
    saver.playerAnim = player.GetInChildren<SimpleAnim>();
    saver.styles = HumanStyles();
    saver.withinReach = WithinVillage;
    saver.pauseManager = menu;
    menu.loader->savePlayer = saver;
    world.hub.m_TimeDate->Owner().Add<SaveTimeDate>().key = kClockSaveKey;
}

void ConnectSettings(World& world, GraphicsSettings& settings) {
    settings.cam = world.hub.m_Cam;
    settings.autoCam = world.hub.m_Cam->autoCam;
    settings.playerIK = world.hub.m_Player->Owner().GetInChildren<FullBodyIK>();
    settings.cullZoneManager = world.scene.Require<CullZoneManager>();
    SceneObject& village = world.scene.Require("Heart Village");
    auto& vegetation = village.Add<VegetationSystem>();
    vegetation.plants = village.Require("Flowers");
    vegetation.trees = village.Require("Trees");
    settings.beachVeg = village.Add<VegetationSystem>();
    settings.beachVeg->plants = village.Require("Shore");
    settings.vegSystems = {vegetation, settings.beachVeg};
}

/// The pop-ups of new things and the change to her money lie in front of the menus; through a pause the pop-ups wait
/// unseen, and their time with the world's, to show the rest of it after. The change to her money is dropped, so that
/// the purse beside the menu reads what she has.
void HideNoticesWhilePaused(const World& world, PauseManager& menu) {
    Canvas* layer = world.hub.m_newItem ? world.hub.m_newItem->Owner().GetInParents<Canvas>() : nullptr;
    if (!layer) return;
    menu.OnPause.Wire(*layer, [layer] { layer->SetEnabled(false); });
    menu.OnPause.Wire(*world.hub.m_newItem, &NewItemDisplay::Settle);
    menu.OnResume.Wire(*layer, [layer] { layer->SetEnabled(true); });
}

}  // namespace

void AddPauseMenu(World& world) {
    PauseManager& menu = AddMenuController(world.scene);
    // Any slot will do until a game is loaded, but with none the player's record would be skipped.
    menu.saveSlot = 0;
    menu.playerModels = world.hub.m_Player->Owner();
    menu.DisableOnMain = {world.scene.Require("Context Prompts").Require<Canvas>()};
    AddPausePanel(menu);
    AddCookingPausePanel(menu);
    AddAutoSaver(menu, *world.hub.m_Player);
    AddSavers(world, menu);
    ConnectSettings(world, *menu.gfx);
    HideNoticesWhilePaused(world, menu);
    world.hub.m_PauseMenu = menu;
    world.hub.m_Settings = menu.gfx;
}

}  // namespace mirelo
