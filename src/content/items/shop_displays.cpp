/*
 * Sets up the places in the village where goods stand on show: two shops to walk into and a
 * counter of single pieces. A walk-in shop is a StoreInterior with a StoreSlot at each display
 * spot, and events tell it of sales and of a new day. The counter is a ShopManager with one stand
 * per piece, and its screen writes the caption anew when the manager raises OnPieceChanged. All
 * this leans on things made earlier: the village and its named objects, the hub's clock and the
 * keepers' stores.
 */
#include "content/items/items.h"
#include "content/kit/building.h"
#include "content/things/fixtures.h"
#include "content/world/scenery_models.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/localization.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/ui/canvas.h"
#include "game/input_action.h"
#include "game/items/item_database.h"
#include "game/items/oscillator.h"
#include "game/items/pick_up_item.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/shop_manager.h"
#include "game/items/shops/store_interior.h"
#include "game/layers.h"
#include "game/player/camera/see_through.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/hud/offered_prompts.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kRoomViewPitch = 24;
constexpr float kPlinthMetres = 0.2f;
constexpr float kArmDropDegrees = 28;
constexpr Vec3 kBareHatSeat{0, 0.275f, -0.015f};  // from the head's bone
constexpr Color kMannequinColor = Color::Hex(0xdcd0fa);

// Between two centred pieces of the full width this leaves 0.46 - 0.28 = 0.18.
constexpr float kStandSpacingMetres = 0.46f;
constexpr float kStandTopMetres = 0.07f;
constexpr float kCurioMetres = 0.28f;
constexpr float kCounterViewPitch = 14;

SceneObject& AddMannequin(SceneObject& spot) {
    // The feet are raised by the same height that AddSpot gives the slot as displayHeight, so a
    // change to the plinth has to reach both.
    SceneObject& model = SpawnModel(spot, "human/body", kUp * kPlinthMetres);
    model.SetLayerRecursively(layer::kDefault);
    // Inactive parts are coloured too, or one that is shown later would appear in its own
    // material.
    for (MeshRenderer* part : model.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        part->material = Material::Toon(kMannequinColor);
        part->shadows = ShadowCasting::Off;  // it stands in the shade of the roof
    }
    // The arms turn by opposite signs, so that both sides mirror each other.
    model.Require("UpperArmL").Rotate(Euler(0, 0, kArmDropDegrees));
    model.Require("UpperArmR").Rotate(Euler(0, 0, -kArmDropDegrees));
    return model;
}

StoreSlot& AddSpot(StoreInterior& shop, const Spot& place, bool mannequin) {
    SceneObject& object = shop.Owner().AddChild("Display Spot");
    object.SetPose(place.position, place.Rotation());
    object.layer = layer::kDefault;
    AddSceneryModel(object.AddChild("Plinth"), mannequin ? "shops/round_plinth" : "shops/plinth");
    auto& slot = object.Add<StoreSlot>();
    if (mannequin) {
        slot.mannequin = AddMannequin(object);
        // The seat hangs from the head and not from the spot, so that a hat follows the head's
        // pose. Spots without a mannequin leave both references unset.
        slot.hatSeat = slot.mannequin->Require("Head").AddChild("Hat Seat", kBareHatSeat, Euler(-12, 0, 0));
    }
    object.tag = tag::kUseObject;
    AddTriggerBox(object, {1.2f, 1.2f, 1.2f});
    slot.store = shop;
    slot.displayHeight = kPlinthMetres;
    slot.localizeLabel = slot.NPCUseable = false;
    return slot;
}

void AddWalkInShop(World& world, const std::string& building, const char* pool, InventoryStore& stock,
                   bool mannequins) {
    // The building's name picks the places: "general" takes its room from "shop.general" and its
    // displays from "shop.general.display".
    const Spot room = VillageSpot("shop." + building);
    SceneObject& object = world.scene.Add("Walk-in " + building, room.position, room.Rotation());
    auto& shop = object.Add<StoreInterior>();
    SceneObject& bunting = SpawnModel(object, "shops/bunting");
    shop.storeFront = bunting.GetInChildren<MeshRenderer>(Inactive::Include);
    world.scene.Require("Heart Village").Require<SeeThrough>().hung.emplace_back(bunting);
    shop.camAngle = object.AddChild("View", {}, Euler(kRoomViewPitch, 180, 0));
    for (const Spot& place : VillageSpots("shop." + building + ".display"))
        shop.itemSpawnPoints.emplace_back(AddSpot(shop, place, mannequins));
    // The shop gets the IDs of everything sold in the pool, however few display spots it has.
    for (const Item& item : ItemDatabase().SoldAt(pool)) shop.itemIDs.push_back(item.itemID);
    // Set before the handlers below are wired, so that a sale or a new day finds the shop with its
    // stock.
    shop.stock = stock;
    stock.OnSold.Wire(shop, &StoreInterior::TakeAwaySoldOut);
    AddTriggerBox(object, {room.size.x, kRoomHeight, room.size.y - 0.6f});
    world.hub.m_TimeDate->OnDayChange.Wire(shop, &StoreInterior::RefreshItems);
}

void AddPriceCard(SceneObject& stand) {
    // The stand's origin lies 0.21 above the counter's, so the card's own origin comes 0.04 above
    // it. The turn of 180 degrees matches that of the counter's camera.
    SceneObject& card = stand.AddChild("Price Card", {0, -0.17f, 0.22f}, Euler(20, 180, 0));
    // One unit of the canvas becomes 0.0011 metres, so 200 by 80 units are 0.22 by 0.088 metres
    // before the counter's own scale.
    card.SetLocalScale(0.0011f);
    Canvas& canvas = AddCanvas(card);
    canvas.mode = Canvas::Mode::World;
    canvas.takesPointers = false;
    // With the depth test, things that stand in front of the card cover it as they would any
    // object in the world.
    canvas.depthTest = true;
    kit::Box(card).Sized(200, 80);
    SceneObject& pill = kit::Pill(card, "Card");
    pill.Require<UiStack>().padding = {22, 4};
    kit::Text(pill, "Price", {}, 44);
}

/// The camera looks at the stand's origin, which is therefore in the middle of the piece.
SceneObject& AddStand(SceneObject& counter, float across, const Item& item) {
    // The origin lies at 0.07 + 0.28 / 2 = 0.21. The parts are moved down again from there: the
    // stand by 0.21 to the counter, the turntable by 0.14 to the stand's top at 0.07.
    const float middle = kStandTopMetres + kCurioMetres / 2;
    SceneObject& stand = counter.AddChild("Stand", {across, middle, 0});
    SpawnModel(stand, "shops/stand", -kUp * middle);
    SceneObject& turntable = stand.AddChild("Turntable", -kUp * kCurioMetres / 2.0f, Euler(0, -35, 0));
    auto& motion = turntable.Add<Oscillator>();
    motion.m_Amplitude = 0.012f;
    motion.m_Period = 2;
    motion.rotateDegreesPerSecond = {0, 30, 0};
    // The piece neither bobs nor turns until something enables this.
    motion.SetEnabled(false);

    SceneObject& piece = SpawnModel(turntable, item.modelName);
    const Bounds bounds = LoadModel(item.modelName)->bounds;
    // Brings the longest side to 0.28, whatever the model's size; that side must not be 0. A model
    // whose longest side is its height, from -0.7 to 0.7, gets the scale 0.28 / 1.4 = 0.2. It is
    // then lifted by 0.7 * 0.2 = 0.14, so that its foot stands on the turntable.
    const float scale = kCurioMetres / std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    piece.SetLocalScale(scale);
    piece.SetLocalPosition(-kUp * bounds.min.y * scale);
    TintForShow(piece.Require<ModelInstance>(), item);
    piece.Add<PickUpItem>().item = item;
    AddPriceCard(stand);
    return stand;
}

SceneObject& AddCounterScreen(Scene& scene, ShopManager& shop) {
    SceneObject& screen = kit::Screen(scene.Add("Counter Screen"), kit::Order::Menu, kit::Backdrop::Clear);
    screen.SetActive(false);
    SceneObject& row = kit::Row(screen, "Caption", 24);
    kit::Box(row).Pin(Anchor::Top, {0, -150});
    const auto addArrow = [&](const char* name, const char* icon, float step) {
        UiButton& arrow = kit::IconButton(row, name, icon, 104);
        arrow.navigation = Selectable::Navigation::None;
        arrow.OnClick.Wire(shop, [&shop, step] {
            if (shop.inShop) shop.Select(step);
        });
    };
    addArrow("Previous", "chevron_left", -1);
    SceneObject& card = kit::Panel(row, "Piece", {760, 170});
    card.Require<UiStack>().padding = {40, 18};
    card.Require<UiStack>().spacing = 2;
    card.Require<UiStack>().align = Anchor::Center;
    card.Require<UiPointerArea>().OnPointerClick.Wire(shop, &ShopManager::Buy);
    UiText& name = kit::Text(card, "Name", {}, 42);
    UiText& description = kit::Text(card, "Description", {}, kit::kSmallSize);
    description.color = kit::kSoftInk;
    // Added after the card, because the row lays out its children in the order they are built.
    addArrow("Next", "chevron_right", 1);
    kit::PopIn(row);

    // Runs long after this function has returned; the references it keeps are to objects of the
    // scene, not to locals. With no current piece the name reads as sold and the description is
    // emptied, so that nothing of the last piece stays.
    shop.OnPieceChanged.Wire(name, [&shop, &name, &description] {
        const PickUpItem* piece = shop.CurrentPiece();
        const std::string& language = Use<Localization>().Language();
        name.text = piece ? ItemDatabase().GetLocalizedName(piece->item, language) : Translate("SOLD!");
        description.text = piece ? ItemDatabase().GetLocalizedDesc(piece->item, language) : "";
        PlayInterfaceSound("Move");
    });
    SceneObject& footer = kit::Footer(screen);
    UIControl& buy = kit::Prompt(footer, InputAction::UISubmit, "Buy", "coin");
    // The same test as for the caption, so that buying is not offered where the piece is gone.
    footer.Add<OfferedPrompts>().Offer(buy, [&shop] { return shop.CurrentPiece() != nullptr; });
    shop.buyPrompt = buy.Owner();
    buy.Owner().Add<CanvasGroup>();
    kit::PromptButton(footer, InputAction::UICancel, "Close");
    return screen;
}

void AddCurioCounter(Scene& scene) {
    const Spot top = VillageSpot("shop.oliver.counter");
    SceneObject& counter = scene.Add("Curio Counter", top.position, top.Rotation());
    auto& shop = counter.Add<ShopManager>();
    counter.Add<ShopInput>();
    shop.ShopName = "Curios";
    shop.ShopKeep = scene.Require("Oliver").GetInChildren<DialogueTrigger>(Inactive::Include);
    shop.Shop = AddCounterScreen(scene, shop);
    shop.zoom = 1.15f;
    // The counter's own rotation comes first, so that the view turns with the counter wherever the
    // village puts it.
    shop.viewRotation = top.Rotation() * Euler(kCounterViewPitch, 180, 0);
    shop.scaleBig = 1;
    shop.ScaleDuration = 0.6f;

    // The customer's right is the counter's left.
    const std::vector<Item> pieces = ItemDatabase().SoldAt("counter");
    // Centres the row on the counter: four pieces stand at 0.69, 0.23, -0.23 and -0.69, a single
    // one at 0. std::ssize is signed, so an empty list does not wrap to a huge number, and the
    // loop then adds nothing.
    float across = (std::ssize(pieces) - 1) * kStandSpacingMetres / 2;
    for (const Item& piece : pieces) {
        // Kept in the order of the database, so that the next piece in the list is the neighbour
        // on the customer's right.
        shop.Items.emplace_back(AddStand(counter, across, piece));
        across -= kStandSpacingMetres;
    }
    // Shrinks the finished counter with all its stands at once. The lengths used above hold at a
    // scale of 1, which is scaleBig.
    counter.SetLocalScale(shop.scaleSmall);
}

}  // namespace

void AddShopDisplays(World& world) {
    // Both stores are dereferenced below, so the bridge must have them before this runs.
    DialogueBridge& keepers = *world.hub.m_lua;
    AddWalkInShop(world, "general", "showroom", *keepers.generalStore, false);
    AddWalkInShop(world, "clothes", "boutique", *keepers.clothesStore, true);
    AddCurioCounter(world.scene);
}

}  // namespace mirelo
