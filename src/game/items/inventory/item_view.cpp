/*
 * Shows a stack's icon and count in its view, and passes its use to the grid among the view's
 * parents.
 */
#include "game/items/inventory/item_view.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/items/inventory/inventory.h"

namespace mirelo {

void ItemOnObject::Show() {
    if (!item) return;
    image->sprite = item->itemIcon;
    text->text = std::to_string(item->itemValue);
}

void ConsumeItem::consumeIt() {
    // This share keeps the stack alive through both grid calls.
    const std::shared_ptr<Item> item = Owner().Require<ItemOnObject>().item;
    Inventory& grid = *Owner().GetInParents<Inventory>();
    grid.ConsumeItem(*item);
    if (item->itemType == ItemType::Furniture) grid.RemoveOne(*item);
}

}  // namespace mirelo
