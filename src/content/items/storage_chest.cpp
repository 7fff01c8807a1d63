#include <fmt/core.h>

#include "content/items/item_grid.h"
#include "content/items/items.h"
#include "content/kit/building.h"
#include "content/things/fixtures.h"
#include "content/world/scenery_models.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_storage.h"
#include "game/items/screens/item_description_ui.h"
#include "game/player/camera/see_through.h"
#include "game/player/use_object.h"
#include "game/shell/hud/offered_prompts.h"

namespace mirelo {
namespace {

constexpr float kOpenLidDegrees = -70;
// The chest's footprint, in metres, and how far past it on every side she is within reach of it: with her back to it
// too, as when she walks past it between it and the hedge.
constexpr Vec3 kChestSize{1, 0.9f, 0.7f};
constexpr float kReachPastMetres = 0.3f;

Inventory& AddSide(SceneObject& page, const char* name, const char* field, const char* icon, const GridKind& kind) {
    SceneObject& side = kit::Column(page, name, 6);
    SceneObject& caption = kit::Row(side, "Caption", 10);
    kit::Icon(caption, icon, 46);
    kit::Label(caption, field);
    return AddItemGrid(side, fmt::format("{} {} Grid", name, kind.name), kGridColumns, kind.rows);
}

void AddScreen(SceneObject& root, StorageSwitcher& chest) {
    SceneObject& screen = kit::Screen(root.AddChild("Chest Screen"));
    screen.SetActive(false);
    chest.screen = screen;
    SceneObject& window = kit::Window(screen, "", "", 1876);
    window.Require<UiStack>().padding = {34, 36, 34, 36};
    UiTabs& tabs = AddGridTabs(window, std::ssize(kGridKinds));
    chest.OnTabShown.Wire(tabs, &UiTabs::Show);

    SceneObject& body = kit::Row(window, "Body", 20);
    body.Require<UiStack>().align = Anchor::Bottom;
    for (int i = 0; i < std::ssize(kGridKinds); ++i) {
        const GridKind& kind = kGridKinds[i];
        SceneObject& page = kit::Row(body, std::string(kind.name) + " Storage", 20);
        page.SetActive(false);
        auto& tab = page.Add<InventoryStorage>();
        tab.itemType = kind.type;
        tab.canvas = page;
        tab.inv = tab.storageInventory = AddSide(page, "Chest", "Storage Chest", "box", kind);
        tab.playerInventory = AddSide(page, "Bag", "Bag", "bag", kind);
        StyleCursor(tab);
        kit::WireSound(tab.OnUnitMoved, tab, "Pop");
        AddGridSaver(root, *tab.storageInventory, page.name);
        chest.tabs[i] = tab;
        tabs.Tabs()[i].button->OnClick.Wire(chest, &StorageSwitcher::ActivateInv, i);
    }
    ItemDescriptionUI& details = AddDetailPanel(body);
    for (InventoryStorage* tab : chest.tabs) tab->itemDescription = details;

    SceneObject& footer = kit::Footer(screen);
    footer.Add<OfferedPrompts>().Offer(kit::Prompt(footer, InputAction::UISubmit, "Move One", "swap"),
                                       [&chest] { return chest.tabs[chest.current]->Current() != nullptr; });
    kit::PromptButton(footer, InputAction::UICancel, "Close");
}

}  // namespace

void AddStorageChest(World& world) {
    SceneObject& root = world.scene.Add("Storage");
    auto& chest = root.Add<StorageSwitcher>();
    AddScreen(root, chest);

    const Spot spot = VillageSpot("chest");
    SceneObject& object = world.scene.Add("Storage Chest", spot.position, spot.Rotation());
    AddSceneryModel(object.AddChild("Model"), "shops/chest");
    UseObject& use = AddUsable(object, "Storage", kChestSize + Vec3(2, 0, 2) * kReachPastMetres);
    use.NPCUseable = false;
    // As near as its side, not its middle: pressed against it, a bell a step off on the grass is further.
    use.nearAtItsEdge = true;
    use.OnUse.Wire(chest, &StorageSwitcher::OpenStorage);
    chest.OnClose.Wire(use, &UseObject::StopEmpty);
    SceneObject& lid = object.Require("Lid");
    use.OnUse.Wire(lid, &SceneObject::SetLocalRotation, Euler(kOpenLidDegrees, 0, 0));
    use.OnStop.Wire(lid, &SceneObject::SetLocalRotation, Quat());
    // Out in the yard it may stand between a low camera and her, open or shut.
    world.scene.Require("Heart Village").Require<SeeThrough>().opening.emplace_back(object);
}

}  // namespace mirelo
