#pragma once

#include <vector>

#include "game/items/inventory/inv_controller.h"
#include "game/items/item.h"

namespace mirelo {

class CanvasGroup;
class FurnitureDisplayInv;
class UiButton;
class UiScrollView;

/// The catalogue's first level: a button for each furniture set that the player has a piece of.
class FurnitureDisplay : public Component {
public:
    void OpenFurn();
    /// Closes both levels.
    void CloseFurn();
    void CheckTypes();
    void OpenInventory(FurnSet set);
    /// Back from a set's grid to the list.
    void CloseInventory();
    /// Up is positive; it wraps.
    void MoveVertical(float v);
    /// Brings the current button into view.
    void SetScroll();

    void OnFrame() override;

    Ref<SceneObject> listContainer;
    /// Hides the list, and keeps input from it, while a set is open.
    Ref<CanvasGroup> raycaster;
    Ref<UiScrollView> scroll;
    Ref<FurnitureDisplayInv> furnInv;
    /// A button with a "Label", and a row "Pieces" of pictures for the first pieces of its set.
    Template slotListTemplate;
    Ref<SceneObject> emptyNote;
    std::vector<Ref<UiButton>> slotList;
    int current = 0;
    bool inventoryOpen = false;

private:
    void NewSlot(FurnSet set, const std::vector<Item>& pieces);
    void ShowList(bool shown);
    void SelectCurrent();
};

/// The catalogue's second level: a grid of the player's pieces of one set. Choosing one starts placing it.
class FurnitureDisplayInv : public UsingCursor {
public:
    void OpenInventory();
    void CloseInventory() { Owner().SetActive(false); }
    bool UseItem() override;

    void OnFrame() override;

    FurnSet currentSet = FurnSet::Basic;
};

}  // namespace mirelo
