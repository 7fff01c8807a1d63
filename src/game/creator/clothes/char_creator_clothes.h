#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/creator/colors/mirelo_gradient.h"
#include "game/items/item.h"

namespace mirelo {

class CharCreatorInventory;
class CharCreatorMain;
class ClothesManager;
class ColorPickerUI;
class UiButton;
class UiImage;
class UiText;

/// The text field of a worn slot's name.
std::string SlotField(ItemSubType slot);

/// A row of the clothes panel, or of the list of furniture sets.
class CharCreatorSlot : public Component {
public:
    FurnSet furnSet = FurnSet::Basic;
    ItemSubType slotType = ItemSubType::None;
    Ref<UiImage> slotPortrait;
    Ref<UiText> slotName;
    Ref<UiButton> slotButton;
};

/// Dresses the player and the preview together. As a panel, it lists the slots, each with a grid of what the player
/// owns, and colours what is worn there. Its object is the panel.
class CharCreatorClothes : public Component {
public:
    /// Takes the item off both if the player wears it.
    void EquipClothes(const Item& item, GradientPtr itemGrad);
    bool CheckEquipped(const Item& item) const;
    /// Makes it the slot's record, and shows it on both.
    void StoreColor(ItemSubType slot, GradientPtr record) const;

    void OpenClothes();
    void CloseClothes();
    void OpenInventory(int index);
    void CloseInventory();

    // Colouring what is worn in the grid's slot. Closing an editor keeps the edit.

    void OpenTypePicker();
    void OpenColorPicker();
    void OpenGradient();
    void OpenDesign();
    void CloseColorPicker(ItemSubType currentType);
    void CloseGradient();
    void CloseDesign();
    void SaveChanges();
    void SetColor(Color color);

    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<CharCreatorMain> ccMain;
    Ref<ClothesManager> playerClothes;
    Ref<ClothesManager> previewClothes;
    Ref<SceneObject> listContainer;
    Ref<CharCreatorInventory> clothesInventory;
    /// Carries a `CharCreatorSlot`.
    Template rowTemplate;
    std::vector<ItemSubType> slotTypes;
    std::vector<Ref<SceneObject>> slotList;
    int current = 0;
    bool inventoryOpen = false;
    Ref<ColorPickerUI> colorPicker;
    GradientPtr newGradient = std::make_shared<MireloGradient>();
    MaterialPtr currentMat;

private:
    void NewSlot(ItemSubType subType, int index);
    UiButton& Row(int index) const;
    void SelectRow() const;
    ItemSubType CurrentType() const;
};

}  // namespace mirelo
