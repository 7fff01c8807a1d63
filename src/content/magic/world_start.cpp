/*
 * Sets up one root object with the version, platform and patch components, gives PatchFixes what
 * it needs from the world, and builds the notice it opens and closes. The hub's m_lua and m_Player
 * and a StoreChecker in the scene must exist before AddWorldStart runs.
 */
#include "content/kit/kit.h"
#include "content/magic/magic.h"
#include "content/world/world_scene.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/store_checker.h"
#include "game/player/char_controller.h"
#include "game/player/potions/use_potion.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/patch_fixes.h"

namespace mirelo {
namespace {

void AddUpdateNotice(Scene& scene, PatchFixes& patches) {
    SceneObject& screen = kit::Screen(scene.Add("Update Notice"), kit::Order::Dialog);
    SceneObject& body = kit::Window(screen, "Update Title", "gift", 900);
    kit::Box(kit::Label(body, "Update Notice")).Sized(0, 170);
    patches.velourButton = kit::Button(body, "Update Close", "heart");
    patches.velourButton->OnClick.Wire(patches, &PatchFixes::CloseVelourUpdate);
    patches.velourPopup = screen;
    // Hidden once its reference is handed over, so the world starts without it on the screen.
    screen.SetActive(false);
}

}  // namespace

void AddWorldStart(World& world) {
    SceneObject& root = world.scene.Add("Patch Fixes");
    root.Add<VersionChecker>();
    root.Add<PlatformToggler>();
    auto& patches = root.Add<PatchFixes>();
    patches.lua = world.hub.m_lua;
    // Read through the pointer set just above, so these two lines must keep their order.
    patches.oliverStore = patches.lua->oliverStore;
    patches.store = world.scene.Require<StoreChecker>();
    patches.potion = world.hub.m_Player->Owner().Require<UsePotion>();
    patches.store->OnOldContent.Wire(patches, &PatchFixes::OpenVelourUpdate);
    AddUpdateNotice(world.scene, patches);
}

}  // namespace mirelo
