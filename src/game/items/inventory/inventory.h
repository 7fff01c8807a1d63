#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/runtime.h"
#include "game/items/inventory/item_view.h"

namespace mirelo {

class Material;

/// What all grids announce, for whoever cares to listen.
struct InventoryNotices : Service {
    Event<> InventoryOpen;
    Event<> AllInventoriesClosed;
    Event<const Item&> ItemEquip;
    Event<const Item&> UnEquipItem;
};

/// One grid of slots, each empty or holding an item view. Everything here works while the grid is hidden.
class Inventory : public Component {
public:
    /// Units merge into a stack up to this many.
    static constexpr int kMostInStack = 999;

    using Stacks = std::vector<std::shared_ptr<Item>>;

    // Adding. Each says whether the units were kept.

    /// Silently.
    bool addItemToInventory(int id, int value);
    /// One unit, with a pop-up when it starts a stack and an alert when there is no room.
    bool addItemToInventory(int id);
    /// With a pop-up, or an alert when there is no room.
    bool addItemAmount(int id, int amount);
    /// Merges the units into a stack that can take them all.
    bool checkIfItemAllreadyExist(int itemID, int itemValue);
    bool HasRoomFor(int id, int value = 1) const;

    // Removing

    /// One unit of the first stack of that item id.
    void RemoveAtIndex(int id);
    /// One unit of that very stack, which goes with its last.
    void RemoveOne(const Item& item);
    /// From the list only: the view stays.
    void deleteItemFromInventory(const Item& item);
    void deleteItem(const Item& item) { deleteItemFromInventory(item); }
    void deleteItemFromInventoryWithGameObject(const Item& item);
    /// Empties the slots at once; `ItemsInInventory` follows at the next rebuild.
    void deleteAllItems();

    // Asking

    /// The stacks in the slots now.
    Stacks getItemList() const;
    /// As of the last rebuild.
    std::vector<int> getItemIDs() const;
    /// The view of that very stack.
    SceneObject* getItemGameObject(const Item& item) const;
    /// The first view of a stack with exactly that name.
    SceneObject* getItemGameObjectByName(const Item& item) const;
    /// The slot of that very stack, or -1.
    int getPositionOfItem(const Item& item) const;
    /// Null for an empty slot or none.
    ItemOnObject* ViewAt(int slot) const;
    const std::vector<SceneObject*>& Slots() const { return SlotContainer->Children(); }

    // Refreshing

    void updateItemList() { ItemsInInventory = getItemList(); }
    void updateItemIndex();
    /// Shows or hides each count.
    void stackableSettings();
    /// Closes the gaps between stacks.
    void sortItems();
    /// Makes `width` x `height` slots, laid out `width` to a row. Stacks of slots that go move to free ones.
    void updateSlotAmount();

    // Opening and using

    void openInventory();
    void closeInventory();
    void checkIfAllInventoryClosed() const;
    void EquiptItem(const Item& item) const { Use<InventoryNotices>().ItemEquip.Raise(item); }
    void UnEquipItem1(const Item& item) const { Use<InventoryNotices>().UnEquipItem.Raise(item); }
    /// Uses an item by its type, without changing any count; see the events of `InventorySwitcher`.
    void ConsumeItem(const Item& item);

    // Development commands

    void ReloadItems();
    void AddAllHair();

    void OnFrame() override { updateItemIndex(); }

    int width = 5;
    int height = 5;
    bool stackable = true;              ///< counts are shown
    std::shared_ptr<Material> iconMat;  ///< for the icons of clothes
    Template itemTemplate;
    Template slotTemplate;
    Ref<SceneObject> SlotContainer;
    Stacks ItemsInInventory;

private:
    Item* StackWithRoom(int id, int value) const;
    SceneObject* FreeSlot() const;
    bool PlaceStack(int id, int value);
    void Dress(ItemOnObject& view) const;
};

/// Tells the player that something did not fit.
void AlertNoRoom();

}  // namespace mirelo
