#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "game/items/item.h"

namespace mirelo {

class UiText;

/// The pop-ups for new items and designs, and the line that shows each change of money. The changes show one after
/// another, each with its own sign, so that a sale landing as she pays never hides the price behind the takings.
class NewItemDisplay : public Component {
public:
    /// `whereField`, when given, is a text field that says where the item went.
    void NewItem(const Item& m_Item, std::string_view whereField = {});
    /// `where` says where to find it, and `why`, when given, what earned it.
    void NewDesign(Sprite design, std::string_view where = {}, std::string_view why = {});
    /// Gains in quick succession add up. A change that comes while another is still to be read waits its turn.
    void AddRemoveMoney(double amount);
    /// A sale's takings: made during a talk, where the sale's card waits too, they wait with it for the talk to end,
    /// so that the purse never goes up in a talk with no word of why.
    void AddTakings(double amount);
    /// The sum of the changes still waiting for the line: the purse leaves them out, so that it always reads the total
    /// that the change on the line has brought it to.
    double MoneyNotYetShown() const;
    /// The takings not yet read beside the purse, as those come in behind a shop's window: its purse leaves them out,
    /// so that it never goes up with no word of why. What she pays there it shows at once, as the price she agreed to.
    double GainsNotYetSeen() const;
    /// Puts out the line and forgets what waited for it, so that the purse reads what she has: a pause menu hides
    /// the line, and would otherwise stand over a purse short of the changes a shop has already told.
    void Settle();

    void OnFrame() override;
    void OnDisable() override;

    Template slotTemplate;    ///< holds an item view, and texts "Name" and "Where"
    Template designTemplate;  ///< holds a picture "Design" and texts "Why" and "Where"
    float popUpSeconds = 3;
    Ref<UiText> moneyText;
    float moneyDisplayDelay = 2;  ///< seconds before the line fades
    /// Real seconds that a change stays on the line before the next one waiting takes its place.
    float moneyReadSeconds = 1.5f;
    Color gainColor{0, 1, 0, 1};
    Color lossColor{1, 0, 0, 1};

    Event<> OnPopUp;

private:
    SceneObject& PopUp(const Template& popUp);
    /// Whether the line still shows a change, even as it fades out.
    bool LineUp() const;
    /// Given way with the purse to a window in front, as a shop's or the cookbook's, the line waits unseen, so that a
    /// price or takings told behind it show once it goes.
    bool LineInSight() const;
    void ShowOnLine(double change);
    /// The line has been put out from outside, as by the dark of sleep: what waited goes unsaid with it.
    void ForgetPutOutLine();

    /// The change on the line: the gains in a row, or one loss.
    double tempMoney = 0;
    /// As much of it as has been in sight long enough to be read.
    double seenOfLine = 0;
    /// Changes to come on the line, in order; gains in a row are one.
    std::deque<double> waiting;
    /// Takings held back until the talk they came in is over.
    double heldTakings = 0;
    /// Real seconds that the change on the line has been up; below nought, none is up.
    float lineSeconds = -1;
    bool fadingOut = false;
};

}  // namespace mirelo
