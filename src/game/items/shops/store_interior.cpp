#include "game/items/shops/store_interior.h"

#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/scene/time.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/item.h"
#include "game/items/item_database.h"
#include "game/items/pick_up_item.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/purchase.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/swing_behind.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

// What the keeper's stock has sold out of, at her counter or here, leaves the pool for good.
void StoreInterior::RefreshItems() {
    for (StoreSlot* slot : itemSpawnPoints) {
        std::optional<Item> item;
        while (!item && !itemIDs.empty()) {
            const auto drawn = itemIDs.begin() + Rng().Index(itemIDs.size());
            if (InStock(*drawn)) item = ItemDatabase().getItemByID(*drawn);
            itemIDs.erase(drawn);
        }
        if (!item) break;
        slot->SetItem(*item);
    }
    TakeAwaySoldOut();
}

bool StoreInterior::InStock(int itemID) const {
    return !stock || !stock->Carries(itemID) || stock->Left(itemID) > 0;
}

void StoreInterior::TakeAwaySoldOut() {
    for (StoreSlot* spot : itemSpawnPoints)
        if (spot->item && !InStock(spot->item->itemID)) spot->Clear();
}

void StoreInterior::BuyItem(StoreSlot& slot) {
    if (!slot.item || !CheckMoney(*slot.item)) return;
    const Item item = *slot.item;
    if (!slot.Bought()) return AlertNoRoom();
    if (stock && stock->Carries(item.itemID)) stock->SoldElsewhere(item);
    Pay(item);
    TellBought(item);
    Settle();
}

void StoreInterior::Settle() {
    settling = true;
    quietUntil = Time::RealNow() + kSettleSeconds;
    for (StoreSlot* spot : itemSpawnPoints) spot->LabelForSale();
}

// A press, or a button still held, while the shop settles puts the moment off again.
void StoreInterior::OnFrame() {
    if (playerInStore) GatherTurn();
    if (!settling) return;
    const Input& input = mirelo::Use<Input>();
    if (input.Held(InputAction::Grab) || input.Pressed(InputAction::Grab))
        quietUntil = Time::RealNow() + kSettleSeconds;
    if (Time::RealNow() < quietUntil) return;
    settling = false;
    for (StoreSlot* spot : itemSpawnPoints) spot->LabelForSale();
}

void StoreInterior::Inside(Collider& other) {
    if (other.Owner().tag != tag::kPlayer) return;
    // A game loaded after the floor was filled may have sold the last of something at the counter.
    if (!playerInStore) {
        TakeAwaySoldOut();
        HoldRoomView();
    }
    playerInStore = seenThisStep = true;
    storeFront->shadows = ShadowCasting::ShadowsOnly;
}

// The view turns to the room's own, from whichever way it looked as she walked in, setting off gently as any turn she
// did not ask for. Put in the room, as a game goes on there, she is shown it at once.
void StoreInterior::HoldRoomView() {
    my_Cam& cam = *MireloGlobal::cam();
    cam.freezeAngle = true;
    cam.manualRotation = camAngle->Rotation();
    walkedIn = Length(cam.Walking()) > kWalkingMetresPerSecond;
    cam.manualSpeed = walkedIn ? 0 : kShopTurnDegreesPerSecond;
    heldSince = Time::Now();
}

void StoreInterior::GatherTurn() const {
    if (!walkedIn) return;
    const float share = Clamp01((Time::Now() - heldSince) / SwingBehind::kReadableEaseInSeconds);
    MireloGlobal::cam()->manualSpeed = SwingBehind::kReadableDegreesPerSecond * share;
}

// Stays are told after this hook, so the flag still holds the last step's. Let go only once a whole step passed
// without her: letting go on every step turned the view back and forth while she crossed the shop.
void StoreInterior::OnPhysicsStep() {
    if (std::exchange(seenThisStep, false) || !std::exchange(playerInStore, false)) return;
    MireloGlobal::cam()->freezeAngle = false;
    MireloGlobal::cam()->SetAngle();
    storeFront->shadows = ShadowCasting::On;
}

void StoreSlot::OnFirstFrame() {
    UseObject::OnFirstFrame();
    mirelo::Use<Localization>().OnLanguageChanged.Listen(*this, &StoreSlot::LabelForSale);
    if (!manualItem || manualID <= 0) return;
    if (const auto fixed = ItemDatabase().getItemByID(manualID)) SetItem(*fixed);
}

// Only the item's looks are spawned, so that a chair for sale cannot be sat on.
void StoreSlot::SetItem(const Item& newItem) {
    if (item && !manualItem) store->itemIDs.push_back(item->itemID);
    if (pickup) Destroy(pickup->Owner());
    item = newItem;
    const bool worn = mannequin && item->itemType == ItemType::Clothes;
    SceneObject& model = worn ? EquipMannequin(newItem) : SpawnModel(Owner(), item->modelName, kUp * displayHeight);
    model.SetLayerRecursively(layer::kDefault);
    TintForShow(model.Require<ModelInstance>(), newItem);
    for (MeshRenderer* part : model.Require<ModelInstance>().renderers)
        if (part && worn) part->shadows = ShadowCasting::Off;
    pickup = model.Add<PickUpItem>();
    pickup->item = newItem;
    LabelForSale();
    OnItemChanged.Raise();
}

SceneObject& StoreSlot::EquipMannequin(const Item& garment) const {
    return garment.itemSubType == ItemSubType::Head ? SpawnModel(*hatSeat, garment.modelName)
                                                    : SpawnSkin(*mannequin, garment.modelName);
}

// One press buys, so the tag says what it buys as well as the price.
void StoreSlot::LabelForSale() {
    const bool offered = item && !(store && store->Settling());
    promptLabel = offered ? BuyLabel(*item) + " " + MoneyText(item->price) : "";
}

void StoreSlot::Use(SceneObject& user) {
    UseObject::Use(user);
    inUse = false;
    if (!store->Settling()) store->BuyItem(*this);
}

bool StoreSlot::Bought() {
    if (!pickup || !pickup->Pickup()) return false;
    pickup = nullptr;
    Clear();
    return true;
}

void StoreSlot::Clear() {
    if (pickup) Destroy(pickup->Owner());
    item.reset();
    pickup = nullptr;
    promptLabel.clear();
    OnItemChanged.Raise();
}

}  // namespace mirelo
