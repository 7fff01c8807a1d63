#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace mirelo {

class Inventory;
class ItemDescriptionUI;
class SlotCursor;

/// An icon with its count, filling its parent.
Template ItemViewTemplate();

/// A card of slots in a row or column. It scrolls when it has more than `shownRows`.
Inventory& AddItemGrid(SceneObject& parent, std::string name, int width, int height, int shownRows = 4);

/// Gives a grid screen's cursor the rose frame and the sound of moving.
void StyleCursor(SlotCursor& cursor);

/// The card with the turning model, name and description, for a row.
ItemDescriptionUI& AddDetailPanel(SceneObject& parent);

}  // namespace mirelo
