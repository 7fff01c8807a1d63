#pragma once

#include "engine/scene/component.h"
#include "game/items/item.h"

namespace mirelo {

class UiText;

/// The pop-ups for new items and designs, and the line that shows each change of money.
class NewItemDisplay : public Component {
public:
    /// `whereField`, when given, is a text field that says where the item went.
    void NewItem(const Item& m_Item, std::string_view whereField = {});
    /// `where` says where to find it, and `why`, when given, what earned it.
    void NewDesign(Sprite design, std::string_view where = {}, std::string_view why = {});
    /// Gains in quick succession add up.
    void AddRemoveMoney(double amount);

    void OnDisable() override;

    Template slotTemplate;    ///< holds an item view, and texts "Name" and "Where"
    Template designTemplate;  ///< holds a picture "Design" and texts "Why" and "Where"
    float popUpSeconds = 3;
    Ref<UiText> moneyText;
    float moneyDisplayDelay = 2;  ///< seconds before the line fades
    Color gainColor{0, 1, 0, 1};
    Color lossColor{1, 0, 0, 1};

    Event<> OnPopUp;

private:
    SceneObject& PopUp(const Template& popUp);

    double tempMoney = 0;
    RoutineHandle hideMoney;
};

}  // namespace mirelo
