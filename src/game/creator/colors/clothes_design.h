#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/creator/colors/motifs.h"
#include "game/creator/colors/record_editor.h"

namespace mirelo {

class NameTag;
class UiToggle;

/// A cell of the motif grid.
struct DesignSlot {
    Ref<UiButton> button;
    Ref<UiImage> image;
    /// Shown on the motif in use.
    Ref<SceneObject> marker;
    /// Shown on a motif that is new.
    Ref<SceneObject> newMark;
    /// -1 while it is empty or locked.
    int category = -1;
    int design = -1;
};

/// Edits the pattern of one surface, and knows which motifs the player has earned. It works in and out of the creator.
/// Whoever opens it closes it, on "UICancel".
class ClothesDesign : public RecordEditor {
public:
    // Editing. Opening drops the listeners of `OnDesignChange`: add yours afterwards.

    void OpenDesign(Renderer& newTarget, GradientPtr g, int clothingSlot);
    /// `mat` is a material of the shader "pattern", or of one that includes "include/pattern.glsl".
    void OpenDesignWallpaper(GradientPtr g, int clothingSlot, MaterialPtr mat);
    void CloseDesign();
    void CloseDesignWallPaper() { CloseDesign(); }
    void UpdateDesign();
    void UpdateMat(Material& mat) const { UpdateMat(mat, *current); }
    static void UpdateMat(Material& mat, const MireloGradient& record);
    static TexturePtr GetDesign(int category, int slot);

    void SetDesign(int cat, int slot);
    void SetScale(float value) { Set(current->d_Scale, scale, value); }
    void SetSpacing(float value) { Set(current->d_Spacing, spacing, value); }
    void SetRotation(float value) { Set(current->d_Rot, rotation, value); }
    void SetRotRand(float value) { Set(current->d_RotRand, rotrand, value); }
    void SetColRand(float value) { Set(current->d_ColRand, colrand, value); }
    void SetSpin(float value) { Set(current->d_Spin, spin, value); }
    void SetPosX(float value) { Set(current->pos.x, posX, value); }
    void SetPosY(float value) { Set(current->pos.y, posY, value); }
    void SetFlip(bool on);
    void SetOffset(bool on);
    void FastSlider(bool right);

    // The motif grid

    void OpenDesignPicker();
    void SelectCategory(int cat);
    void Tab(bool right);
    void CloseDesignPicker();

    // Unlocks. They are not saved: `CheckUnlocks` silently finds them all again, and the others announce new ones.

    void CheckUnlocks();
    /// `CheckUnlocks`, unless it has run.
    void DelayCheck();
    void CheckNPCs();
    void UnlockItem(int itemID);
    /// A `kitty_AI::Animal_Type`. `why`, when given, is the pop-up's line that tells what earned it.
    void UnlockAnimal(int animalType, std::string_view why = {});
    void UnlockAnimal(std::string_view animalName, std::string_view why = {});
    void UnlockRecipe(std::string_view recipe);
    void UnlockNPC(std::string_view chara, float friendship);
    void Unlock(int category, int slot, std::string_view why = {});
    /// A development command.
    void UnlockAll();
    /// Whether a motif has been announced since the wardrobe last asked, so that it opens where the notice's way
    /// starts. Asking forgets it.
    bool TakeNews() { return std::exchange(unopenedNews, false); }

    GradientPtr current = std::make_shared<MireloGradient>();
    std::string lockedTexture;
    Ref<UiButton> designButton;
    Ref<UiImage> designSquare;
    Dial scale, spacing, rotation, rotrand, spin, posX, posY, colrand;
    Ref<UiToggle> flipTog;
    Ref<UiToggle> offTog;
    /// The hint for the big steps, shown while a slider is selected.
    Ref<SceneObject> slider25;
    Ref<SceneObject> designPicker;
    std::vector<Ref<UiButton>> categoryButtons;
    /// Each shows while its category is open.
    std::vector<Ref<SceneObject>> categoryMarkers;
    /// Each shows while its category holds a new motif; `designNewMark` while any does.
    std::vector<Ref<SceneObject>> categoryNewMarks;
    Ref<SceneObject> designNewMark;
    std::vector<DesignSlot> pickerSlots;
    /// Optional: names the motif under the cursor.
    Ref<NameTag> motifNames;
    MotifLists categories = Motifs();
    MaterialPtr defaultMaterial = Material::Toon();
    MaterialPtr designMaterial = Material::Create("pattern");
    PickGradientEvent OnDesignChange;
    int curCat = 0;
    bool checkedunlocks = false;
    /// The game time at which its scene had loaded. What is unlocked soon after comes from the saved game, silently.
    float loadedAt = kInfinity;

private:
    int shownCategory = -1;
    bool unopenedNews = false;

    MireloGradient& Record() const override { return *current; }
    void Push() override { UpdateDesign(); }
    void ReadActions() override;
    void ReadGridActions();
    void Edit(GradientPtr g);
    void Set(float& setting, const Dial& dial, float value);
    void FillCell(DesignSlot& cell, int category, int index);
    void MarkChosenCell() const;
    void MarkNewMotifs() const;
    /// The motifs of a category that the grid has shown are no longer new.
    void SeeCategory(int cat);
    void UnlockWhere(int category, const std::function<bool(const DesignTexture&)>& earned,
                     const std::function<std::string(const DesignTexture&)>& why);
};

}  // namespace mirelo
