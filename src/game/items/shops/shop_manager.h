#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/items/shops/purchase.h"

namespace mirelo {

class DialogueTrigger;
class PickUpItem;
class UiText;

/// A shop counter: a few pieces on stands that grow out of nothing when a conversation calls "Store" + `ShopName`.
/// Nothing of it is saved.
class ShopManager : public Component {
public:
    void EnterShop();
    Routine ExitShop();
    /// To the next stand for a positive `h`, else the one before; it wraps.
    void Select(float h);
    /// Needs more money than the price.
    void Buy();
    /// Flashes the current price red.
    void NotEnough();
    void CamStore();
    void CamRevert();
    /// Null when it has been sold.
    PickUpItem* CurrentPiece() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    std::string ShopName;
    Ref<DialogueTrigger> ShopKeep;
    Ref<SceneObject> Shop;  ///< the prompts, shown while shopping
    /// Faded while a press would be held back.
    Ref<SceneObject> buyPrompt;
    bool inShop = false;
    /// Presses carried over from the talk that opened it buy nothing.
    CarriedConfirm carriedOver;
    /// The stands. Each has below it a `PickUpItem`, a label and perhaps an `Oscillator`.
    std::vector<Ref<SceneObject>> Items;
    int currentNum = 0;
    float zoom = 0.4f;  ///< metres
    Quat viewRotation;  ///< of the close-up
    float ScaleDuration = 1;
    float scaleSmall = 0.01f;
    float scaleBig = 0.5f;

    /// Another stand is current, or its piece has been sold.
    Event<> OnPieceChanged;

private:
    Routine ControlDelay();
    Routine FlashRed(Ref<UiText> label);
    Routine scaleOverTime(float toScale);
    void Animate(bool on);

    Ref<SceneObject> tempTarget;
    bool isScaling = false;
};

/// Reads the player's actions for the `ShopManager` beside it.
class ShopInput : public Component {
public:
    void OnFrame() override;
};

}  // namespace mirelo
