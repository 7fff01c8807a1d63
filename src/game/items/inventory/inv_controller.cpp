/*
 * Turns clicks, taps and key presses on the cursor's slot into use of the item there. Each press
 * ends in UseItem, which asks CanUse first and reports whether furniture was taken out;
 * ClickButton then switches on furniture input and pauses the player. Opening and closing a grid
 * also sets the time scale.
 */
#include "game/items/inventory/inv_controller.h"

#include "engine/dialogue/alerts.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

bool MayUse(const Item& item) {
    const char_controller& player = *MireloGlobal::player();
    if (player.tiny) return false;
    if (item.itemType != ItemType::Furniture) return true;
    // A canPlaceFurniture that is not set counts as consent; one that is set has the last word.
    const auto& canPlace = MireloGlobal::inventory()->canPlaceFurniture;
    return player.m_House && !player.Riding() && (!canPlace || canPlace());
}

/// A piece that stays in the Bag says why, or the click seems lost.
const char* WhyNotPlaced() {
    const char_controller& player = *MireloGlobal::player();
    if (player.tiny) return "Grow back to place furniture";
    if (!player.m_House) return "Furniture goes in your café or its yard";
    return "Get off to place furniture";
}

}  // namespace

bool UsingCursor::CanUse() const {
    const ItemOnObject* view = Current();
    return view && MayUse(*view->item);
}

bool UsingCursor::UseItem() {
    const ItemOnObject* view = Current();
    if (!CanUse()) {
        if (view && view->item->itemType == ItemType::Furniture) ShowAlert(WhyNotPlaced());
        return false;
    }
    // Read before consumeIt, so that the answer does not depend on the view outliving its last
    // unit.
    const bool furniture = view->item->itemType == ItemType::Furniture;
    view->Owner().Require<ConsumeItem>().consumeIt();
    return furniture;
}

void UsingCursor::ClickButton() {
    if (!UseItem()) return;
    Use<Input>().SetCategoryEnabled(InputCategory::FurnitureMode, true);
    MireloGlobal::player()->Pause();
}

void Inv_Controller::FingerTap(bool) {
    PointerPress();
}

void Inv_Controller::OnEnable() {
    HookSlots(*inv);
    BeginInput();
}

void Inv_Controller::OpenInv() {
    Time::SetScale(screen_time::kMenu);
    inv->openInventory();
    inv->stackableSettings();
    // The last potion or toy used leaves its slot empty: the cursor rests on a neighbour.
    HighlightFilled();
}

void Inv_Controller::CloseInv() {
    Time::SetScale(1);
    inv->closeInventory();
}

void Inv_Controller::OnFrame() {
    // Input is skipped on the opening frame, so that the press which opened the grid does not also
    // use an item.
    if (JustOpened()) return;
    ReadMovement();
    if (Use<Input>().Pressed(InputAction::UISubmit)) return ClickButton();
    // Goes through the player's toggle, not CloseInv, which would hide this grid alone.
    if (Use<UiSystem>().TakeCancel()) MireloGlobal::player()->ToggleInventory();
}

}  // namespace mirelo
