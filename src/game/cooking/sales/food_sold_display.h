#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mirelo {

struct Recipe;

/// The HUD's short notices of a sale, of a dish that has run out, and of one that went on show. A notice waits, unseen,
/// while a screen covers the HUD, so the first sale is not missed behind the cookbook.
class FoodSoldDisplay : public Component {
public:
    /// Has the pictures "Portrait", "Dish" and "Grade", and the text "Money".
    Template slotTemplate;
    /// Has the picture "Dish".
    Template staleTemplate;
    /// Has the picture "Dish".
    Template shelvedTemplate;
    float seconds = 5;
    /// By grade; the last stands for every grade that is no medal.
    std::array<Sprite, 4> stars;

    void NewItem(const Recipe& recipe, const std::string& character, int money, int grade);
    void StaleNotify(const Recipe& recipe);
    void ShelvedNotify(const Recipe& recipe);

    void OnFrame() override;

private:
    struct Notice {
        Ref<SceneObject> slot;
        float secondsLeft = 0;
    };

    SceneObject& AddSlot(const Template& slot, const Recipe& recipe);

    std::vector<Notice> notices;
};

}  // namespace mirelo
