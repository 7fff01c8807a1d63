/*
 * Runs the body tab: the preview runs while the focus is below the run buttons' parent, and the
 * skin picker reports each colour to SkinColor. Choosing a pose or run goes through the base
 * class, then UpdateEquipped marks the buttons again from the values the preview holds.
 */
#include "game/creator/front_end/cc_body.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/face/texture_combine.h"
#include "game/creator/front_end/cc_face_item.h"

namespace mirelo {

void CC_Body::OnFirstFrame() {
    UpdateSliders();
    skinColorSquare->color = baker->skinColor;
    UpdateEquipped();
}

void CC_Body::OnFrame() {
    const SceneObject* focus = Use<UiSystem>().SelectedObject();
    ShowRun(focus && focus->IsWithin(*runButtonParent));
}

void CC_Body::OpenColorPicker() {
    ccMain->rebake = true;
    colorPicker->Open(skinColorSquare->color);
    colorPicker->OnValueChanged.Listen(*this, &CC_Body::SkinColor);
}

void CC_Body::SetPose(int num) {
    // Callers count from 1, so pose 3 is passed on as index 2.
    ChooseIdle(num - 1);
    UpdateEquipped();
}

void CC_Body::SetRun(int num) {
    ChooseRun(num - 1);
    UpdateEquipped();
}

void CC_Body::UpdateEquipped() {
    for (CC_FaceItem* button : Owner().GetAllInChildren<CC_FaceItem>(Inactive::Include)) {
        // A button with any slot but the idle pose is compared with the run style.
        const bool isPose = button->faceSlot == CC_FaceItem::kIdlePose;
        button->Mark(button->textureIndex == (isPose ? playerAnim->playerIdle : playerAnim->playerRun));
    }
}

}  // namespace mirelo
