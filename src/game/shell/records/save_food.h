#pragma once

#include "engine/save/saver.h"

namespace mirelo {

class FoodCookbook;

/// Every list but `displayCase` has one entry for each recipe, in the order of the recipe list.
struct FoodData {
    std::vector<bool> unlocked;
    std::vector<int> displayCase;
    std::vector<bool> made;
    std::vector<int> freshStock, highScore, bestTime, bestGrade, currentGrade;

    void Describe(RecordFields& field) {
        field("unlocked", unlocked), field("displayCase", displayCase), field("made", made);
        field("freshStock", freshStock), field("highScore", highScore), field("bestTime", bestTime);
        field("bestGrade", bestGrade), field("currentGrade", currentGrade);
    }
};

/// Saves the cookbook and the display case.
class SaveFood : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<FoodCookbook> cookBook;
    FoodData m_data;
};

}  // namespace mirelo
