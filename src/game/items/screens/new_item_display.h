#pragma once

#include "engine/scene/component.h"
#include "game/items/item.h"

namespace mirelo {

class UiText;

/// The pop-ups for new items and designs, and the line beside the purse that shows the latest change of money. The
/// purse itself always reads all she has; the line only says what moved it last.
class NewItemDisplay : public Component {
public:
    /// `whereField`, when given, is a text field that says where the item went.
    void NewItem(const Item& m_Item, std::string_view whereField = {});
    /// `where` says where to find it, and `why`, when given, what earned it.
    void NewDesign(Sprite design, std::string_view where = {}, std::string_view why = {});
    /// Gains while the line still shows a gain add up on it; any other change takes its place.
    void AddRemoveMoney(double amount);
    /// A sale's takings: made during a talk, where the sale's card waits too, their line waits with it for the talk
    /// to end.
    void AddTakings(double amount);
    /// Puts out the line, as a pause menu does that hides it.
    void Settle();

    void OnFrame() override;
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
    /// Whether the line still shows a change, even as it fades out.
    bool LineUp() const;
    /// Given way with the purse to a window in front, as a shop's or the cookbook's, the line waits unseen, so that
    /// the last change told behind it shows once it goes.
    bool LineInSight() const;
    void ShowOnLine(double change);
    /// The line has been put out from outside, as by the dark of sleep.
    void ForgetPutOutLine();

    /// The change on the line: the gains in a row, or one loss.
    double tempMoney = 0;
    /// Takings held back until the talk they came in is over.
    double heldTakings = 0;
    /// Real seconds that the change on the line has been up; below nought, none is up.
    float lineSeconds = -1;
    bool fadingOut = false;
};

}  // namespace mirelo
