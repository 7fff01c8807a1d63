/*
 * Links the face tab's buttons to CharCreatorFace, which holds the slots. Equipping goes through
 * its current slot, then marks the buttons again; a picked colour is written into its slot, passed
 * on by InitiateColors, and shown on that group's pictures.
 */
#include "game/creator/front_end/cc_head.h"

#include "engine/ui/ui_image.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/front_end/cc_face_item.h"
#include "game/creator/front_end/cc_main.h"

namespace mirelo {

void CC_Head::OnEnable() {
    oldFace->InitiateColors();
    for (int group = 0; group < kFaceSlotCount; ++group) UpdateImages(group);
    UpdateEquipped();
}

void CC_Head::Equip(int group, const std::string& targetTex) {
    // GetIndex and EquipItem are given no slot, so the current one must be set before both.
    oldFace->current = group;
    oldFace->EquipItem(oldFace->GetIndex(targetTex));
    UpdateEquipped();
}

void CC_Head::Picker(int group) {
    ccMain->oldMain->rebake = true;
    colorPicker->Open(oldFace->faceSlots.at(group).color);
    // The group is bound here and comes back as SetColor's first argument.
    colorPicker->OnValueChanged.Listen(*this, &CC_Head::SetColor, group);
}

void CC_Head::SetColor(int group, Color color) {
    ccMain->oldMain->rebake = true;
    oldFace->faceSlots.at(group).color = color;
    oldFace->InitiateColors();
    UpdateImages(group);
}

void CC_Head::UpdateImages(int group) const {
    for (UiImage* image : tinted[group]) image->color = oldFace->faceSlots.at(group).color;
}

void CC_Head::UpdateEquipped() {
    for (CC_FaceItem* button : Owner().GetAllInChildren<CC_FaceItem>(Inactive::Include))
        button->Mark(button->textureIndex == oldFace->faceSlots.at(button->faceSlot).slotCurrent);
}

}  // namespace mirelo
