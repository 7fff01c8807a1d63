#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class GraphicsSettings;
class PauseManager;
class Scene;

/// Carries the player's choice from the title through the loading scene, and starts that game once the world is in.
class SaveManager : public Component {
public:
    /// The one among the objects that survive scene changes.
    static SaveManager& Find();

    void Load(int slot, const GraphicsSettings& settings);
    void NewGame(int slot, const GraphicsSettings& settings);

    void OnCreate() override;

    Ref<PauseManager> menu;
    bool LoadedSave = false;
    bool newGame = false;
    int currentSlot = 0;
    std::string language;
    /// The options were opened on the title, so the ones carried here win over a saved game's.
    bool settingsChanged = false;
    bool setSwapInMainMenu = false;
    bool swapValue = false;
    bool invertCam = true;
    bool autoCam = false;
    bool controlVibration = true;
    bool swapButtons = false;

private:
    void Depart(int slot, const GraphicsSettings& settings, bool loadSave);
    void Arrive(Scene& scene);
    void FinishLoad(bool loaded);
};

}  // namespace mirelo
