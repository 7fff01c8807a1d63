#include "game/items/shops/purchase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/scene/time.h"
#include "game/items/item.h"
#include "game/items/item_database.h"
#include "game/items/screens/new_item_display.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

bool CheckMoney(const Item& item) {
    if (DialogueBridge::Money() >= item.price) return true;
    ShowAlert("Not enough moneys");
    PlayInterfaceSound("Error");
    return false;
}

std::string BuyLabel(const Item& item) {
    return TranslateNamed("Buy {name}", ItemDatabase().GetLocalizedName(item, Use<Localization>().Language()));
}

void Pay(const Item& item) {
    MireloGlobal::lua()->AddRemoveMoney(-item.price);
}

void TellBought(const Item& item) {
    NewItemDisplay* display = MireloGlobal::newItem();
    if (!display) return;
    Item one = item;
    one.itemValue = 1;
    display->NewItem(one, item.itemType == ItemType::Recipe    ? "In your cookbook"
                          : item.itemType == ItemType::Clothes ? "In your Wardrobe"
                                                               : "In your Bag");
}

// Counted from the last press that paged the talk, as well as from the opening: the talk's last line and the
// shop's own opening moment may already have been a pause.
void CarriedConfirm::Begin() {
    const char_controller* player = MireloGlobal::player();
    const CharInput* inputs = player ? player->inputs.Get() : nullptr;
    const float talkPressedAt = inputs ? inputs->TalkPressedAt() : -kInfinity;
    quietSeconds = std::max(kQuietSeconds, (inputs ? inputs->TalkPace() : 0) * kPaceMargin);
    shownAt = Time::RealNow();
    quietUntil = std::max(shownAt + kOpeningSeconds, talkPressedAt + quietSeconds);
    lastPressAt = inputs ? inputs->PagedAt() : -kLongestBeatSeconds;
    pressBeforeAt = inputs ? lastPressAt - inputs->PageGap() : -kInfinity;
    pressedOnTheBeat = false;
    carried = true;
    longestBeat = kLongestBeatSeconds;
    slowestGap = inputs ? inputs->SlowestPageGap() : 0;
    goesByRun = true;
}

bool CarriedConfirm::AskedInARun() {
    Notice();
    const bool inARun = Time::RealNow() < quietUntil || pressedOnTheBeat;
    // Her beat still tells a press that answers from one that only pages on.
    if (!inARun) carried = false;
    return inARun;
}

void CarriedConfirm::Ask(bool inARun) {
    if (!inARun) quietSeconds = kQuestionSeconds;
    quietUntil = std::max(quietUntil, Time::RealNow() + quietSeconds);
}

void CarriedConfirm::BeginAnswers() {
    Begin();
    quietSeconds = kQuestionSeconds;
    quietUntil = Time::RealNow() + kQuestionSeconds;
    longestBeat = CharInput::kLongestPaceSeconds;
    goesByRun = false;
}

float CarriedConfirm::SecondsUntilSettled() const {
    const float beat = lastPressAt - pressBeforeAt;
    const float beatOverAt = carried && beat <= longestBeat ? lastPressAt + beat * (1 + kBeatShare) : -kInfinity;
    const float runOverAt = RunWindow() > 0 ? lastPressAt + RunWindow() : -kInfinity;
    return std::max(0.0f, std::max({quietUntil, beatOverAt, runOverAt}) - Time::RealNow());
}

bool CarriedConfirm::JustShown() const {
    return Time::RealNow() < shownAt + kOpeningSeconds;
}

bool CarriedConfirm::OnTheBeat(float at) const {
    const float beat = lastPressAt - pressBeforeAt;
    return carried && beat <= longestBeat && std::abs(at - lastPressAt - beat) <= beat * kBeatShare;
}

float CarriedConfirm::RunWindow() const {
    return goesByRun && carried ? std::min(slowestGap * kPaceMargin, longestBeat) : 0;
}

bool CarriedConfirm::InTheRun(float at) const {
    return at - lastPressAt <= RunWindow();
}

// A tap that only chooses a card is pressing on as much as one that asks for it.
void CarriedConfirm::Heed(const Input& input) {
    if (!CharInput::TalkPressed(input)) return;
    if (Time::RealNow() < quietUntil) quietUntil = Time::RealNow() + quietSeconds;
    Notice();
}

void CarriedConfirm::Notice() {
    const float now = Time::RealNow();
    // A tap on a prompt is pressed twice over: by the finger, then by the action that it feeds.
    if (std::exchange(noticedFrame, Time::Frame()) == Time::Frame() || now - lastPressAt < kOneGestureSeconds) return;
    const bool inTheRun = InTheRun(now);
    if (inTheRun) slowestGap = std::max(slowestGap, now - lastPressAt);
    pressedOnTheBeat = OnTheBeat(now) || inTheRun;
    // At a talk's answers a press off the beat of her paging is one who has stopped paging: the presses she makes from
    // then on keep her own rhythm, not a run, and one at an answer is meant.
    if (!goesByRun && !pressedOnTheBeat) carried = false;
    pressBeforeAt = std::exchange(lastPressAt, now);
}

// Asked only on a press. A click on a card or a button comes before the shop heeds the frame's presses.
bool CarriedConfirm::Settled() {
    Notice();
    if (Time::RealNow() < quietUntil) {
        quietUntil = Time::RealNow() + quietSeconds;
        return false;
    }
    if (pressedOnTheBeat) return false;
    // Once one press has been taken she is choosing here, and her own rhythm is nothing carried over.
    carried = false;
    return true;
}

}  // namespace mirelo
