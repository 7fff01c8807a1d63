#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/properties.h"

namespace mirelo {

/// Saves store these as numbers.
enum MotifCategory { kShapeMotifs, kSimpleMotifs, kAnimalMotifs, kFoodMotifs, kItemMotifs, kMotifCategories };

/// A motif, and what earns it.
struct DesignTexture {
    TexturePtr texture() const;
    /// The text field of its name.
    std::string NameField() const;

    std::string image;
    bool unlocked = false;
    int itemID = -1;
    /// Of a townsperson, an animal or a recipe.
    std::string name;
    std::string quest;
    /// The friendship to pass.
    float unlockScore = 0;
    /// A `kitty_AI::Animal_Type`. Cats count as no kind, and go by name.
    int animal_Type = 0;
    /// Announced, and not yet looked at in the grid.
    bool fresh = false;
};

/// The text field that names each category, on its tab of the grid and in the pop-up of a new motif.
inline constexpr std::array<const char*, kMotifCategories> kMotifCategoryFields{
    "Shape Motifs", "Friend Motifs", "Animal Motifs", "Food Motifs", "Thing Motifs"};

/// The text fields of the wardrobe's buttons on the way to the motifs, from its first screen; the pop-up of a new motif
/// names the way by them.
namespace wardrobe_way {
inline constexpr const char* kClothes = "Outfit";
inline constexpr const char* kDye = "Dye";
inline constexpr const char* kPattern = "Pattern";
inline constexpr const char* kMotif = "Motif";
}  // namespace wardrobe_way

using MotifLists = std::array<std::vector<DesignTexture>, kMotifCategories>;

/// The lists of assets/motifs.lua, as a new game has them.
const MotifLists& Motifs();
/// Numbers outside the lists give the first motif.
const DesignTexture& MotifAt(int category, int slot);

}  // namespace mirelo
