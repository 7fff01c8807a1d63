#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class CharCreatorMain;
class ColorPickerUI;
class Renderer;
class TextureCombine;
class UiButton;
class UiImage;
struct Item;

/// The order of the face's slots, as saves store it.
enum FaceGroup {
    kIris,
    kPupil,
    kEyeShine,
    kEyebrow,
    kEyelash,
    kMouth,
    kLips,
    kBlush,
    kEyeliner,
    kAccessory1,
    kAccessory2,
    kAccessory3,
    kFaceSlotCount
};

/// For each slot, where it stood in the order of older saves.
inline constexpr std::array<int, kFaceSlotCount> kEarlierFaceOrder = {11, 7, 8, 1, 2, 10, 9, 0, 3, 4, 5, 6};

struct FaceSlot {
    static constexpr int kNoLayer = -1;

    /// Picks the baker's layer, and is the field of the row's label.
    std::string name;
    /// The names of baked images, each read when it is first worn.
    std::vector<std::string> textures;
    Color color = kWhite;
    int slotCurrent = kNoLayer;
    /// Moves the pictures in the panel's grid.
    Vec2 imageOffset;
};

/// The close-up of a face layer that its buttons show, to be tinted with its colour.
inline std::string ButtonPictureOf(const std::string& layer) {
    return layer + "_button";
}

/// A cell of the face panel's grid.
class CharCreatorFaceItem : public Component {
public:
    int index = 0;
    Ref<UiImage> texture;
    Ref<UiButton> button;
};

/// Holds the player's face as slots and keeps the baker in step with them. As a panel, it lists the slots, each with a
/// grid of its choices and the palette. Its object is the panel.
class CharCreatorFace : public Component {
public:
    /// Builds the rows and applies every slot, the first time only.
    void Initialize();
    /// In the current slot; its present choice when it has no such texture.
    int GetIndex(const std::string& targetTex) const;
    /// Chooses a texture of the current slot, or takes it off when it is the chosen one. -1 applies the slot afresh.
    void EquipItem(int texIndex);
    void InitiateColors() const;
    /// Applies every slot's texture and colour.
    void SetAll();
    /// Puts slots that are in the earlier order into the present one.
    void Reorder();
    bool CheckEquipped(const Item&) const { return false; }

    // The panel

    void OpenFace();
    void CloseFace();
    void OpenInventory(int index);
    void CloseInventory();
    void ClearItems();
    void OpenColorPicker();
    /// Shows a colour from the palette without storing it.
    void SetColor(Color color);
    /// -1 is the cursor's own cell.
    void Highlight(int slot);
    void Move(float h, float v);
    void MoveVertical(float v);
    void WrapX(int num);
    void WrapY(int num);

    void OnFirstFrame() override { Initialize(); }
    void OnFrame() override;

    Ref<CharCreatorMain> ccMain;
    Ref<SceneObject> equipIndicator;
    Ref<ColorPickerUI> colorPicker;
    /// Has a button and a `LocalizedText` in it.
    Template rowTemplate;
    /// Carries a `CharCreatorFaceItem`.
    Template itemTemplate;
    Ref<SceneObject> listContainer;
    /// The cells go under its first child.
    Ref<SceneObject> faceInventory;
    Ref<TextureCombine> baker;
    /// Optional: eyes of their own, which take the second eye colour unless they wear `defaultEye`.
    Ref<Renderer> playerEyes;
    MaterialPtr defaultEye;
    std::vector<FaceSlot> faceSlots;
    std::vector<Ref<SceneObject>> slotList;
    std::vector<Ref<SceneObject>> itemList;
    int m_CurSlot = 0;
    int current = 0;
    bool inventoryOpen = false;
    bool colorPickerOpen = false;
    Color newColor;

private:
    void ApplyLayer(const FaceSlot& slot) const;
    /// The slot whose colour the palette edits: the two eye rows edit each other's.
    FaceSlot& EditedSlot();
    void NewSlot(int index);
    void NewItem(const FaceSlot& slot, int index);
    void SelectRow() const;
    void MarkEquipped() const;
    void ReadPalette();
    void ReadGrid();

    Ref<SceneObject> tempSlot;
};

}  // namespace mirelo
