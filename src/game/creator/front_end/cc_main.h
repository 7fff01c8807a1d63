#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CharCreatorMain;
class ColorManager;
class UiButton;
class UINavHighlight;
class UiRect;

/// The creator's tabbed front end: changes tabs, turns the preview, and stands in for the game's view while enabled.
class CC_Main : public Component {
public:
    void CamControl();
    /// Whether the focus is inside a tab, or came out of it in this frame: the way back steps out to the tabs first.
    bool InsideTab() const;
    /// Whether a press of "Pause" means leaving now. On a keyboard the same key first backs out to the tabs.
    bool PauseLeaves() const;
    /// Whether the way back's key, which is also one of "Pause"'s, leaves now: on a keyboard, from the tabs.
    bool WayBackLeaves() const;
    /// Whether this frame's press leaves: the way back from the tabs, where there is nothing more to step back out of,
    /// or "Pause", also from inside a tab by a key that is not the way back too.
    bool PressedToLeave() const;
    /// Whether "Pause" has a key or button that leaves from anywhere, which is the one to show on Done.
    static bool PauseHasOwnKey();

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// While it shows, the opening reads "Pause" instead.
    Ref<SceneObject> introUI;
    Ref<CharCreatorMain> oldMain;
    Ref<ColorManager> colorManager;
    bool rotatePlayer = true;
    Ref<SceneObject> playerPreview;
    Ref<SceneObject> worldSpacePreview;
    /// Where a drag turns the preview.
    Ref<UiRect> previewRect;
    /// While one of these shows, the front end takes no input.
    std::vector<Ref<SceneObject>> overrideObjects;
    /// The tabs.
    std::vector<Ref<UiButton>> buttons;
    /// Where the way to a newly announced motif starts.
    Ref<UiButton> clothesTab;
    int active = 0;
    /// Stays set for one frame more, so that the press which closed an editor closes nothing else.
    bool overidden = false;
    bool newGame = false;
    /// Of the tab that was enabled last.
    Ref<UINavHighlight> uinav;

private:
    void ReadTabActions();
    /// After a new motif's notice, opens on the tab its way starts from.
    void OpenOnNews();

    float worldBloom = 0;
    /// How the preview stood when first shown: each opening starts facing the player again, whatever the last turn.
    std::optional<Quat> previewFacing;
};

/// Whether any of them is active in the scene.
bool AnyShown(const std::vector<Ref<SceneObject>>& objects);
/// The mouse drives the menus, so nothing need show where the focus is.
bool MouseMenu();

}  // namespace mirelo
