#pragma once

#include "engine/scene/component.h"
#include "game/shell/save_slots.h"

namespace mirelo {

class char_controller;
class PauseManager;

/// Saves into the two autosave slots in turn, so that the newest autosave and the one before are always kept.
class AutoSaver : public Component {
public:
    /// Does nothing within `minSeconds` of the last one.
    void AutoSave(bool immediate);

    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> saveIcon;
    Ref<char_controller> player;
    Ref<PauseManager> pauseManager;
    // In game seconds.
    float iconTime = 3;
    float autosaveSeconds = 300;
    float minSeconds = 60;
    float lastAutosave = 0;
    int lastSlot = kLastAutoSlot;

private:
    /// Closing the window in play keeps what was done since the last save, as Save and Quit would. The opening of a
    /// new game is not saved.
    void SaveBeforeClosing();
    /// Leaves, by their own ways out, what a save cannot hold: a conversation, furniture mode and cooking.
    void LeaveWhatASaveCannotHold();
    bool HoldsWhatASaveCannot() const;
    int TakeNextSlot();

    bool savedOnClosing = false;
};

}  // namespace mirelo
