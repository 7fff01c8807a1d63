/*
 * Swaps the game's view for the creator's preview while enabled, and each late frame turns the
 * preview, looks for a press to leave and steps through the tabs. OnEnable and OnDisable work as a
 * pair, with the bloom's strength kept between them. An override object holds back leaving and tab
 * steps while it shows. Whether a press leaves depends on the UINavHighlight that last put itself
 * in `uinav`, which tells if the focus is in a page.
 */
#include "game/creator/front_end/cc_main.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/bloom_effect.h"
#include "engine/scene/switches.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/front_end/color_manager.h"
#include "game/creator/front_end/ui_nav_highlight.h"
#include "game/input_action.h"
#include "game/items/inventory/slot_cursor.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

/// A drag across the whole preview turns it this far along the camera axis.
constexpr float kAxisPerPreviewWidth = 150;

}  // namespace

bool AnyShown(const std::vector<Ref<SceneObject>>& objects) {
    return std::ranges::any_of(objects, Shown);
}

bool MouseMenu() {
    const ControlHUD* hud = MireloGlobal::controlHUD();
    return hud && hud->mouseMenu;
}

void CC_Main::OnEnable() {
    my_Cam& cam = *MireloGlobal::cam();
    cam.WorldUI(true);
    my_Cam::UpdateCursor(false);
    MireloGlobal::controlHUD()->UICam->SetActive(true);
    MireloGlobal::controlHUD()->ToggleVisible(false);
    worldSpacePreview->SetActive(true);
    if (playerPreview) {
        if (!previewFacing) previewFacing = playerPreview->LocalRotation();
        playerPreview->SetLocalRotation(*previewFacing);
    }
    if (auto* bloom = cam.Owner().Get<BloomEffect>()) worldBloom = std::exchange(bloom->intensity, 0);
    OpenOnNews();
}

void CC_Main::OpenOnNews() {
    ClothesDesign* motifs = colorManager ? colorManager->design.Get() : nullptr;
    if (motifs && clothesTab && motifs->TakeNews()) clothesTab->OnClick.Raise();
}

void CC_Main::OnDisable() {
    // Each object is checked on its own, so whatever is still there is put back even when another
    // is gone.
    if (ControlHUD* hud = MireloGlobal::controlHUD(); hud && hud->cgroup) hud->ToggleVisible(true);
    if (worldSpacePreview) worldSpacePreview->SetActive(false);
    my_Cam* cam = MireloGlobal::cam();
    if (!cam) return;
    cam->WorldUI(false);
    if (auto* bloom = cam->Owner().Get<BloomEffect>()) bloom->intensity = worldBloom;
}

void CC_Main::OnLateFrame() {
    // The picker has the stick, but a drag on the preview is still the preview's.
    if (!colorManager->colorPicker->Shown() || MouseMenu() || Use<Input>().LastDevice() != Device::Pad) CamControl();
    if (AnyShown(overrideObjects)) {
        overidden = true;
        return;
    }
    const bool inOpening = introUI && introUI->ActiveInHierarchy();
    // This must come before the flag is cleared below, for it still tells of the frame before. Tab
    // steps are read again in this same frame, though leaving is not.
    if (!overidden && !inOpening && PressedToLeave()) oldMain->CloseCreator();
    overidden = false;
    ReadTabActions();
}

bool CC_Main::InsideTab() const {
    // With the mouse driving the menus, or no tab highlight active, nothing counts as inside a
    // tab, so the way back leaves at once.
    if (!uinav || !uinav->Owner().ActiveInHierarchy() || MouseMenu()) return false;
    return !uinav->onTabs || uinav->tabFrame;
}

bool CC_Main::PauseLeaves() const {
    return !MireloGlobal::controlHUD()->keyboard || !InsideTab();
}

bool CC_Main::WayBackLeaves() const {
    const Input& input = Use<Input>();
    const Device device = input.LastDevice();
    // Fewer bindings of its own than in all means that the way back shares one with "Pause": with
    // two bindings of which one is its own, 1 < 2.
    const bool shared = input.OwnBindingsOf(InputAction::UICancel, InputAction::Pause, device).size() <
                        input.BindingsOf(InputAction::UICancel, device).size();
    return MireloGlobal::controlHUD()->keyboard && shared && PauseLeaves();
}

bool CC_Main::PressedToLeave() const {
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UICancel) && !InsideTab()) return true;
    // Where "Pause" would only step back, it still leaves if the way back was not pressed with it,
    // which tells a separate key from the shared one.
    return input.Pressed(InputAction::Pause) && (PauseLeaves() || !input.Pressed(InputAction::UICancel));
}

bool CC_Main::PauseHasOwnKey() {
    const Input& input = Use<Input>();
    return !input.OwnBindingsOf(InputAction::Pause, InputAction::UICancel, input.LastDevice()).empty();
}

void CC_Main::ReadTabActions() {
    const int step = TabStep();
    if (step == 0) return;
    active = WrapIndex(active + step, static_cast<int>(buttons.size()));
    // Raising the click lets a step run the same listeners as a press on the tab.
    buttons[active]->OnClick.Raise();
}

void CC_Main::CamControl() {
    if (!rotatePlayer) return;
    const Input& input = Use<Input>();
    if (input.LastDevice() == Device::Pad)
        return TurnPreview(*playerPreview, input.Axis(InputAction::CameraHorizontal));
    const Rect area = previewRect->ScreenRect();
    // The frame of the press itself is left out, so only movement after it turns the preview. A
    // drag over a quarter of the width turns by 0.25 * 150 = 37.5.
    for (const Pointer& pointer : input.Pointers()) {
        if (pointer.held && !pointer.pressed && area.Contains(pointer.position))
            TurnPreview(*playerPreview, pointer.delta.x / area.size.x * kAxisPerPreviewWidth);
    }
}

}  // namespace mirelo
