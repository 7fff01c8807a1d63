/*
 * Copies the progress of each recipe between the cookbook and a set of parallel lists, matched by
 * position alone. Reordering the recipe list would therefore hand saved progress to the wrong
 * recipes, while recipes added at its end keep their present values on load.
 */
#include "game/shell/records/save_food.h"

#include <algorithm>

#include "game/cooking/book/food_cookbook.h"

namespace mirelo {

std::string SaveFood::RecordData() {
    // The lists below are appended to, so without this a second save would hold every recipe
    // twice.
    m_data = {};
    m_data.displayCase = cookBook->SaveDisplayCase();
    for (const BookRecipe& entry : cookBook->allRecipes) {
        m_data.unlocked.push_back(entry.unlocked);
        m_data.made.push_back(entry.made);
        m_data.freshStock.push_back(entry.stock);
        m_data.highScore.push_back(entry.highScore);
        m_data.bestTime.push_back(entry.bestTime);
        m_data.bestGrade.push_back(entry.bestGrade);
        m_data.currentGrade.push_back(entry.currentGrade);
    }
    return Serialize(m_data);
}

void SaveFood::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    DeserializeInto(*data, m_data);

    auto& entries = cookBook->allRecipes;
    // With 45 recipes and 40 saved flags, the first 40 are set and the last 5 stay as they are.
    const std::size_t flagged = std::min({entries.size(), m_data.unlocked.size(), m_data.made.size()});
    for (std::size_t i = 0; i < flagged; ++i) {
        entries[i].unlocked = m_data.unlocked[i];
        entries[i].made = m_data.made[i];
    }
    // Counted apart from the flags: if a save lacks one of these lists, none of the numbers load,
    // but unlocked and made still do.
    const std::size_t counted = std::min({entries.size(), m_data.freshStock.size(), m_data.highScore.size(),
                                          m_data.bestTime.size(), m_data.bestGrade.size(), m_data.currentGrade.size()});
    for (std::size_t i = 0; i < counted; ++i) {
        // With a maximum of 10, a saved 14 becomes 10 and a saved -2 becomes 0.
        entries[i].stock = std::clamp(m_data.freshStock[i], 0, cookBook->maxStock);
        entries[i].highScore = m_data.highScore[i];
        entries[i].bestTime = m_data.bestTime[i];
        entries[i].bestGrade = m_data.bestGrade[i];
        entries[i].currentGrade = m_data.currentGrade[i];
    }
    cookBook->LoadDisplayCase(m_data.displayCase);
    cookBook->UpdateStock();
}

}  // namespace mirelo
