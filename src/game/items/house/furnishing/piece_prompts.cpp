/*
 * Keeps the take and place prompts in step with the cursor: each frame one set is given the
 * piece's name and the other an empty one, which falls back on the plain words.
 */
#include "game/items/house/furnishing/piece_prompts.h"

#include "engine/dialogue/localization.h"
#include "game/items/house/my_cursor.h"
#include "game/items/item_database.h"
#include "game/items/pick_up_item.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

constexpr const char* kTake = "Pick up";
constexpr const char* kTakeNamed = "Pick up {name}";
constexpr const char* kPlace = "Place";
constexpr const char* kPlaceNamed = "Place {name}";

void Label(UIControl& prompt, const char* plainField, const char* namedField, const std::string& name) {
    const bool named = !name.empty();
    const std::string label = named ? TranslateNamed(namedField, name) : plainField;
    // This runs every frame, so the label is set only when its text differs.
    if (prompt.displayName != label) prompt.SetLabel(label, !named);
}

}  // namespace

void PiecePrompts::OnLateFrame() {
    if (!cursor->m_CursorEnabled) return;
    const PickUpItem* piece = cursor->PieceToName();
    // With no piece the name is empty, and both sets show their plain words.
    const std::string name =
        piece ? ItemDatabase().GetLocalizedName(piece->item, Use<Localization>().Language()) : std::string();
    const bool held = cursor->heldPickup;
    // With a chair in hand these read "Pick up" and the place prompts name the chair; with a chair
    // only under the cursor it is the other way round.
    for (UIControl* prompt : take) Label(*prompt, kTake, kTakeNamed, held ? "" : name);
    for (UIControl* prompt : place) Label(*prompt, kPlace, kPlaceNamed, held ? name : "");
}

}  // namespace mirelo
