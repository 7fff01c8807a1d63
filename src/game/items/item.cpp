/*
 * Matches item names against set names, strips the recipe ending and lists the fields of an item's
 * record.
 */
#include "game/items/item.h"

#include "engine/core/strings.h"
#include "engine/save/record.h"

namespace mirelo {

void ItemAttribute::Describe(RecordFields& field) {
    field("attributeName", attributeName), field("attributeValue", attributeValue);
}

bool Item::InSet(FurnSet set) const {
    // The set's number indexes the names, so both lists must keep one order.
    return ContainsIgnoringCase(itemName, kFurnSetNames[static_cast<int>(set)]);
}

std::string Item::RecipeName() const {
    constexpr std::string_view kEnding = " Recipe";
    std::string name = itemName;
    // Each pass erases one match, wherever it stands: "Soup Recipe" gives "Soup", and a name
    // without the ending is unchanged.
    for (std::size_t at; (at = name.find(kEnding)) != name.npos;) name.erase(at, kEnding.size());
    return name;
}

// The icon, models and database row are not recorded.
void Item::Describe(RecordFields& field) {
    field("itemName", itemName), field("itemID", itemID), field("itemDesc", itemDesc);
    field("itemValue", itemValue), field("itemType", itemType), field("itemSubType", itemSubType);
    field("maxStack", maxStack), field("indexItemInList", indexItemInList), field("price", price);
    field("version", version), field("biomeUnlock", biomeUnlock), field("itemAttributes", itemAttributes);
}

}  // namespace mirelo
