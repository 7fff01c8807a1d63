#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "game/items/item.h"
#include "game/player/use_object.h"

namespace mirelo {

class InventoryStore;
class PickUpItem;
class Renderer;
class StoreSlot;

/// A walk-in shop, on the object of the trigger that fills its room. Nothing of it is saved.
class StoreInterior : public Component, public PhysicsListener {
public:
    /// One press buys here, with no question. After a purchase the floor offers nothing until the use button has been
    /// left alone this long, so a press held on, or tapped again in a hurry, never buys the piece beside it (real
    /// seconds).
    static constexpr float kSettleSeconds = 0.8f;

    /// Fills the spots from the pool, at random.
    void RefreshItems();
    void BuyItem(StoreSlot& slot);
    /// For each collider in the room, each physics step.
    void Inside(Collider& other);

    void OnFirstFrame() override { RefreshItems(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    /// Empties every spot showing what the counter's stock has none left of.
    void TakeAwaySoldOut();
    /// Just bought something, and the use button not yet left alone since.
    bool Settling() const { return settling; }
    void OnTriggerStay(Collider& other) override { Inside(other); }

    Ref<Renderer> storeFront;  ///< only its shadow is drawn while the player is inside
    Ref<SceneObject> camAngle;
    std::vector<Ref<StoreSlot>> itemSpawnPoints;
    std::vector<int> itemIDs;  ///< the pool: neither on display nor sold
    /// The keeper's own stock, if she sells at a counter too: what both sell is one stock, whichever sells it.
    Ref<InventoryStore> stock;
    bool playerInStore = false;

private:
    static constexpr float kWalkingMetresPerSecond = 0.3f;  ///< slower, she was put there rather than walked in

    void Settle();
    /// Left in the keeper's stock, or not of her line.
    bool InStock(int itemID) const;
    /// Holds the view on the room as she comes in.
    void HoldRoomView();
    /// Brings the held view's turn up to speed.
    void GatherTurn() const;

    bool seenThisStep = false;
    float heldSince = 0;  // game seconds
    bool walkedIn = false;
    bool settling = false;
    float quietUntil = 0;  // real seconds
};

/// A spot of a walk-in shop that shows one item. Using it buys that.
class StoreSlot : public UseObject {
public:
    void Use(SceneObject& user) override;
    void SetItem(const Item& newItem);
    /// Hands the item over and empties the spot. False, with nothing changed, when the player has no room.
    bool Bought();
    /// Empties the spot, the item sold elsewhere.
    void Clear();

    void OnFirstFrame() override;

    bool manualItem = false;  ///< shows `manualID`, and takes no part in the pool
    int manualID = 0;
    Ref<StoreInterior> store;
    Ref<SceneObject> mannequin;  ///< optional: a human model, to wear clothes
    Ref<SceneObject> hatSeat;    ///< on the mannequin's head
    float displayHeight = 0;     ///< metres
    std::optional<Item> item;
    Ref<PickUpItem> pickup;

    /// Another item, or none, is on show.
    Event<> OnItemChanged;

    /// The tag says what one press buys; none while the shop settles after a purchase.
    void LabelForSale();

private:
    SceneObject& EquipMannequin(const Item& garment) const;
};

}  // namespace mirelo
