/*
 * Runs the wardrobe screen: which garments can be picked, which are worn, where the others come
 * from, and how the worn ones are dyed. A tab makes itself current as it is enabled, and SetTab
 * then refreshes the cards, the note and the colour chips for its type. Dyeing starts in
 * OpenTypePicker, which sets the renderer and the gradient that all three editors work on.
 * Whichever editor closes leads to SaveChanges, which stores the gradient.
 */
#include "game/creator/clothes/cc_clothes.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/dye.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/colors/motifs.h"
#include "game/creator/front_end/cc_main.h"
#include "game/creator/front_end/color_manager.h"
#include "game/creator/front_end/ui_nav_highlight.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kNotOwnedAlpha = 0.4f;

}  // namespace

void ClothesTab::OnEnable() {
    cc_clothes = Owner().GetInParents<CC_Clothes>();
    cc_clothes->SetTab(*this);
}

void ClothesTab::TryColor() {
    cc_clothes->OpenTypePicker();
}

void CC_ClothesItem::Mark(bool worn) {
    equipped = worn;
    outline->SetActive(worn);
}

// The button's interactable flag also serves as the record of ownership: ForSale and WhereFrom
// read it back, so it must be set before either is asked.
void CC_ClothesItem::SetOwned(bool owned) {
    Owner().Require<UiButton>().interactable = owned;
    padlock->SetActive(!owned);
    icon->CrossFadeAlpha(owned ? 1 : kNotOwnedAlpha, 0);
}

// Loaded as a tab first shows rather than with the world, which may never open the wardrobe.
void CC_ClothesItem::LoadDyeMask() {
    // The flag is set on the first call even if the icon has no material, so there is a single
    // attempt for each card.
    if (std::exchange(maskLoaded, true) || !icon->material) return;
    icon->material = MaskedIconMaterial(thisItem.itemID);
}

void CC_Clothes::OnEnable() {
    newMain->newGame ? EnterNewGame() : ExitNewGame();
    Refresh();
}

// The player may be dressed, and the opening begun, later in the frame in which the screen is first enabled.
void CC_Clothes::OnFirstFrame() {
    OnEnable();
}

void CC_Clothes::EnterNewGame() {
    // The guard lets this run again on each enabling without linking twice, and ExitNewGame undoes
    // the links only if they were made.
    if (!topTab || std::exchange(newGameInit, true)) return;
    const std::array<UiButton*, 3> cycle{topTab, bottomTab, shoeTab};
    for (int index = 0; index < 3; ++index) {
        // Links the three tabs in a ring: up from the first goes to index 2, and down from the
        // last goes to index 0.
        cycle[index]->Link(UiDirection::Up, cycle[WrapIndex(index - 1, 3)]);
        cycle[index]->Link(UiDirection::Down, cycle[WrapIndex(index + 1, 3)]);
    }
    Owner().GetInChildren<UINavHighlight>(Inactive::Include)->startSelected = topTab;
}

void CC_Clothes::ExitNewGame() {
    if (!std::exchange(newGameInit, false)) return;
    for (UiButton* tab : {topTab, bottomTab, shoeTab})
        tab->Link(UiDirection::Up, nullptr), tab->Link(UiDirection::Down, nullptr);
}

// Puts the note back to its general wording and hides the garment's name. This has to come before
// Refresh, where a name still showing would keep the note up even if the tab has nothing for sale.
void CC_Clothes::SetTab(const ClothesTab& tab) {
    currentType = tab.type;
    currentTab = &tab;
    if (tab.soldGarment) tab.soldGarment->Owner().SetActive(false);
    if (tab.noteLine) {
        tab.noteLine->Owner().SetActive(true);
        tab.noteLine->SetField(kSoldAtBoutique);
    }
    if (tab.noteIcon) {
        tab.noteIcon->Owner().SetActive(true);
        tab.noteIcon->sprite = tab.soldIcon;
    }
    Refresh();
}

/// Where a garment not owned comes from, with the badge on its card; nothing for one she owns.
void CC_Clothes::ShowWhereFrom(const std::string& line, const CC_ClothesItem& button) const {
    if (LocalizedText* where = currentTab->noteLine) {
        where->Owner().SetActive(!line.empty());
        if (!line.empty()) where->SetField(line);
    }
    if (UiImage* icon = currentTab->noteIcon) {
        icon->Owner().SetActive(!line.empty());
        // The badge is taken from the card's own padlock picture, so the note and the card show
        // the same one.
        if (button.padlock) icon->sprite = button.padlock->Require<UiImage>().sprite;
    }
}

void CC_Clothes::Refresh() {
    UpdateUnlocked();
    UpdateEquipped();
    TintIcons();
}

void CC_Clothes::UpdateUnlocked() {
    const InventorySwitcher* inventory = MireloGlobal::inventory();
    // Without an inventory nothing counts as owned, and unlockAll alone can open the cards.
    const std::vector<int> owned = inventory ? inventory->GetAllIDs() : std::vector<int>();
    for (CC_ClothesItem* button : buttons)
        button->SetOwned(unlockAll || std::ranges::count(owned, button->thisItem.itemID) > 0);
    if (!currentTab || !currentTab->soldNote) return;
    // A note that already names a garment stays up through a refresh. Otherwise it shows only if
    // the current type has something for sale, which is why the ownership flags are set first.
    const bool telling = currentTab->soldGarment && currentTab->soldGarment->Owner().ActiveSelf();
    currentTab->soldNote->SetActive(telling || std::ranges::any_of(buttons, [this](const CC_ClothesItem* button) {
                                        return button->thisItem.itemSubType == currentType && ForSale(*button);
                                    }));
}

bool CC_Clothes::ForSale(const CC_ClothesItem& button) {
    return button.thisItem.price > 0 && !button.Owner().Require<UiButton>().interactable;
}

// Gives an empty line for an owned garment, the boutique for one with a price, and otherwise the
// text in the item's own row, which may be empty too.
std::string CC_Clothes::WhereFrom(const CC_ClothesItem& button) {
    if (button.Owner().Require<UiButton>().interactable) return {};
    return ForSale(button) ? kSoldAtBoutique : button.thisItem.row["from"].Text("");
}

// Once the note names a garment it names each one focused: one she owns by its name alone, so that the note never
// still tells of the last one not owned.
void CC_Clothes::TellWhereFrom(const CC_ClothesItem& button) {
    const std::string line = WhereFrom(button);
    if (!currentTab || !currentTab->soldNote) return;
    const bool named = currentTab->soldGarment && currentTab->soldGarment->Owner().ActiveSelf();
    // An owned garment focused before any has been named leaves the general note as it is.
    if (line.empty() && !named) return;
    if (LocalizedText* name = currentTab->soldGarment) {
        name->SetField(button.thisItem.itemName + " Name");
        name->Owner().SetActive(true);
    }
    ShowWhereFrom(line, button);
    currentTab->soldNote->SetActive(true);
    if (auto* pop = currentTab->soldNote->Get<UiPopIn>()) {
        // Switching it off first makes the second call a real change even when the component was
        // already enabled.
        pop->SetEnabled(false);
        pop->SetEnabled(true);
    }
}

void CC_Clothes::UpdateEquipped() {
    // Each card is compared with what is worn in its own slot, so cards of every type are marked
    // right whichever tab is open.
    for (CC_ClothesItem* button : buttons)
        button->Mark(playerClothes->GetItem(button->thisItem.itemSubType) == button->thisItem.itemID);
    // Dyeing is offered only where the garment worn in the current slot has a renderer that takes
    // dye.
    for (UiButton* button : colorButtons) button->interactable = playerClothes->DyedRenderer(currentType) != nullptr;
}

void CC_Clothes::TintIcons() const {
    const MireloGradient& dye = *playerClothes->GetColor(currentType);
    for (CC_ClothesItem* button : buttons) {
        // Masks load for the current type alone, while the tint below goes to all the cards. The
        // others are tinted afresh when their own tab opens.
        if (button->thisItem.itemSubType == currentType) button->LoadDyeMask();
        button->icon->color = dye.color1;
    }
    // A pattern shows on the chip as its motif over its background, and a gradient as both its colours, so the player
    // sees what she is wearing.
    const bool pattern = dye.isDesign && !dye.IsGradient;
    for (UiImage* image : colorTargets) {
        image->color = pattern ? dye.color2 : dye.color1;
        if (SceneObject* gradient = image->Owner().Find(kChipGradient)) ShowGradient(*gradient, dye);
        SceneObject* motif = image->Owner().Find(kChipMotif);
        if (!motif) continue;
        motif->SetActive(pattern);
        if (!pattern) continue;
        auto& picture = motif->Require<UiImage>();
        picture.sprite = MotifAt(dye.d_Category, dye.d_Slot).texture();
        picture.color = dye.color1;
    }
}

void CC_Clothes::ShowGradient(SceneObject& chip, const MireloGradient& dye) {
    chip.SetActive(dye.IsGradient);
    if (!dye.IsGradient) return;
    Material& material = *chip.Require<UiImage>().material;
    material.SetColor("_Color1", dye.color1);
    material.SetColor("_Color2", dye.color2);
    // The shader value is 0 for a gradient along Y and 1 for any other direction.
    material.SetFloat("_Across", dye.direction == kGradientAlongY ? 0 : 1);
}

void CC_Clothes::Equip(const Item& item) {
    if (newMain->overidden) return;
    // The garment goes on in the colour that the preview holds for its slot. The marks are read
    // from the player's clothes, so they are updated afterwards.
    oldMain->clothes->EquipClothes(item, previewClothes->GetColor(item.itemSubType));
    UpdateEquipped();
}

// Colouring

void CC_Clothes::OpenTypePicker() {
    // Both must hold: the player wears something in this slot, and the preview has a dyeable
    // renderer for it. Otherwise no editor is offered, so the editors can use rend unchecked.
    rend = playerClothes->CheckEquipped(currentType) ? previewClothes->DyedRenderer(currentType) : nullptr;
    if (!rend) return;
    newGradient = playerClothes->GetColor(currentType);
    ColorPickerUI& editors = *oldMain->colorPicker;
    editors.OfferTypes(*newGradient);
    editors.typeColor->OnClick.Listen(*this, &CC_Clothes::OpenColorPicker);
    editors.typeGradient->OnClick.Listen(*this, &CC_Clothes::OpenGradientPicker);
    editors.typeDesign->OnClick.Listen(*this, &CC_Clothes::OpenDesignPicker);
}

void CC_Clothes::OpenColorPicker() {
    ColorManager& host = *newMain->colorManager;
    HsvPicker& picker = *host.colorPicker;
    picker.OnClose.Listen(*this, &CC_Clothes::SaveChanges);
    host.OpenColorPicker();
    // Listeners are cleared before Open and SetColor is added after it, so a change reported while
    // the picker is being set up does not reach this screen. The first colour is then applied by
    // hand, which makes a gradient or pattern plain as soon as the picker opens, before any colour
    // is chosen.
    picker.OnValueChanged.RemoveAllListeners();
    picker.Open(newGradient->color1);
    picker.OnValueChanged.Listen(*this, &CC_Clothes::SetColor);
    SetColor(newGradient->color1);
}

void CC_Clothes::SetColor(Color color) {
    newGradient->MakePlain(color);
    previewClothes->SetColor(*rend, *newGradient, static_cast<int>(currentType));
    TintIcons();
}

// Unlike the plain picker, this editor is handed the renderer and the gradient to work on, and
// just reports changes so that the icons can follow. OpenDesignPicker works the same way.
void CC_Clothes::OpenGradientPicker() {
    GradientUI& editor = *oldMain->colorPicker->gradient;
    oldMain->colorPicker->typePicker->SetActive(false);
    editor.OnClose.Listen(*this, &CC_Clothes::SaveChanges);
    editor.OpenGradient(*rend, newGradient, static_cast<int>(currentType));
    editor.OnGradientChange.Listen(*this, &CC_Clothes::TintIcons);
}

void CC_Clothes::OpenDesignPicker() {
    ClothesDesign& editor = *oldMain->colorPicker->design;
    oldMain->colorPicker->typePicker->SetActive(false);
    editor.OnClose.Listen(*this, &CC_Clothes::SaveChanges);
    editor.OpenDesign(*rend, newGradient, static_cast<int>(currentType));
    editor.OnDesignChange.Listen(*this, &CC_Clothes::TintIcons);
}

void CC_Clothes::SaveChanges() {
    // Any of the three editors may be the one that closed, so all are let go. A listener left
    // behind would store the colour again when that editor next closed.
    oldMain->colorPicker->gradient->OnClose.Remove(*this);
    oldMain->colorPicker->design->OnClose.Remove(*this);
    newMain->colorManager->colorPicker->OnClose.Remove(*this);
    // An editor is also hidden when its scene goes.
    if (ActiveAndEnabled()) ConfirmColor();
}

void CC_Clothes::ConfirmColor() {
    // The slot is read now, but the gradient was taken when the type picker opened, so the current
    // tab must not change while an editor is open.
    oldMain->clothes->StoreColor(currentType, newGradient);
}

}  // namespace mirelo
