#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/items/item.h"

namespace mirelo {

class ModelInstance;
class TextTable;

/// Every kind of item, read from assets/items/. Lookups hand out copies.
class ItemDataBaseList : public Service {
public:
    /// Fills the root of an item's `itemModel`, which already has its `PickUpItem`.
    using Builder = std::function<void(SceneObject& root, const Item& item)>;

    ItemDataBaseList();

    std::optional<Item> getItemByID(int id) const;
    /// Ignores letter case.
    std::optional<Item> getItemByName(std::string_view name) const;
    std::string GetLocalizedName(const Item& item, std::string_view language) const;
    std::string GetLocalizedDesc(const Item& item, std::string_view language) const;
    const TextTable& localizationTable() const;
    /// The rows that name this shop, in order.
    std::vector<Item> SoldAt(std::string_view shop) const;

    /// Says how the models of a type, or of one item, are made. Without a builder a model is only its looks.
    void SetBuilder(ItemType type, Builder builder) { typeBuilders[type] = std::move(builder); }
    void SetBuilder(int id, Builder builder) { itemBuilders[id] = std::move(builder); }

    /// Adds the rows of one data file.
    void AddRows(const Data& rows);

    std::vector<Item> itemList;
    /// Takes the place of the global table.
    const TextTable* m_textTable = nullptr;

private:
    void BuildModel(SceneObject& root, int id) const;

    std::map<ItemType, Builder> typeBuilders;
    std::map<int, Builder> itemBuilders;
};

/// Gives a model of the item the colours that its icon has.
void TintForShow(const ModelInstance& model, const Item& item);

inline ItemDataBaseList& ItemDatabase() {
    return Use<ItemDataBaseList>();
}

}  // namespace mirelo
