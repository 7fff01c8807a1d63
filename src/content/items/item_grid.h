#pragma once

#include <string>

#include "game/items/item.h"

namespace mirelo {

class Inventory;
class ItemDescriptionUI;
class SlotCursor;
class UiTabs;

/// An icon with its count, filling its parent.
Template ItemViewTemplate();

/// A card of slots in a row or column. It scrolls when it has more than `shownRows`.
Inventory& AddItemGrid(SceneObject& parent, std::string name, int width, int height, int shownRows = 4);

/// Makes a grid's card as wide as the rows of slots, for a grid whose width changes.
void FitCardToRows(Inventory& grid);

/// How many times the usual size a slot is drawn at, for a grid of `cells` in a card built for `room`: as big as
/// fills the card, never smaller than usual and not past a limit.
float SlotZoom(Vec2i cells, Vec2i room);

/// Lets the grid's slots grow with `SlotZoom` as the grid shrinks to fewer columns and rows than it was built with.
void GrowSlotsToFill(Inventory& grid);

/// In place of the slots while the grid holds nothing: a picture and a line that says where such things are found.
void AddEmptyNote(Inventory& grid, const std::string& icon, const std::string& field);

/// Gives a grid screen's cursor the rose frame and the sound of moving.
void StyleCursor(SlotCursor& cursor);
/// For a cursor whose confirm uses what it rests on: its slot looks pressed in.
void ShowChoice(SlotCursor& cursor);

/// The card with the turning model, name and description, for a row.
ItemDescriptionUI& AddDetailPanel(SceneObject& parent);

/// Keeps a grid in saved games. `holder` must stay active.
void AddGridSaver(SceneObject& holder, Inventory& grid, std::string key);

/// How the player's grid of a type looks; the chest's are the same.
struct GridKind {
    ItemType type;
    const char* name;
    const char* icon;
    int rows;
};
inline constexpr int kGridColumns = 5;
inline constexpr std::array<GridKind, 4> kGridKinds{{
    {ItemType::Furniture, "Furniture", "chair", 16},
    {ItemType::Potion, "Potions", "potion", 6},
    {ItemType::Toy, "Toys", "toy", 4},
    {ItemType::Clothes, "Clothes", "shirt", 20},
}};

/// A bar of tabs for the first `count` of those, without pages: the screen reads the tab actions itself.
UiTabs& AddGridTabs(SceneObject& parent, int count);

}  // namespace mirelo
