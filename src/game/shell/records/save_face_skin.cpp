/*
 * Writes the skin colour with the colour and choice of each face slot, and on load fills the slots
 * again before the face is rebuilt and baked. Records come in two slot orders, told apart by a
 * flag, and both end up in the present order.
 */
#include "game/shell/records/save_face_skin.h"

#include <algorithm>

#include "game/creator/char_creator_main.h"
#include "game/creator/face/texture_combine.h"
#include "game/creator/panels/char_creator_face.h"

namespace mirelo {

void SkinData::Describe(RecordFields& field) {
    field("skinColor", skinColor);
    field("color", color);
    field("slotCurrent", slotCurrent);
    field("reorderedUpdate", reorderedUpdate);
}

std::string SaveFaceSkin::RecordData() {
    SkinData record{baker->skinColor, {}, {}, true};
    for (const FaceSlot& slot : faceCreator->faceSlots) {
        record.color.push_back(slot.color);
        record.slotCurrent.push_back(slot.slotCurrent);
    }
    return Serialize(record);
}

void SaveFaceSkin::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    SkinData record{baker->skinColor, {}, {}, false};
    DeserializeInto(*data, record);

    // The two lists are read in pairs, so the shorter one sets how many entries count.
    const int saved = static_cast<int>(std::min(record.color.size(), record.slotCurrent.size()));
    for (int index = 0; index < kFaceSlotCount; ++index) {
        // For an older record the table gives the saved entry for each present slot: if it held 5
        // at index 2, slot 2 would take entry 5.
        const int entry = record.reorderedUpdate ? index : kEarlierFaceOrder[index];
        // A slot without a saved entry keeps its present look.
        if (entry >= saved) continue;
        faceCreator->faceSlots.at(index).slotCurrent = record.slotCurrent[entry];
        faceCreator->faceSlots.at(index).color = record.color[entry];
    }
    baker->skinColor = record.skinColor;
    faceCreator->SetAll();
    baker->CombineEyes();
    baker->CombineFace();
    // Only the creator's own face has a creator to tell.
    if (faceCreator->ccMain) faceCreator->ccMain->rebake = false;
}

}  // namespace mirelo
