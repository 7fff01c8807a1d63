/*
 * Shows brief pop-ups for new items and designs, and runs the single money line. Each pop-up is a
 * fresh object with its removal already set, so nothing here keeps track of it. Money changes pass
 * through AddRemoveMoney to ShowOnLine, which restarts the line's clock; OnFrame then ages it,
 * fades it and marks it free with `lineSeconds` at -1. Takings made during a talk gather in
 * `heldTakings` until OnFrame finds the talk over.
 */
#include "game/items/screens/new_item_display.h"

#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/items/inventory/item_view.h"
#include "game/items/item_database.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 2;

}  // namespace

SceneObject& NewItemDisplay::PopUp(const Template& popUp) {
    SceneObject& object = popUp.Instantiate(&Owner());
    Destroy(object, popUpSeconds);
    OnPopUp.Raise();
    return object;
}

void NewItemDisplay::NewItem(const Item& m_Item, std::string_view whereField) {
    SceneObject& popUp = PopUp(slotTemplate);
    auto& view = *popUp.GetInChildren<ItemOnObject>(Inactive::Include);
    // The view gets its own copy, since the pop-up outlasts this call.
    view.item = std::make_shared<Item>(m_Item);
    view.text->SetEnabled(m_Item.itemValue > 1);
    view.Show();
    if (const char_controller* player = MireloGlobal::player())
        if (const auto* wearer = player->Owner().Get<ClothesManager>()) wearer->DyeIcon(*view.image, m_Item);
    popUp.Require("Name").Require<UiText>().text =
        ItemDatabase().GetLocalizedName(m_Item, Use<Localization>().Language());
    SceneObject& where = popUp.Require("Where");
    where.SetActive(!whereField.empty());
    if (!whereField.empty()) where.Require<UiText>().text = Translate(whereField);
}

void NewItemDisplay::NewDesign(Sprite design, std::string_view where, std::string_view why) {
    SceneObject& popUp = PopUp(designTemplate);
    popUp.Require("Design").Require<UiImage>().sprite = std::move(design);
    // These texts are shown as given, whereas NewItem translates its `whereField`.
    for (const auto& [name, text] : {std::pair{"Why", why}, std::pair{"Where", where}}) {
        SceneObject& line = popUp.Require(name);
        line.SetActive(!text.empty());
        line.Require<UiText>().text = std::string(text);
    }
}

void NewItemDisplay::AddRemoveMoney(double amount) {
    if (amount == 0) return;
    // While +10 is up, a gain of 5 shows +15; a loss of 3 then shows -3, and a gain of 4 after
    // that shows +4.
    ShowOnLine(LineUp() && amount > 0 && tempMoney > 0 ? tempMoney + amount : amount);
}

void NewItemDisplay::AddTakings(double amount) {
    if (Dialogue().IsBusy()) {
        heldTakings += amount;
        return;
    }
    AddRemoveMoney(amount);
}

bool NewItemDisplay::LineUp() const {
    return lineSeconds >= 0;
}

bool NewItemDisplay::LineInSight() const {
    const auto* box = moneyText->Owner().Get<UiRect>();
    return !box || box->Visible();
}

void NewItemDisplay::ShowOnLine(double change) {
    tempMoney = change;
    lineSeconds = 0;
    // A change that comes during the fade brings the line back for its full time.
    fadingOut = false;
    moneyText->color = change > 0 ? gainColor : lossColor;
    moneyText->text = MoneyChangeText(change);
    moneyText->CrossFadeAlpha(1, kFadeInSeconds, true);
}

void NewItemDisplay::ForgetPutOutLine() {
    // A clear line is normal during its own fade-in or fade-out, so only one found clear between
    // them was put out elsewhere. Forgetting it keeps the next gain from adding to a sum no longer
    // seen.
    if (fadingOut || lineSeconds < kFadeInSeconds || moneyText->Tint().a > 0) return;
    lineSeconds = -1;
    tempMoney = 0;
}

void NewItemDisplay::OnFrame() {
    // Stands before the early return, because takings may come when no line is up.
    if (heldTakings != 0 && !Dialogue().IsBusy()) AddRemoveMoney(std::exchange(heldTakings, 0));
    if (!moneyText || !LineUp()) return;
    ForgetPutOutLine();
    // Asked again because the call above may have ended the line. Out of sight, its clock stands
    // still.
    if (!LineUp() || !LineInSight()) return;
    // Real seconds, so that neither a fast clock nor a paused one holds the line.
    lineSeconds += Time::RealDelta();
    if (!fadingOut && lineSeconds >= moneyDisplayDelay) {
        fadingOut = true;
        moneyText->CrossFadeAlpha(0, kFadeOutSeconds, true);
    }
    // With the default delay of 2 seconds the fade starts at 2 and the line ends at 4; until then
    // a gain still adds to it.
    if (fadingOut && lineSeconds >= moneyDisplayDelay + kFadeOutSeconds) {
        lineSeconds = -1;
        tempMoney = 0;
    }
}

void NewItemDisplay::OnDisable() {
    Settle();
}

void NewItemDisplay::Settle() {
    // Held takings are dropped too, or their line would appear after the settling; only the
    // display forgets them.
    heldTakings = 0;
    lineSeconds = -1;
    tempMoney = 0;
    if (moneyText) moneyText->CrossFadeAlpha(0, 0);
}

}  // namespace mirelo
