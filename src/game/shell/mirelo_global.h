#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class AchievementTracker;
class AnimalManager;
class ArcadeManager;
class char_controller;
class CharCreatorMain;
class ControlHUD;
class DialogueBridge;
class EnterHouse;
class FoodManager;
class GleamManager;
class GraphicsSettings;
class InventorySwitcher;
class JournalSwitcher;
class MagicPoofer;
class my_Cam;
class my_cursor;
class NewItemDisplay;
class NPCManager;
class PauseManager;
class PPComputeMultipass;
class TimeDateManager;
class UIControlManager;

/// The one place where game code finds the world's managers. With no hub (menus, loading) every accessor gives nothing
/// and every setter does nothing.
class MireloGlobal : public Component {
public:
    static constexpr int kPriority = -1000;

    static Ref<char_controller> player() { return Read(&MireloGlobal::m_Player); }
    static Ref<my_Cam> cam() { return Read(&MireloGlobal::m_Cam); }
    static Ref<GraphicsSettings> settings() { return Read(&MireloGlobal::m_Settings); }
    static Ref<TimeDateManager> timeDate() { return Read(&MireloGlobal::m_TimeDate); }
    static Ref<PauseManager> pauseMenu() { return Read(&MireloGlobal::m_PauseMenu); }
    static Ref<FoodManager> food() { return Read(&MireloGlobal::m_Food); }
    static Ref<AnimalManager> animals() { return Read(&MireloGlobal::m_Animals); }
    static Ref<NPCManager> npc() { return Read(&MireloGlobal::m_NPC); }
    static Ref<UIControlManager> uiControl() { return Read(&MireloGlobal::m_UIControl); }
    static Ref<ControlHUD> controlHUD() { return Read(&MireloGlobal::m_controlHUD); }
    static Ref<CharCreatorMain> charCreator() { return Read(&MireloGlobal::m_charCreator); }
    static Ref<InventorySwitcher> inventory() { return Read(&MireloGlobal::m_Inventory); }
    static Ref<NewItemDisplay> newItem() { return Read(&MireloGlobal::m_newItem); }
    static Ref<JournalSwitcher> journal() { return Read(&MireloGlobal::m_Journal); }
    static Ref<my_cursor> furniture() { return Read(&MireloGlobal::m_Furniture); }
    static Ref<EnterHouse> house() { return Read(&MireloGlobal::m_House); }
    static Ref<AchievementTracker> achievements() { return Read(&MireloGlobal::m_Achievements); }
    static Ref<PPComputeMultipass> postProcess() { return Read(&MireloGlobal::m_PostProcess); }
    static Ref<MagicPoofer> poofer() { return Read(&MireloGlobal::m_Poofer); }
    static Ref<GleamManager> gleamManager() { return Read(&MireloGlobal::m_GleamManager); }
    static Ref<ArcadeManager> arcadeManager() { return Read(&MireloGlobal::m_ArcadeManager); }
    static Ref<DialogueBridge> lua() { return Read(&MireloGlobal::m_lua); }

    /// The hub, made on the spot when there is none.
    static MireloGlobal& instance();

    /// The player is held by a menu, a cut-scene or an activity.
    static bool paused() { return Read(&MireloGlobal::m_Paused); }
    static void SetPaused(bool on);

    /// One screen has the interface to itself.
    static bool UIReserved() { return Read(&MireloGlobal::m_UIReserved); }
    static void SetUIReserved(bool on);
    static Ref<SceneObject> reserveUI() { return Read(&MireloGlobal::m_reserveUI); }
    static void SetReserveUI(SceneObject* holder);
    static void ReserveUI(SceneObject& newReserve);
    /// Takes effect late in the frame, so that the press which closed one screen opens no other.
    static void UnreserveUI(SceneObject& currentReserve);

    /// A conversation has started: it holds the player, unless it is over in a moment.
    void OnDialogue();
    void OnStopDialogue();
    /// A design earned by a quest or a friendship is announced as it is earned, once no talk or dark screen hides it.
    void OnQuestsChanged() { townDesignsDue = true; }

    void OnCreate() override;
    void OnLateFrame() override;

    Ref<char_controller> m_Player;
    Ref<my_Cam> m_Cam;
    Ref<GraphicsSettings> m_Settings;
    Ref<TimeDateManager> m_TimeDate;
    Ref<PauseManager> m_PauseMenu;
    Ref<FoodManager> m_Food;
    Ref<AnimalManager> m_Animals;
    Ref<NPCManager> m_NPC;
    Ref<UIControlManager> m_UIControl;
    Ref<ControlHUD> m_controlHUD;
    Ref<CharCreatorMain> m_charCreator;
    Ref<InventorySwitcher> m_Inventory;
    Ref<NewItemDisplay> m_newItem;
    Ref<JournalSwitcher> m_Journal;
    Ref<my_cursor> m_Furniture;
    Ref<EnterHouse> m_House;
    Ref<AchievementTracker> m_Achievements;
    Ref<PPComputeMultipass> m_PostProcess;
    Ref<MagicPoofer> m_Poofer;
    Ref<GleamManager> m_GleamManager;
    Ref<ArcadeManager> m_ArcadeManager;
    Ref<DialogueBridge> m_lua;

private:
    static Ref<MireloGlobal>& m_instance();
    void AnnounceTownDesigns();

    bool townDesignsDue = false;

    template <class T>
    static T Read(T MireloGlobal::*field) {
        const MireloGlobal* hub = m_instance();
        return hub ? hub->*field : T{};
    }

    bool m_Paused = false;
    bool m_UIReserved = false;
    Ref<SceneObject> m_reserveUI;
};

}  // namespace mirelo
