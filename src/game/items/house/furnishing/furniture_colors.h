#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/house/furnishing/color_groups.h"

namespace mirelo {

class ColorPickerUI;
class PickUpItem;
class UiButton;
class UiRect;

/// The colours of one kind of furniture.
struct FurnitureColor {
    std::string name;
    int itemID = -1;
    std::vector<ColorGroup> colorGroups;
    /// What each group dyes, such as "Seat" or "Legs", in the groups' order; a kind may name none.
    std::vector<std::string> parts;
};

/// The table of every kind's colours, and the editor that changes them on the piece that the cursor beside it holds.
class FurnitureColors : public Component {
public:
    // The table

    /// Lists every furniture item whose model is coloured from the palette.
    void BuildTable();
    /// A tool: builds the table and logs it.
    void GetAllFurniture();
    /// Gives a new piece the colours that the player chose for its kind.
    void LoadFurniture(const PickUpItem& piece);
    /// Any model of the kind, such as a picture of it in a screen, as its placed pieces look.
    void DyeAsChosen(MeshRenderer& renderer, int itemID);
    void UpdateAllInstances(int itemID, const std::vector<Vec2>& uvs) const;
    FurnitureColor* Find(int itemID);

    // The editor

    void SelectObject(SceneObject& piece);
    void SelectItem(int id);
    void OpenColorPicker(int slot);
    /// Of the group that is being edited.
    void SetColor(Color color, Vec2 texel);
    void CloseColorPicker();
    void ResetColors();
    void CloseFurniture();
    bool Shown() const { return SlotPanel->ActiveInHierarchy(); }
    bool PickerShown() const;

    void OnFrame() override;

    Palette palette;
    std::vector<FurnitureColor> furniture;
    /// The saved colours are in the table.
    bool loaded = false;
    Ref<SceneObject> furnitureParent;  ///< above every placed piece
    Ref<ColorPickerUI> colorPicker;
    Ref<SceneObject> SlotPanel;
    Ref<SceneObject> SlotContainer;
    Ref<SceneObject> prompts;  ///< hidden under the picker's own
    Template slotTemplate;     ///< a button with a child "Swatch"
    Ref<UiRect> framedBeside;  ///< the panel that the piece is shown to the left of
    /// Worked out afresh each frame from the piece, so that all of it shows beside the panel.
    Vec3 camOffset;
    int ColorSlot = 0;

private:
    UiButton& NewSlot(int slotnum, Color color);
    void ShowSwatch(int slot) const;
    /// Puts the camera where it shows the whole piece in the free part of the picture.
    void FramePiece();

    FurnitureColor* current = nullptr;
    Ref<MeshRenderer> currentMesh;
    std::vector<Ref<UiButton>> colorSlots;
    Vec3 camDefault;
    bool firstFrame = false;
};

}  // namespace mirelo
