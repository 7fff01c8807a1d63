#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/creator/colors/mirelo_gradient.h"
#include "game/items/item.h"

namespace mirelo {

/// The name of the picture on a Dye chip that shows a pattern's motif.
inline constexpr const char* kChipMotif = "Motif";
/// The name of the picture on a Dye chip that shows a gradient; its material takes the two colours.
inline constexpr const char* kChipGradient = "Gradient";
/// What the note of a page says of a garment with a shop badge.
inline constexpr const char* kSoldAtBoutique = "Sold at the Boutique";

class CC_Clothes;
class CC_Main;
class CharCreatorMain;
class LocalizedText;
class ClothesManager;
class Renderer;
class UiButton;
class UiImage;

/// The page of one slot of the clothes screen.
class ClothesTab : public Component {
public:
    void TryColor();

    void OnEnable() override;

    ItemSubType type = ItemSubType::None;
    Ref<UiButton> tabButton;
    /// Says where the garments with a shop badge are sold; shown while the page has one that is not owned, or once a
    /// garment that is not owned was clicked, which it then tells of.
    Ref<SceneObject> soldNote;
    /// In the note, the name of the garment last clicked.
    Ref<LocalizedText> soldGarment;
    /// The note's picture, which takes the badge of the garment clicked, and its line of where it comes from.
    Ref<UiImage> noteIcon;
    Ref<LocalizedText> noteLine;
    /// The note's picture as it tells where garments are sold.
    Sprite soldIcon;
    Ref<CC_Clothes> cc_clothes;
};

/// The button of one garment.
class CC_ClothesItem : public Component {
public:
    void Equip() { Mark(true); }
    void Unequip() { Mark(false); }
    void Mark(bool worn);
    void SetOwned(bool owned);
    /// Gives the icon's own material the picture of where the piece is dyed, the first time its tab shows.
    void LoadDyeMask();

    bool equipped = false;
    Item thisItem;
    /// Takes the slot's colour, where the piece takes it when worn.
    Ref<UiImage> icon;
    /// Shown while it is worn.
    Ref<SceneObject> outline;
    /// Shown until it is owned.
    Ref<SceneObject> padlock;

private:
    bool maskLoaded = false;
};

/// The clothes screen of the tabbed creator: a page of garments for each slot, and the colouring of what is worn.
class CC_Clothes : public Component {
public:
    void SetTab(const ClothesTab& tab);
    void Equip(const Item& item);
    void UpdateUnlocked();
    void UpdateEquipped();
    /// A garment that can be bought but is not owned yet: the player may buy it rather than wear it.
    static bool ForSale(const CC_ClothesItem& button);
    /// Where a garment that is not owned comes from, as a field of the text tables: the shop, or the line of its row
    /// (`from`) for one that is not sold; empty for one owned, or one whose row says nothing.
    static std::string WhereFrom(const CC_ClothesItem& button);
    /// A garment that is not owned, clicked or focused, is named in the page's note, with where it comes from, and the
    /// note pops up again.
    void TellWhereFrom(const CC_ClothesItem& button);
    void ShowWhereFrom(const std::string& line, const CC_ClothesItem& button) const;

    /// Offers a plain colour, a gradient or a pattern for what is worn in the current slot.
    void OpenTypePicker();
    void OpenColorPicker();
    void OpenGradientPicker();
    void OpenDesignPicker();
    void SetColor(Color color);
    /// Runs when an editor closes.
    void SaveChanges();
    void ConfirmColor();
    void ExitNewGame();

    void OnEnable() override;
    void OnFirstFrame() override;

    /// Every garment can be worn, owned or not.
    bool unlockAll = false;
    Ref<CC_Main> newMain;
    Ref<CharCreatorMain> oldMain;
    Ref<ClothesManager> playerClothes;
    Ref<ClothesManager> previewClothes;
    /// Further pictures in the slot's colour.
    /// Each may hold a `kChipMotif` picture that shows a pattern's motif, and a `kChipGradient` one.
    std::vector<Ref<UiImage>> colorTargets;
    /// They open the type picker, and are off while nothing is worn in the slot.
    std::vector<Ref<UiButton>> colorButtons;
    std::vector<Ref<CC_ClothesItem>> buttons;
    ItemSubType currentType = ItemSubType::None;
    Ref<const ClothesTab> currentTab;
    GradientPtr newGradient;
    /// Keys and pads go round these three in a new game.
    Ref<UiButton> topTab;
    Ref<UiButton> bottomTab;
    Ref<UiButton> shoeTab;
    bool newGameInit = false;
    Ref<Renderer> rend;

private:
    void EnterNewGame();
    void Refresh();
    void TintIcons() const;
    static void ShowGradient(SceneObject& chip, const MireloGradient& dye);
};

}  // namespace mirelo
