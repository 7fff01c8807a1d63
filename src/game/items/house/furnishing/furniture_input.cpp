#include "game/items/house/furnishing/furniture_input.h"

#include <utility>

#include "engine/input/input.h"
#include "game/input_action.h"
#include "game/items/house/furnishing/furniture_colors.h"
#include "game/items/house/my_cursor.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/options/graphics_settings.h"

namespace mirelo {

void FurnitureInput::OnCreate() {
    cursor = Owner().Require<my_cursor>();
    lastFurnitureTransition = Time::RealNow();
}

bool FurnitureInput::CantFurnitureTransition() const {
    return lastFurnitureTransition + char_controller::kFurnitureModeRestSeconds > Time::RealNow();
}

bool FurnitureInput::LeftJustNow() const {
    return lastFurnitureTransition + kDoublePressSeconds > Time::RealNow();
}

void FurnitureInput::OnPhysicsStep() {
    const Input& input = Use<Input>();
    if (MireloGlobal::player()->InventoryOpen() || cursor->EditorShown()) return cursor->DoMove(0, 0);
    cursor->DoMove(input.Axis(InputAction::MoveHorizontal), input.Axis(InputAction::MoveVertical));
}

void FurnitureInput::OnFrame() {
    Input& input = Use<Input>();
    char_controller& player = *MireloGlobal::player();
    // The press that opened the mode is not for the cursor.
    if (std::exchange(enabledFrame, false)) return;
    if (cursor->furnitureColors->Shown() || cursor->furnitureColors->PickerShown()) return;
    if (std::exchange(firstFrame, false)) return;
    if (input.Pressed(InputAction::Inventory) && !cursor->DesignerOpen()) return player.ToggleInventory();
    if (player.InventoryOpen()) {
        firstFrame = true;
        return;
    }
    // Only the press that left, hurried twice, is held back from going in again (`char_controller`), so that "Done"
    // always answers: first, too, as the player may have moved it onto the colour key, and would else never get out.
    if (input.Pressed(InputAction::FurnitureMode) && !SteersDesigner(input)) return Leave();
    const bool designerWasOpen = std::exchange(designerOpenBefore, cursor->DesignerOpen());
    if (TakeColorKey(input)) return cursor->CustomizeColors();
    if (BacksOut(input, designerWasOpen)) return Leave();
    if (!cursor->DesignerOpen()) ReadPieceActions(input);
}

void FurnitureInput::Leave() {
    lastFurnitureTransition = Time::RealNow();
    designerOpenBefore = false;
    cursor->CloseCursor();
}

// Escape backs out a level at a time: the designer first, then the mode, to the game. The press that closed the
// designer, wherever it was taken, is not also the one that leaves.
bool FurnitureInput::BacksOut(const Input& input, bool designerWasOpen) const {
    return input.LastDevice() != Device::Pad && !designerWasOpen && !cursor->DesignerOpen() &&
           input.Pressed(InputAction::Pause);
}

// On a pad the mode's button is a direction.
bool FurnitureInput::SteersDesigner(const Input& input) const {
    return cursor->DesignerOpen() && input.LastDevice() == Device::Pad;
}

bool FurnitureInput::TakeColorKey(Input& input) const {
    const bool pad = input.LastDevice() == Device::Pad;
    // Escape is both "Pause" and "UICancel", and the designer takes the latter to close its own pickers; on a
    // keyboard it never opens the designer, which would trap a player backing out.
    const bool pressed = ((pad || cursor->DesignerOpen()) && input.Pressed(InputAction::UICancel)) ||
                         (!pad && input.Pressed(InputAction::UIOption));
    if (pressed) input.Consume(InputAction::UICancel);
    return pressed;
}

void FurnitureInput::ReadPieceActions(const Input& input) {
    const GraphicsSettings* settings = MireloGlobal::settings();
    if (input.Pressed(InputAction::GrabFurniture)) cursor->Selection();
    if (settings && settings->swapAB && input.Pressed(InputAction::UISubmit)) cursor->Selection();
    if (input.Pressed(InputAction::RotateRight)) cursor->Rotate(true);
    if (input.Pressed(InputAction::RotateLeft)) cursor->Rotate(false);
    if (input.Pressed(InputAction::StoreFurniture)) cursor->PickupItem();
}

}  // namespace mirelo
