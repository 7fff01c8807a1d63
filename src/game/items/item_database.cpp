/*
 * Reads the item rows into one list and answers lookups by id, name or shop with copies from it.
 * Each row's template builds its model on demand: the root gets its pick-up component, then a
 * builder for that id, or else for that type, fills it; with neither, the tinted model does. Names
 * and descriptions come from a text table, under keys made from the item's name.
 */
#include "game/items/item_database.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/dialogue/text_table.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/items/pick_up_item.h"

namespace mirelo {
namespace {

constexpr int kStackingLimit = 99;

template <class Enum, std::size_t Count>
Enum ReadName(const Data& entry, const std::array<std::string_view, Count>& names) {
    // A name's position becomes the enum's value, so each array must follow its enum: "Potion" at
    // 2 gives ItemType::Potion. The first name is the default for a missing entry.
    const auto found = std::ranges::find(names, entry.Text(names[0]));
    if (found == names.end()) entry.Fail("unknown name");
    return static_cast<Enum>(found - names.begin());
}

Item ReadItem(const Data& row) {
    Item item;
    item.row = row;
    item.itemID = row["id"].Int();
    item.itemName = row["name"].Text();
    item.itemDesc = row["description"].Text("");
    item.itemIcon = "items/" + std::to_string(item.itemID);
    item.modelName = row["model"].Text();
    item.itemType = ReadName<ItemType>(row["type"], kItemTypeNames);
    item.itemSubType = ReadName<ItemSubType>(row["subtype"], kItemSubTypeNames);
    // Furniture stacks unless its row says otherwise; other types need the row to say so.
    item.maxStack = row["stack"].Bool(item.itemType == ItemType::Furniture) ? kStackingLimit : 1;
    item.price = row["price"].Int(0);
    item.version = row["version"].Int(0);
    item.biomeUnlock = row["biome"].Int(0);
    return item;
}

template <class Test>
std::optional<Item> First(const std::vector<Item>& items, Test test) {
    // The earliest row wins when several match.
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

ItemDataBaseList::ItemDataBaseList() {
    for (const Data& file : Data::LoadFolder("items")) AddRows(file);
}

void ItemDataBaseList::AddRows(const Data& rows) {
    for (const Data& row : rows.Items()) {
        Item& item = itemList.emplace_back(ReadItem(row));
        // Captures the id rather than a reference to the row, because the list moves its items as
        // it grows. The captured `this` requires the database to outlive its templates.
        item.itemModel = {item.itemName, [this, id = item.itemID](SceneObject& root) { BuildModel(root, id); }};
    }
}

void ItemDataBaseList::BuildModel(SceneObject& root, int id) const {
    const Item item = getItemByID(id).value();
    // Goes on before a builder runs, so that the builder can reach it.
    root.Add<PickUpItem>().item = item;
    if (const auto own = itemBuilders.find(id); own != itemBuilders.end()) return own->second(root, item);
    if (const auto usual = typeBuilders.find(item.itemType); usual != typeBuilders.end())
        return usual->second(root, item);
    TintForShow(AddModel(root, item.modelName), item);
}

std::optional<Item> ItemDataBaseList::getItemByID(int id) const {
    return First(itemList, [id](const Item& item) { return item.itemID == id; });
}

std::optional<Item> ItemDataBaseList::getItemByName(std::string_view name) const {
    return First(itemList, [name](const Item& item) { return EqualsIgnoringCase(item.itemName, name); });
}

const TextTable& ItemDataBaseList::localizationTable() const {
    return m_textTable ? *m_textTable : TextTable::Global();
}

std::string ItemDataBaseList::GetLocalizedName(const Item& item, std::string_view language) const {
    return localizationTable().Get(item.itemName + " Name", language);
}

std::string ItemDataBaseList::GetLocalizedDesc(const Item& item, std::string_view language) const {
    // Checked first, so an item without a description asks the table for nothing.
    return item.itemDesc.empty() ? "" : localizationTable().Get(item.itemName + " Description", language);
}

std::vector<Item> ItemDataBaseList::SoldAt(std::string_view shop) const {
    std::vector<Item> sold;
    for (const Item& item : itemList)
        if (std::ranges::count(item.row["shops"].Texts(), shop)) sold.push_back(item);
    return sold;
}

void TintForShow(const ModelInstance& model, const Item& item) {
    // The keys are material slots of the model; slots not named here are left as they are.
    for (const auto& [slot, color] : item.row["tint"].Fields()) model.Tint(slot, color.Colour());
}

}  // namespace mirelo
