#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class DialogueBridge;
class InventoryStore;
class StoreChecker;
class UiButton;
class UsePotion;

/// Brings every game, new or loaded, up to this version's content as the world begins. Repeating it is harmless.
class PatchFixes : public Component {
public:
    /// The notice for games saved before the last big update.
    void OpenVelourUpdate();
    void CloseVelourUpdate();
    /// Sends the player to the café in a moment.
    void SwitchVelourFix();
    void NewDefaultClothes();

    void OnFirstFrame() override;

    Ref<DialogueBridge> lua;
    Ref<StoreChecker> store;
    Ref<UsePotion> potion;
    Ref<InventoryStore> oliverStore;
    Ref<SceneObject> velourPopup;
    Ref<UiButton> velourButton;
    /// Optional: whether the player has yet to earn what the bottle cap is bought for.
    std::function<bool()> bottleCapWanted;

private:
    void GiveRecipes();
    void GiveRecipe(const char* name);
    void GiveFurniture();
    bool Lacks(const char* itemName) const;
    Routine ShowUpdate();
};

/// Marks what differs from platform to platform, which on these is nothing.
class PlatformToggler : public Component {};

/// Logs the edition that the game was started as.
class VersionChecker : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace mirelo
