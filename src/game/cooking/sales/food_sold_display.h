#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mirelo {

class UIFollowTransform;
struct Recipe;
enum class SaleView;

/// The HUD's short notices of a sale, of a dish that has run out, and of one that went on show. A notice waits, unseen,
/// while a screen covers the HUD or the HUD is hidden, so that no sale is missed behind the cookbook or a hidden HUD.
/// One that she has had the time to read is done once a screen covers it: it never comes back as a second sale.
class FoodSoldDisplay : public Component {
public:
    /// Has the pictures "Portrait", "Dish" and "Grade", the texts "Money" and "What", the line "Why", shown for a sale
    /// that paid more than the dish's price, and the line "Away", shown for a sale that she could not have seen.
    Template slotTemplate;
    /// Has the picture "Dish" and the text "What".
    Template staleTemplate;
    /// Has the picture "Dish".
    Template shelvedTemplate;
    /// Real seconds in sight, so that neither a fast clock nor a paused one keeps a notice up.
    float seconds = 4;
    /// A sale's notice stays a little longer: it comes with the money, the customer's words and, the first time, the
    /// list moving on, and she may be reading any of those first.
    float saleSeconds = 7;
    /// By grade; the last stands for every grade that is no medal.
    std::array<Sprite, 4> stars;
    /// While it holds, as while she follows a recipe, the screen is the game's own panels': notices wait unseen.
    std::function<bool()> heldBack;
    /// Where she was at the sale; unset, she saw it.
    std::function<SaleView()> view;
    /// The money rising by the case, for a sale made where she is.
    Ref<UIFollowTransform> byTheCase;
    Ref<SceneObject> caseTop;

    void NewItem(const Recipe& recipe, const std::string& character, int money, int grade);
    void StaleNotify(const Recipe& recipe);
    void ShelvedNotify(const Recipe& recipe);

    void OnFrame() override;

private:
    struct Notice {
        Ref<SceneObject> slot;
        float secondsLeft = 0;
        float secondsSeen = 0;
    };

    /// The HUD may be faded out or switched off with no screen in front, as when she hides it to look round: a notice
    /// then waits, as behind a screen, or it would run out unseen.
    bool InSight() const;
    SceneObject& AddSlot(const Template& slot, const Recipe& recipe, float lasts);
    /// A notice of a sale she was not there for says where she was, so that it never seems to come from nowhere.
    static void SayWhereSheWas(SceneObject& slot, SaleView seen);
    /// `price` is the dish's, by its grade, before the customer's liking.
    static void SayWhyPaidMore(SceneObject& slot, int price, int money);
    void PopByTheCase(int money);

    std::vector<Notice> notices;
};

}  // namespace mirelo
