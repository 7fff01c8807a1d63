#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/script/data.h"
#include "engine/ui/sprite.h"

namespace mirelo {

class RecordFields;

// Saves store these as numbers: add only at the end.

enum class ItemType { None, Furniture, Potion, Quest, Toy, Clothes, Recipe };

/// A potion's target, a worn slot or a design surface. It also indexes the worn items and their colours.
enum class ItemSubType {
    None,
    PotionSelf,
    PotionAnimal,
    PotionWorld,
    Head,
    Top,
    BottomUnder,
    Shoe,
    Hand,
    Accessory,
    BottomOver,
    Socks,
    OuterWear,
    Hair,
    AccEyes,
    AccFace,
    WallPaper,
    Floor,
    Cupcake,
};
inline constexpr int kItemSubTypeCount = 19;

enum class FurnSet {
    Basic,
    Cute,
    Rad,
    Spooky,
    Flower,
    Succulent,
    Egg,
    Citrus,
    Toe,
    Cloud,
    Garden,
    Lilypad,
    Mushroom,
    Water
};

/// The material slots of a wearable's model that take the wearer's colour, in the order looked for. Trimmings keep
/// theirs.
inline constexpr std::array<std::string_view, 2> kDyedSlots = {"Cloth", "Hair"};
/// A wearable's picture for the wardrobe to dye: white where it takes the wearer's colour, black on its trimmings.
inline std::string DyeMaskName(int itemID) {
    return "items/" + std::to_string(itemID) + "_dye";
}

inline constexpr std::array<std::string_view, 7> kItemTypeNames = {"None", "Furniture", "Potion", "Quest",
                                                                   "Toy",  "Clothes",   "Recipe"};
inline constexpr std::array<std::string_view, kItemSubTypeCount> kItemSubTypeNames = {
    "None",    "PotionSelf", "PotionAnimal", "PotionWorld", "Head",   "Top",       "BottomUnder",
    "Shoe",    "Hand",       "Accessory",    "BottomOver",  "Socks",  "OuterWear", "Hair",
    "AccEyes", "AccFace",    "WallPaper",    "Floor",       "Cupcake"};
inline constexpr std::array<std::string_view, 14> kFurnSetNames = {
    "Basic",  "Cute", "Rad",   "Spooky", "Flower",  "Succulent", "Egg",
    "Citrus", "Toe",  "Cloud", "Garden", "Lilypad", "Mushroom",  "Water"};

struct ItemAttribute {
    std::string attributeName;
    int attributeValue = 0;

    void Describe(RecordFields& field);
};

/// A row of the item database, or a stack of that kind of item with its own count.
struct Item {
    static constexpr int kInNoList = 999;

    std::string itemName;
    int itemID = 0;
    std::string itemDesc;  ///< empty for none
    Sprite itemIcon;
    /// The thing itself, with its behaviour; see `ItemDataBaseList::SetBuilder`.
    Template itemModel;
    int itemValue = 1;  ///< the count
    ItemType itemType = ItemType::None;
    ItemSubType itemSubType = ItemSubType::None;
    int maxStack = 1;  ///< above 1, slots show the count; it is no limit
    int indexItemInList = kInNoList;
    int price = 0;
    int version = 0;      ///< of the content that brought it
    int biomeUnlock = 0;  ///< regions that must be open before a shop offers it
    std::vector<ItemAttribute> itemAttributes;

    /// The baked model, for places that only show the item.
    std::string modelName;
    /// Its row in assets/items/, for fields that only one area reads.
    Data row;

    Item getCopy() const { return *this; }
    bool InSet(FurnSet set) const;
    /// The recipe that a card teaches.
    std::string RecipeName() const;
    void Describe(RecordFields& field);
};

}  // namespace mirelo
