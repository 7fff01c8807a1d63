#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/creator/colors/mirelo_gradient.h"
#include "game/items/item.h"

namespace mirelo {

class BlendShapeSync;
class ColorPickerUI;
class Material;
class Renderer;
class SpherifyDeformer;
class UiImage;

/// One colour record for each `ItemSubType`. A copy is the same array: what is stored through one is in both.
class ColorRecords {
public:
    ColorRecords();

    GradientPtr& operator[](int slot) const { return records->at(slot); }
    GradientPtr& operator[](ItemSubType slot) const { return (*this)[static_cast<int>(slot)]; }

private:
    std::shared_ptr<std::array<GradientPtr, kItemSubTypeCount>> records;
};

/// Dresses one person: an item and a colour record for each `ItemSubType`. It works while its object is inactive.
class ClothesManager : public Component {
public:
    static constexpr int kNothing = -1;

    /// Item ids by slot. Slots with an id that is no garment's stay as they are.
    void SetClothes(const std::vector<int>& itemIDs);
    /// Wears exactly these: other slots are emptied, and what is already on takes its record afresh.
    void MatchClothes(const std::vector<int>& itemIDs);
    std::vector<int> GetClothes() const;

    /// Makes `itemGrad` itself the slot's record. An item that is already worn is taken off.
    void EquipItem(const Item& item, GradientPtr itemGrad);
    void Equip(const Item& item, int slotNum);
    /// A top or a bottom makes way for the default one.
    void UnequipItem(const Item& item);
    void UnequipItem(int slotNum, bool justUnequip);
    void WearDefault(int slotNum) { EquipById(defaultClothes.at(slotNum), slotNum); }

    /// The worn object, or null.
    SceneObject* CheckEquipped(int type) const { return slots.at(type); }
    SceneObject* CheckEquipped(ItemSubType type) const { return CheckEquipped(static_cast<int>(type)); }
    bool CheckEquipped(const Item& item) const;
    int GetItem(int type) const;
    int GetItem(ItemSubType type) const { return GetItem(static_cast<int>(type)); }
    /// The piece of the worn item that takes the slot's colour, or null.
    Renderer* DyedRenderer(ItemSubType type) const;

    GradientPtr GetColor(int subType) const { return gradients[subType]; }
    GradientPtr GetColor(ItemSubType subType) const { return gradients[subType]; }
    /// A garment's picture in the colour of its slot, which is the colour it comes in; other pictures are left be.
    void DyeIcon(UiImage& icon, const Item& item) const;
    void UpdateColor(int slotNum) const;
    void UpdateColor(ItemSubType slot) const { UpdateColor(static_cast<int>(slot)); }
    void SetColor(Renderer& render, const MireloGradient& newGrad, int clothingSlot) const;
    static void SetLayer(Material& mat, int slot);

    /// While an animal sits in its place, whichever hat is put on meanwhile.
    void HideHat(bool hidden);
    /// A cat wears only its hat.
    void StartPlayerCat() { SetPlayerCat(true); }
    void StopPlayerCat() { SetPlayerCat(false); }

    void OnFirstFrame() override;

    /// Garments are bound to the bones of the same names, from here down.
    Ref<SceneObject> rootBone;
    Ref<BlendShapeSync> blendShapeSync;
    Ref<SceneObject> head;
    Vec3 hatOffset;
    Vec3 hatEulers;
    /// Bends hats that are `Deformable` round the head.
    Ref<SpherifyDeformer> deformer;
    /// The outfit of a new game, by slot.
    std::vector<int> defaultClothes;
    Ref<ColorPickerUI> colorPicker;
    std::array<Ref<SceneObject>, kItemSubTypeCount> slots;
    /// The café's wall and floor and the cupcake topper keep their designs here too.
    ColorRecords gradients;
    bool isPreview = false;
    bool playerCat = false;
    bool hatHidden = false;
    /// A saved game has filled the records of `gradients`, those of the wall and floor among them.
    Event<> OnDesignsLoaded;

private:
    void EquipById(int id, int slotNum);
    void PutOn(const Item& item, int slotNum);
    SceneObject& PutOnHead(const Item& item) const;
    /// Sets the worn hat on the head, and on top of hair that it leaves standing.
    void SeatHat() const;
    SceneObject& PutOnBody(const Item& item);
    std::string FittingModel(const Item& item) const;
    void RefitHair();
    void TakeOff(int slotNum);
    void SetPlayerCat(bool on);

    bool dressed = false;
};

}  // namespace mirelo
