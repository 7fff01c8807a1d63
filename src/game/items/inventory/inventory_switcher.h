#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/items/inventory/inventory.h"

namespace mirelo {

class FurnitureDisplay;
class Inv_Controller;
class UIControl;

/// The player's four grids, and the inventory screen with its tabs Furniture, Potions and Toys.
class InventorySwitcher : public Component {
public:
    // Owning

    /// Null for a type that is not kept.
    Inventory* GetInventoryType(ItemType type) const;
    /// One unit. False when its grid has no room, or its type no grid.
    bool addItemToInventory(const Item& item, bool popup);
    /// Always with the pop-up.
    bool addItemAmount(const Item& item, bool popup, int amount);
    /// The view of the player's first stack of that name; null when none is owned.
    SceneObject* getItemGameObjectByName(const Item& item) const;
    std::vector<int> GetAllIDs() const;
    /// A development command: one of everything.
    void GiveAll();

    // The screen, which `char_controller::ToggleInventory` opens and closes

    void OpenInventory();
    void CloseInventory();
    /// 0 Furniture, 1 Potions, 2 Toys.
    void OpenTab(int num);
    void CheckActive();
    /// Confirming would act on the open tab: use the item under the cursor, or open the set chosen in the catalogue.
    bool CanUseSelected() const;
    /// The catalogue's list of sets is in front: confirming opens a set rather than uses a piece.
    bool OnSetList() const;
    /// What confirming does, for the footer's prompt.
    const char* SubmitLabel() const;

    void OnCreate() override;
    void OnFrame() override;

    // Using an item from the screen. Each area wires itself to the event of its type.

    /// The screen stays open, unless the listener toggles it.
    Event<const Item&> OnUsePotion;
    /// The screen closes afterwards.
    Event<const Item&> OnUseToy;
    /// Turn the furniture cursor on, with a new piece of this item. The screen then closes, a unit is taken, the
    /// "Furniture Mode" controls come on and the player is paused.
    Event<const Item&> OnUseFurniture;
    /// Optional: whether the furniture cursor could open now.
    std::function<bool()> canPlaceFurniture;
    /// The id of an item given one at a time, whether or not it has a grid; patterns tied to it unlock.
    Event<int> OnItemGiven;
    /// 0 Furniture, 1 Potions, 2 Toys.
    Event<int> OnTabShown;

    Ref<Inventory> Furniture;
    Ref<Inv_Controller> furnControl;
    Ref<FurnitureDisplay> furnDisplay;
    Ref<Inventory> Potions;
    Ref<Inv_Controller> potionControl;
    Ref<Inventory> Toys;
    Ref<Inv_Controller> toyControl;
    Ref<Inventory> Clothes;
    Ref<SceneObject> tabLabels;
    Ref<SceneObject> BG;
    Ref<UIControl> submitPrompt;         ///< optional; says "Open" on the list of sets, "Place" or "Use"
    Ref<Inv_Controller> currentControl;  ///< the tab that is open, or opens next
    bool inventoryActive = false;
    bool debug = false;

private:
    int CurrentTab() const;
    void LogUnkept(const Item& item) const;
};

}  // namespace mirelo
