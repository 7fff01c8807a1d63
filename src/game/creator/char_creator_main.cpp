/*
 * Opens and closes the character creator, switches between its four panels and moves the preview
 * model. Opening slows game time to the menu's scale and blanks the main camera; closing undoes
 * both, bakes the face if it has changed and unpauses the player. While open, OnFrame turns and
 * zooms the preview and steps through the panels, unless disableControls leaves both to another
 * front end.
 */
#include "game/creator/char_creator_main.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/face/texture_combine.h"
#include "game/creator/panels/char_creator_body.h"
#include "game/creator/panels/char_creator_face.h"
#include "game/creator/panels/char_creator_hair.h"
#include "game/input_action.h"
#include "game/items/inventory/slot_cursor.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

constexpr float kScrollPerFrame = -0.01f;
constexpr float kPointerZoomGain = 2;
constexpr int kPanelCount = 4;

}  // namespace

void CharCreatorMain::OnCreate() {
    player = MireloGlobal::player();
    defaultPos = preview->LocalPosition();
    defaultEuler = EulerAngles(preview->LocalRotation());
}

void CharCreatorMain::OnFirstFrame() {
    hair->Owner().SetActive(true);
    if (!disableControls) OpenBody();
    face->Initialize();
}

void CharCreatorMain::MatchPreview() {
    clothes->previewClothes->gradients = clothes->playerClothes->gradients;
    clothes->previewClothes->MatchClothes(clothes->playerClothes->GetClothes());
}

void CharCreatorMain::OpenCreator() {
    Time::SetScale(screen_time::kMenu);
    // The mask is kept only while it is not zero. Opening twice would otherwise store the blank
    // mask, and closing would then leave the camera drawing nothing.
    if (mainCam->cullingMask != 0) cullMask = mainCam->cullingMask;
    mainCam->cullingMask = 0;
    MatchPreview();
    Owner().SetActive(true);
    // Asked after the object is activated, because ShownPanel counts a panel as shown only if its
    // parents are active too.
    if (const int shown = ShownPanel(); !disableControls && shown >= 0) OpenPanel(shown);
}

void CharCreatorMain::CloseCreator() {
    if (mainMenu) return;
    mainCam->cullingMask = cullMask;
    Time::SetScale(1);
    if (face->inventoryOpen) face->CloseInventory();
    colorPicker->typePicker->SetActive(false);
    // Reading and clearing the flag together bakes once for any number of changes, and not at all
    // when the face was left alone.
    if (std::exchange(rebake, false)) {
        baker->CombineFace();
        baker->CombineEyes();
    }
    Owner().SetActive(false);
    player->UnPause();
}

// The panels

void CharCreatorMain::OpenBody() {
    ResetClose();
    body->OpenBody();
}

void CharCreatorMain::OpenFace() {
    ResetClose();
    face->OpenFace();
}

void CharCreatorMain::OpenHair() {
    ResetClose();
    hair->OpenHair();
}

void CharCreatorMain::OpenClothes() {
    ResetClose();
    clothes->OpenClothes();
}

void CharCreatorMain::ResetClose() {
    body->CloseBody();
    face->CloseFace();
    hair->CloseHair();
    clothes->CloseClothes();
}

int CharCreatorMain::ShownPanel() const {
    // The order must match kOpen in OpenPanel, since the index found here is stepped and used
    // there.
    const Component* panels[kPanelCount] = {body, face, hair, clothes};
    for (int index = 0; index < kPanelCount; ++index)
        if (panels[index]->Owner().ActiveInHierarchy()) return index;
    return -1;
}

// Steps past either end wrap around: 4 opens the body and -1 the clothes.
void CharCreatorMain::OpenPanel(int index) {
    constexpr void (CharCreatorMain::*kOpen[kPanelCount])() = {&CharCreatorMain::OpenBody, &CharCreatorMain::OpenFace,
                                                               &CharCreatorMain::OpenHair,
                                                               &CharCreatorMain::OpenClothes};
    (this->*kOpen[WrapIndex(index, kPanelCount)])();
}

bool CharCreatorMain::EditorShown() const {
    return colorPicker->AnyEditorShown() || colorPicker->typePicker->ActiveInHierarchy();
}

void CharCreatorMain::OnFrame() {
    if (disableControls) return;
    CamControl();
    // The camera has already moved by this point, so an open editor or frozen controls stop just
    // the switching of panels.
    if (freezeControls || EditorShown()) return;
    const int step = TabStep();
    if (const int shown = ShownPanel(); step != 0 && shown >= 0) OpenPanel(shown + step);
}

void CharCreatorMain::CamControl() {
    const Input& input = Use<Input>();
    if (rotatePlayer) TurnPreview(*preview, input.Axis(InputAction::CameraHorizontal));
    const float gain = input.LastDevice() == Device::Pad ? 1 : kPointerZoomGain;
    vScroll = Clamp01(vScroll + input.Axis(InputAction::CameraVertical) * kScrollPerFrame);
    zoom = Clamp01(zoom + input.Axis(InputAction::Zoom) * gain * zoomSpeed);
    // The height set by vScroll counts in proportion to zoom: at zoom 0 the preview stands at its
    // default height and at maxZoom. With the default limits, a default height of 0, and zoom and
    // vScroll both at 0.5, it stands at height 0.25 and depth 2.5.
    const Vec3 close(0, Lerp(minVertical, maxVertical, vScroll), minZoom);
    preview->SetLocalPosition(Lerp(Vec3(0, defaultPos.y, maxZoom), close, zoom));
}

void TurnPreview(SceneObject& preview, float axis) {
    constexpr float kDegreesPerFrame = -3;
    if (axis != 0) preview.Rotate(AngleAxis(axis * kDegreesPerFrame, kUp));
}

}  // namespace mirelo
