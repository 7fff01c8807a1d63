/*
 * Changes the hair's colour and style through the clothes. The hair slot's gradient record is the
 * one source of the colour: a change writes into it, then Refresh stores it, tints the pictures
 * and marks the style buttons again.
 */
#include "game/creator/front_end/cc_hair.h"

#include "engine/ui/ui_image.h"
#include "game/creator/clothes/cc_clothes.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/hsv_picker.h"

namespace mirelo {
namespace {

GradientPtr HairRecord(const CharCreatorClothes& clothes) {
    return clothes.playerClothes->GetColor(ItemSubType::Hair);
}

}  // namespace

void CC_Hair::Picker_Hair() {
    // A copy of the gradient, not the pointer, because the listener writes into the record itself.
    const MireloGradient before = *HairRecord(*clothes);
    colorPicker->Open(before.color1);
    colorPicker->OnValueChanged.Listen(*this, [this, before](Color color) {
        // A cancel comes as the opening colour, and must bring back a gradient or pattern too.
        *HairRecord(*clothes) = before;
        if (color != before.color1) HairRecord(*clothes)->MakePlain(color);
        Refresh();
    });
}

void CC_Hair::SetColor(Color color) {
    HairRecord(*clothes)->MakePlain(color);
    Refresh();
}

void CC_Hair::SetHairstyle(const Item& style) {
    clothes->EquipClothes(style, HairRecord(*clothes));
    Refresh();
}

// Also runs on enable, so a style or colour changed elsewhere shows once the tab opens.
void CC_Hair::Refresh() {
    const GradientPtr record = HairRecord(*clothes);
    clothes->StoreColor(ItemSubType::Hair, record);
    for (UiImage* image : hairColorPickers) image->color = record->color1;
    for (CC_ClothesItem* button : Owner().GetAllInChildren<CC_ClothesItem>(Inactive::Include))
        button->Mark(clothes->CheckEquipped(button->thisItem));
}

}  // namespace mirelo
