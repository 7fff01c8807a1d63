#include "game/items/shops/purchase.h"

#include <algorithm>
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

namespace {

const CharInput* PlayerInputs() {
    const char_controller* player = MireloGlobal::player();
    return player ? player->inputs.Get() : nullptr;
}

}  // namespace

// Counted from the last press that paged the talk, or ended it, or came after it ended: a shop that opens a moment
// after its talk may still be pressed on through.
void CarriedConfirm::Begin() {
    const CharInput* inputs = PlayerInputs();
    quietUntil = Time::RealNow() + kOpeningSeconds;
    lastPressAt = inputs ? std::max(inputs->PagedAt(), inputs->TalkPressedAt()) : -kReadingPauseSeconds;
    pressBeforeAt = -kInfinity;
    pressedOnTheBeat = false;
    carried = true;
    goesByRun = true;
}

void CarriedConfirm::Ask() {
    Notice();
    quietUntil = std::max(quietUntil, Time::RealNow() + kQuestionSeconds);
}

void CarriedConfirm::BeginAnswers(const Input& input) {
    const CharInput* inputs = PlayerInputs();
    const float now = Time::RealNow();
    quietUntil = now + kQuestionSeconds;
    lastPressAt = inputs ? inputs->PagedAt() : -kInfinity;
    pressBeforeAt = inputs ? lastPressAt - inputs->PageGap() : -kInfinity;
    pressedOnTheBeat = false;
    carried = true;
    goesByRun = false;
    // The press that showed them may be this frame's and not yet timed as a page; it is one of her paging, and sets
    // the beat instead of being judged by the one before it.
    if (!CharInput::TalkPressed(input) || now - lastPressAt < CharInput::kOneGestureSeconds) return;
    pressBeforeAt = std::exchange(lastPressAt, now);
    noticedFrame = Time::Frame();
}

float CarriedConfirm::SecondsUntilSettled() const {
    const float beat = lastPressAt - pressBeforeAt;
    const bool keepsBeat = !goesByRun && carried && beat <= CharInput::kLongestPaceSeconds;
    const float beatOverAt = keepsBeat ? lastPressAt + beat * (1 + kLateShare) : -kInfinity;
    const float runOverAt = goesByRun && carried ? lastPressAt + kReadingPauseSeconds : -kInfinity;
    return std::max(0.0f, std::max({quietUntil, beatOverAt, runOverAt}) - Time::RealNow());
}

float CarriedConfirm::Opacity() const {
    return Lerp(1.0f, kHeldBackOpacity, SecondsUntilSettled() / kClearingSeconds);
}

bool CarriedConfirm::OnTheBeat(float at) const {
    const float beat = lastPressAt - pressBeforeAt;
    const float late = at - lastPressAt - beat;
    return carried && beat <= CharInput::kLongestPaceSeconds && late >= -beat * kBeatShare && late <= beat * kLateShare;
}

// A tap that only chooses a card is pressing on as much as one that asks for it.
void CarriedConfirm::Heed(const Input& input) {
    if (!CharInput::TalkPressed(input)) return;
    if (Time::RealNow() < quietUntil) quietUntil = Time::RealNow() + kQuestionSeconds;
    Notice();
}

void CarriedConfirm::Notice() {
    const float now = Time::RealNow();
    // A tap on a prompt is pressed twice over: by the finger, then by the action that it feeds.
    if (std::exchange(noticedFrame, Time::Frame()) == Time::Frame() ||
        now - lastPressAt < CharInput::kOneGestureSeconds)
        return;
    if (goesByRun) {
        if (now - lastPressAt >= kReadingPauseSeconds) carried = false;
    } else {
        // At a talk's answers a press off the beat of her paging is one who has stopped paging: the presses she makes
        // from then on keep her own rhythm, and one at an answer is meant.
        pressedOnTheBeat = OnTheBeat(now);
        if (!pressedOnTheBeat) carried = false;
    }
    pressBeforeAt = std::exchange(lastPressAt, now);
}

bool CarriedConfirm::Answers() {
    Notice();
    if (Time::RealNow() >= quietUntil) return true;
    quietUntil = Time::RealNow() + kQuestionSeconds;
    return false;
}

// Asked only on a press. A click on a card or a button comes before the shop heeds the frame's presses.
bool CarriedConfirm::Settled() {
    Notice();
    if (Time::RealNow() < quietUntil) {
        quietUntil = Time::RealNow() + kQuestionSeconds;
        return false;
    }
    if (goesByRun) return !carried;
    if (pressedOnTheBeat) return false;
    carried = false;
    return true;
}

}  // namespace mirelo
