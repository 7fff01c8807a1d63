#include "game/player/char_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/riding/rider.h"
#include "game/animals/toys/toy.h"
#include "game/cooking/stations/pour_aim.h"
#include "game/creator/char_creator_main.h"
#include "game/input_action.h"
#include "game/items/house/bed.h"
#include "game/people/npcs/npc_manager.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

/// A press that also mounts is not a grab.
bool GrabPressed(const Input& input) {
    return input.Pressed(InputAction::Grab) && !input.Pressed(InputAction::Mount);
}

/// Whether one of the confirm button's controls on the device in use is not also the jump's, as Return is not Space.
bool TalkHasAButtonOfItsOwn(const Input& input) {
    const std::vector<Binding> jumps = input.BindingsOf(InputAction::Jump, input.LastDevice());
    const auto jumpsToo = [&jumps](const Binding& confirm) {
        return std::ranges::any_of(jumps, [&confirm](const Binding& jump) { return jump.control == confirm.control; });
    };
    return !std::ranges::all_of(input.BindingsOf(InputAction::UISubmit, input.LastDevice()), jumpsToo);
}

/// Space confirms in menus and jumps in the world: where talking has a button of its own, the jump button's press
/// jumps, or stands her up from a seat, rather than greeting whoever is near. On a pad, A does both, and talks.
bool GreetPressed(const Input& input) {
    if (!input.Pressed(InputAction::UISubmit)) return false;
    return !input.Pressed(InputAction::Jump) || !TalkHasAButtonOfItsOwn(input);
}

/// A word about someone or something, by name when it has one.
std::string Named(const char* plain, const char* named, const std::string& name) {
    return name.empty() ? Translate(plain) : TranslateNamed(named, name);
}

/// On a touch screen the hand button by her thumb is the one to reach for: with nothing for her hands it talks, as a
/// tap on the talk prompt does, which may be moving with whom it names.
bool HandButtonTalks(const Input& input, const char_controller& her) {
    const ContextPrompt& prompt = *her.prompt;
    return input.LastDevice() == Device::Touch && GrabPressed(input) && !her.m_Holding && !her.ToyShown() &&
           !her.Riding() && !prompt.currentTarget && !prompt.ShownTarget() && !prompt.LiftedOnTurning();
}

bool MouseClicked(const Input& input) {
    const std::vector<Pointer>& pointers = input.Pointers();
    return !pointers.empty() && pointers.front().id == Pointer::kMouse && pointers.front().pressed;
}

// Petting lasts as long as the button is held; a press that is only a tap is told so.
constexpr float kTapSeconds = 0.5f;
// Beside the bed's edge, on the bed's own storey.
constexpr float kBesideBedMetres = 1.2f;
constexpr float kSameStoreyMetres = 1;
constexpr const char* kTurnToTalkLabel = "Turn to face them to talk";
constexpr const char* kTurnToNamedLabel = "Turn to face {name} to talk";
constexpr const char* kStepUpToTalkLabel = "Step up to them to talk";
constexpr const char* kStepUpNamedLabel = "Step up to {name} to talk";
constexpr const char* kGoRoundLabel = "Go round to them to talk";
constexpr const char* kGoRoundNamedLabel = "Go round to {name} to talk";
constexpr const char* kStepUpToLiftLabel = "Step up to it to pick it up";
constexpr const char* kStepUpToLiftNamedLabel = "Step up to {name} to pick them up";
constexpr const char* kStepUpToPetLabel = "Step up to it to pet it";
constexpr const char* kStepUpToPetNamedLabel = "Step up to {name} to pet them";
constexpr const char* kStepUpToSprayLabel = "Step up to it to use the potion";
constexpr const char* kStepUpToSprayNamedLabel = "Step up to {name} to use the potion";
constexpr const char* kStepUpToPourLabel = "Step up to it to pour";
constexpr const char* kStepUpToPourNamedLabel = "Step up to {name} to pour";
constexpr const char* kLiftFirstLabel = "Pick it up first";
constexpr const char* kLiftFirstNamedLabel = "Pick up {name} first";
constexpr const char* kNothingToUseLabel = "Nothing in reach to use";
constexpr const char* kTooSmallToRideLabel = "Too small to ride";
constexpr const char* kTooSmallToRideNamedLabel = "{name} is too small to ride";
constexpr const char* kStepUpToRideLabel = "Step up to it to ride";
constexpr const char* kStepUpToRideNamedLabel = "Step up to {name} to ride";
// Presses closer together than this are one hurried player pressing on through a talk.
constexpr float kTalkPressesApartSeconds = 0.6f;
// After a screen or a talk has gone, as long as a hurried second press of the button that closed it takes; a press
// after this is a new one, made with the world in view again.
constexpr float kScreenGuardSeconds = 0.5f;
/// Frames that a screen has been up before the presses are its own.
constexpr int kNewScreenFrames = 2;
constexpr float kClickSeconds = 0.3f;  // from the press of a click to its letting go
// Longer than a lift takes, short of a press long forgotten.
constexpr float kStoreKeptSeconds = 1.5f;
// Once she has turned to someone, the prompt offers them within a step or two if they are in reach at all.
constexpr float kOfferAfterTurnSeconds = 0.2f;
// About the time from reading the prompt to the press landing.
constexpr float kJustOfferedSeconds = 0.75f;

}  // namespace

bool CharInput::TalkPressed(const Input& input) {
    const auto tapped = [](const Pointer& pointer) { return pointer.pressed; };
    return input.Pressed(InputAction::UISubmit) || input.Pressed(InputAction::Grab) ||
           std::ranges::any_of(input.Pointers(), tapped);
}

void CharInput::OnCreate() {
    charplayer = Owner().Require<char_controller>();
    Dialogue().OnConversationEnd.Wire(*this, [this] {
        leftTalk = Dialogue().Conversant();
        talkPressedAt = Time::RealNow();
    });
}

// Every press, since a shop opens a moment after the talk that asked for it, and presses on through the wait.
void CharInput::WatchTalkPresses(const Input& input) {
    if (TalkPressed(input)) talkPressedAt = Time::RealNow();
    if (leftTalk && Time::RealNow() - talkPressedAt >= kTalkPressesApartSeconds) leftTalk = nullptr;
}

// Only presses while a talk is on: the one that greets her may follow a walk of any length.
void CharInput::TimeTalkPaging(const Input& input) {
    if (!Dialogue().IsBusy() || !TalkPressed(input)) return;
    const float apart = Time::RealNow() - pagedAt;
    // A tap on a prompt is pressed twice over: by the finger, then by the action that it feeds.
    if (apart < kOneGestureSeconds) return;
    gapBefore = pageGap;
    pageGap = apart;
    pagedAt = talkPressedAt = Time::RealNow();
    if (keptPaceFrame == Time::Frame()) KeepPaceOverPick();
}

// A click picks as it is let go, a moment after its press was timed; a key picks in the frame of its press, which may
// be timed after the pick.
void CharInput::KeepPaceOverPick() {
    if (Time::RealNow() - pagedAt > kClickSeconds) {
        keptPaceFrame = Time::Frame();
        return;
    }
    pageGap = gapBefore;
}

void CharInput::OnFrame() {
    const Input& input = Use<Input>();
    const bool inMenu = Time::Scale() != 1;
    if (inMenu) waitFrame = true;
    KeepScreenPresses(ScreenUp());
    pressRunsOn = RunsOnFromScreen(input);
    const Toy* toy = charplayer->EquippedToy();
    const bool toyPressed = toy && input.Pressed(InputAction::UseToy);
    if (toyPressed && toy->remoteControl) charplayer->ToyOn();
    ReadReleases(input);
    WatchTalkPresses(input);
    TimeTalkPaging(input);
    UpdateTalkHint();
    UpdateWalkUpHint();
    // A conversation pauses the player only after a moment, in which no screen may open over it; and the press that
    // ended one does nothing else.
    if (Time::Scale() == 0 || Dialogue().IsBusy()) return;
    if (input.Pressed(InputAction::Inventory) && !charplayer->tiny) return charplayer->ToggleInventory();

    if (input.Pressed(InputAction::AnimalMenu)) charplayer->AnimalMenu();
    if (charplayer->ToyShown() && !inMenu && !pressRunsOn && GrabPressed(input)) charplayer->GrabButton();
    if (toyPressed && !toy->remoteControl) charplayer->ToyOn();
    if (charplayer->paused || inMenu || std::exchange(waitFrame, false)) return;
    ReadFreePlay(input);
}

// A screen that closed after this frame's look, as the one that hands her the controls does, is let go of now: a
// press in the next frame is already hers.
void CharInput::OnLateFrame() {
    if (screenFrames > 0 && !ScreenUp()) KeepScreenPresses(false);
}

bool CharInput::PauseMenuUp() {
    const Ref<PauseManager> menus = MireloGlobal::pauseMenu();
    const auto up = [](const Ref<SceneObject>& menu) { return menu && menu->ActiveInHierarchy(); };
    return menus && (up(menus->pauseMenu) || up(menus->foodPause));
}

bool CharInput::ScreenUp() {
    return Time::Scale() != 1 || Dialogue().IsBusy();
}

void CharInput::KeepScreenPresses(bool inScreen) {
    if (inScreen) {
        talkInScreen |= Dialogue().IsBusy();
        pauseMenuInScreen |= PauseMenuUp();
        // The last screen's guard keeps a hurried press from running on into play; a screen that has come up since,
        // such as the book just opened or a menu, takes each press made while it shows. Not at its very first frame,
        // which may be the one that closed the last.
        if (++screenFrames == kNewScreenFrames) Use<Input>().LiftGuards();
        return;
    }
    if (screenFrames == 0) return;
    // The press that closed it may have come in this very frame, before the screen went.
    Input& input = Use<Input>();
    if (const int buttons = TalkButtonsPressed(input, Dialogue().IsBusy())) TakeScreenPress(buttons);
    const int frames = std::exchange(screenFrames, 0) + 1;
    input.IgnoreRecentPresses(frames);
    // Pressed again at once, the buttons that moved it on are still its own: on a pad the confirm also jumps. The
    // grab button pages a talk, but in the Bag its key turns the tabs.
    // A pause menu's Continue goes back to what she was doing, where the same button may be held at once (a pad's
    // bellows): only the Bag and talks are pressed through in a hurry.
    if (!std::exchange(pauseMenuInScreen, false))
        input.GuardRecentPresses(InputAction::UISubmit, frames, kScreenGuardSeconds);
    if (std::exchange(talkInScreen, false)) input.GuardRecentPresses(InputAction::Grab, frames, kScreenGuardSeconds);
}

// A tap on an on-screen button, and the action it gives a frame later, are one press.
void CharInput::TakeScreenPress(int buttons) {
    const bool samePress = screenPressFrame >= Time::Frame() - 1;
    screenButtons = samePress ? screenButtons | buttons : buttons;
    screenPressAt = Time::RealNow();
    screenPressFrame = Time::Frame();
}

// A confirm that closes the Bag or a talk is often pressed twice in a hurry, as to choose and then use: the second
// press of the same button is still the screen's, and must not greet whoever stands near or sit her on the bench
// beside her. Another button, such as the grab button that sprays the potion just chosen, is hers at once.
bool CharInput::RunsOnFromScreen(const Input& input) {
    const bool inScreen = ScreenUp();
    const int buttons = TalkButtonsPressed(input, inScreen ? Dialogue().IsBusy() : true);
    if (buttons == 0) return false;
    // An on-screen button gives its action a frame after the tap on it.
    const bool buttonTapped = tapRanOnFrame == Time::Frame() - 1;
    const bool same = (buttons & screenButtons) != 0 || buttonTapped;
    const bool runsOn = same && Time::RealNow() - screenPressAt < kTalkPressesApartSeconds;
    if (runsOn && (buttons & kTapAnywhere)) tapRanOnFrame = Time::Frame();
    if (runsOn || inScreen) TakeScreenPress(buttons);
    return runsOn && !inScreen;
}

// A tap anywhere pages a talk, so after one any tap runs on; a screen takes only the taps on its own buttons.
int CharInput::TalkButtonsPressed(const Input& input, bool tapsCount) {
    const bool tapped = tapsCount && std::ranges::any_of(input.Pointers(), &Pointer::pressed);
    return (input.Pressed(InputAction::UISubmit) ? kConfirmButton : 0) | GrabButtonPressed(input) |
           (tapped ? kTapAnywhere : 0);
}

int CharInput::GrabButtonPressed(const Input& input) {
    if (!GrabPressed(input)) return 0;
    return MouseClicked(input) ? kClickButton : kGrabButton;
}

void CharInput::ReadReleases(const Input& input) {
    if (input.Released(InputAction::Grab)) {
        HintHowToPour();
        charplayer->UnGrabButton();
    }
    // By its state, not its release: the button may have been let go while nobody was listening.
    if (charplayer->currentPetting && !input.Held(InputAction::Pet)) EndPetting();
    if (!input.Held(InputAction::UseToy)) charplayer->ToyOff();
}

void CharInput::EndPetting() {
    const Petbutton& petting = *charplayer->currentPetting;
    const std::string name = petting.kittyAI ? petting.kittyAI->animalName : "";
    const bool tapped = !petting.Petting || Time::Now() - petPressedAt < kTapSeconds;
    charplayer->StopPetting();
    if (!tapped) return;
    if (name.empty()) return ShowAlert("Hold to Pet");
    Use<Alerts>().Show(TranslateNamed("Hold to pet {name}", name), kDefaultAlertSeconds);
}

// Held out of her reach, the pet button says to step up rather than nothing.
void CharInput::PressPet() {
    petPressedAt = Time::Now();
    if (const kitty_AI* far = charplayer->currentPetting ? nullptr : charplayer->AnimalShortOfPetting())
        return Use<Alerts>().Show(Named(kStepUpToPetLabel, kStepUpToPetNamedLabel, far->animalName),
                                  kDefaultAlertSeconds);
    charplayer->StartPetting();
}

void CharInput::PressStore() {
    if (!charplayer->LiftingAnimal()) {
        HintHowToStore();
        return charplayer->StoreButton();
    }
    storeKeptAt = Time::Now();
}

void CharInput::StoreOnceInArms() {
    if (!storeKeptAt) return;
    if (Time::Now() - *storeKeptAt > kStoreKeptSeconds || !charplayer->m_Holding) return storeKeptAt.reset();
    if (!charplayer->HoldsAnimalInArms()) return;
    storeKeptAt.reset();
    charplayer->StoreButton();
}

void CharInput::Greet(SceneObject& npc) {
    turnedToTalk = nullptr;
    // The shop that was just asked for would open over the new conversation.
    const Ref<DialogueBridge> bridge = MireloGlobal::lua();
    if (!bridge || !bridge->StoreOpening()) SendOnUse(npc, Owner());
}

void CharInput::GreetFacing(SceneObject& npc) {
    // Seated, she talks from her seat, as to Kiva beside her on a bench.
    if (charplayer->sitting || charplayer->prompt->Faces(npc) || !TurnToTalk(&npc)) Greet(npc);
}

bool CharInput::TurnToTalk(SceneObject* greeted) {
    const char_controller& her = *charplayer;
    if (!greeted || her.Turning()) return false;
    // One walking past would be out of reach by the time she has turned.
    NPCManager::HoldFor(*greeted);
    charplayer->TurnToFace(*greeted, [this](SceneObject& someone) {
        turnedToTalk = someone;
        turnedToTalkAt = Time::Now();
    });
    return true;
}

// Turned, she greets them when the prompt offers them; if it does not, as when they are a step too far, she is told.
void CharInput::GreetOnceTurned() {
    if (!turnedToTalk) return;
    if (charplayer->prompt->TalkOffer() == turnedToTalk.Get()) return Greet(*turnedToTalk);
    if (Time::Now() - turnedToTalkAt < kOfferAfterTurnSeconds) return;
    turnedToTalk = nullptr;
    HintHowToTalk();
}

// She is held for the press, and greeted once the prompt offers her again; if it does not, the word says to step up.
bool CharInput::TalkToJustOffered() {
    if (!lastOffered || Time::Now() - lastOfferedAt > kJustOfferedSeconds || !lastOffered->ActiveInHierarchy() ||
        JustTalkedTo(*lastOffered))
        return false;
    const Vec3 way = Flat(lastOffered->Position() - charplayer->Owner().Position());
    if (Length(way) > ContextPrompt::kStepUpHintMetres) return false;
    NPCManager::HoldFor(*lastOffered);
    turnedToTalk = lastOffered;
    turnedToTalkAt = Time::Now();
    lastOffered = nullptr;
    return true;
}

bool CharInput::CallOverBeforeHer() {
    const std::optional<ContextPrompt::TalkHint> hint = charplayer->prompt->WordToTalk();
    if (!hint || !hint->before) return false;
    NPCManager::HoldFor(*hint->someone);
    if (!NPCManager::WaitsNow(*hint->someone)) return false;
    turnedToTalk = hint->someone;
    turnedToTalkAt = Time::Now();
    return true;
}

// The talk button with nobody offered says why, rather than nothing, when someone is only turned from or a step off.
void CharInput::HintHowToTalk() {
    // Told to step up to someone on their way, she finds them still there as she comes.
    if (const auto hint = charplayer->prompt->WordToTalk()) NPCManager::HoldFor(*hint->someone);
    talkHint = TalkHintText();
    if (!talkHint.empty()) Use<Alerts>().Show(talkHint, kDefaultAlertSeconds);
}

std::string CharInput::TalkHintText() const {
    const std::optional<ContextPrompt::TalkHint> hint = charplayer->prompt->WordToTalk();
    if (!hint) return {};
    const std::string name = ContextPrompt::TalkName(*hint->someone);
    // Told to step up with a planter in the way, she would walk into it and stay out of reach.
    const bool round = hint->before && hint->roundAbout;
    // Only within reach is a turn all she needs; further off, at any side, she must step up.
    const bool turnOnly = !hint->before && hint->inReach;
    const char* plain = round ? kGoRoundLabel : turnOnly ? kTurnToTalkLabel : kStepUpToTalkLabel;
    const char* named = round ? kGoRoundNamedLabel : turnOnly ? kTurnToNamedLabel : kStepUpNamedLabel;
    return Named(plain, named, name);
}

// Once the prompt offers a talk, or one has begun, the word on how to talk is out of date and would read over it; once
// she turns to them, or they move, it says what is left to do, so that it never tells her to turn to someone she faces.
void CharInput::UpdateTalkHint() {
    if (!Use<Alerts>().Holds(talkHint)) talkHint.clear();
    if (talkHint.empty()) return;
    const bool talks = charplayer->prompt->TalkOffer() || Dialogue().IsConversationActive();
    const std::string now = talks ? std::string() : TalkHintText();
    if (now == talkHint) return;
    Use<Alerts>().Withdraw(std::exchange(talkHint, now));
    if (!now.empty()) Use<Alerts>().Show(now, kDefaultAlertSeconds);
}

// Beside the bed but turned from it, or with a toy out, which the bed is never offered over, the use button has
// nothing to act on: it says how to sleep rather than nothing.
bool CharInput::HintHowToSleep() {
    const char_controller& her = *charplayer;
    if (her.m_Holding || her.tiny || her.sitting || her.Riding() || her.prompt->Offers()) return false;
    const Vec3 feet = her.Owner().Position();
    for (const Bed* bed : FindComponents<Bed>()) {
        const Collider* box = bed->Owner().GetInChildren<Collider>();
        const Vec3 nearest = box ? box->ClosestPoint(feet) : bed->Owner().Position();
        if (std::abs(nearest.y - feet.y) <= kSameStoreyMetres && Length(Flat(nearest - feet)) <= kBesideBedMetres) {
            ShowAlert(her.ToyShown() ? "Put your toy away to sleep" : "Turn to face the bed to sleep");
            return true;
        }
    }
    return false;
}

// The pet hint names an animal from further off than her arms reach: the grab button there says to step up to it,
// rather than doing nothing. One within them at her side or back it turns her to and lifts, with no word.
bool CharInput::HintHowToLift() {
    const std::string hint = LiftHintText();
    if (!hint.empty()) HintToWalkUp(hint, true);
    return !hint.empty();
}

void CharInput::HintToWalkUp(std::string text, bool orToTalk) {
    walkUpHint = std::move(text);
    walkUpHintOrToTalk = orToTalk;
    Use<Alerts>().Show(walkUpHint, kDefaultAlertSeconds);
}

std::string CharInput::LiftHintText() const {
    const char_controller& her = *charplayer;
    if (her.m_Holding || her.tiny || her.Riding() || her.prompt->Offers() || her.BesideSomeone()) return {};
    const kitty_AI* animal = her.AnimalInReach();
    if (!animal || (animal->DisablePickup && !her.potionObject) || her.prompt->LiftedOnTurning()) return {};
    const std::string& name = animal->animalName;
    if (her.potionObject) return Named(kStepUpToSprayLabel, kStepUpToSprayNamedLabel, name);
    return Named(kStepUpToLiftLabel, kStepUpToLiftNamedLabel, name);
}

// A step short of the vessel the stream is wanted in, the grab button does not pour onto the counter: held, it walks
// her up to it; let go short of it, it says to step up, naming the vessel.
bool CharInput::HintHowToPour() {
    const SceneObject* vessel = charplayer->VesselPourMisses();
    if (!vessel) return false;
    Use<Alerts>().Show(Named(kStepUpToPourLabel, kStepUpToPourNamedLabel, PourAim::NameOf(*vessel)),
                       kDefaultAlertSeconds);
    return true;
}

const kitty_AI* CharInput::AnimalBesideFreeHanded() const {
    const char_controller& her = *charplayer;
    if (her.m_Stored_1 || her.potionObject || her.Riding() || her.MountingOrDismounting()) return nullptr;
    return her.AnimalInReach();
}

const kitty_AI* CharInput::SmallAnimalBeside() const {
    const kitty_AI* animal = AnimalBesideFreeHanded();
    return animal && animal->sizeClass == kitty_AI::kSmall && !animal->DisablePickup ? animal : nullptr;
}

// The ride is offered only from the animal's close band, and the pet hint names it from further off.
const kitty_AI* CharInput::MountShortOfReach() const {
    const kitty_AI* animal = AnimalBesideFreeHanded();
    return animal && animal->isMount && animal->sizeClass == kitty_AI::kBig && !animal->inRangeClose ? animal : nullptr;
}

// The head button puts the animal in her arms on her head: with her arms empty, it says to lift the one beside her.
void CharInput::HintHowToStore() {
    if (const kitty_AI* animal = SmallAnimalBeside())
        Use<Alerts>().Show(Named(kLiftFirstLabel, kLiftFirstNamedLabel, animal->animalName), kDefaultAlertSeconds);
}

// Only a big animal is ridden; a small one beside her is lifted instead, and a big one that the pet hint names a few
// steps off is ridden from beside it.
void CharInput::HintWhyNoRide() {
    const Rider* rider = charplayer->m_Rider.Get();
    if (rider && (rider->CanMount() || rider->Mounted())) return;
    if (const kitty_AI* animal = SmallAnimalBeside())
        return Use<Alerts>().Show(Named(kTooSmallToRideLabel, kTooSmallToRideNamedLabel, animal->animalName),
                                  kDefaultAlertSeconds);
    if (const kitty_AI* animal = MountShortOfReach())
        Use<Alerts>().Show(Named(kStepUpToRideLabel, kStepUpToRideNamedLabel, animal->animalName),
                           kDefaultAlertSeconds);
}

// Once the prompt offers something, or she holds it, the word to step up is out of date.
void CharInput::UpdateWalkUpHint() {
    if (walkUpHint.empty()) return;
    if (!Use<Alerts>().Holds(walkUpHint)) return walkUpHint.clear();
    const ContextPrompt& prompt = *charplayer->prompt;
    const bool offered = walkUpHintOrToTalk ? prompt.Offers() : prompt.currentTarget != nullptr;
    if (offered || charplayer->m_Holding) Use<Alerts>().Withdraw(std::exchange(walkUpHint, {}));
}

void CharInput::PressDecorate() {
    const bool hurried = charplayer->LeftFurnitureJustNow();
    decorateKept = !charplayer->FurnitureMode() && !hurried && charplayer->RestsFromFurnitureEntry();
}

void CharInput::DecorateOnceRested() {
    if (!decorateKept || charplayer->RestsFromFurnitureEntry()) return;
    decorateKept = false;
    if (charplayer->m_House) charplayer->FurnitureMode();
}

void CharInput::ReadFreePlay(const Input& input) {
    if (pressRunsOn) {
        GreetOnceTurned();
    } else if (!ReadTalkAndGrab(input)) {
        return;
    }
    if (input.Pressed(InputAction::FurnitureMode) && charplayer->m_House) return PressDecorate();
    DecorateOnceRested();
    if (input.Pressed(InputAction::Store)) PressStore();
    if (input.Pressed(InputAction::Mount)) HintWhyNoRide();
    StoreOnceInArms();
    if (input.Pressed(InputAction::Pet)) PressPet();
    // A toy is ready as soon as one is in the Bag, so with none the Bag holds none.
    if (input.Pressed(InputAction::UseToy) && !charplayer->EquippedToy() && !charplayer->tiny) ShowAlert("No toys yet");
    // A talk that has only just begun does not hold the player yet.
    const bool busy = charplayer->paused || Dialogue().IsConversationActive();
    if (input.Pressed(InputAction::CharacterCreator) && characterCreator && !charplayer->tiny && !busy) {
        charplayer->Pause();
        characterCreator->OpenCreator();
        // The direction pad opens it, and must not go on to steer it.
        Use<Input>().IgnoreHeldControls(InputCategory::Menus);
    }
}

bool CharInput::ReadTalkAndGrab(const Input& input) {
    bool hinted = false;
    if (GrabPressed(input)) {
        hinted = HintHowToSleep();
        hinted = HintHowToLift() || hinted;
        hinted = charplayer->VesselPourMisses() || hinted;
    }
    // Before the press acts: one that lets down what she held has done its work.
    const bool handTalks = HandButtonTalks(input, *charplayer);
    if (!charplayer->ToyShown() && GrabPressed(input)) charplayer->GrabButton();
    // The use key near someone does nothing, as what it shows may be only a step away; a click, the mouse's way to
    // talk, greets them while the prompt names nothing else.
    const bool clickGreets = charplayer->BesideSomeone() && !charplayer->m_Holding && !charplayer->ToyShown() &&
                             !charplayer->prompt->ShownTarget() && MouseClicked(input);
    const bool greets = GreetPressed(input) || clickGreets || handTalks;
    SceneObject* npc = charplayer->prompt->TalkOffer();
    if (npc) {
        lastOffered = npc;
        lastOfferedAt = Time::Now();
    }
    if (npc && greets) {
        GreetFacing(*npc);
        return false;
    }
    GreetOnceTurned();
    // A press that also jumps did something, and is most likely meant as a jump; but not while the talk prompt names
    // someone at her back, whom it turns her to.
    const bool jumps = input.Pressed(InputAction::Jump) && !charplayer->prompt->GreetedOnTurning();
    if (input.Pressed(InputAction::UISubmit) || handTalks) PressTalkWithNobodyOffered(input, jumps);
    if (handTalks && !hinted) SayWhenNothingToUse();
    return true;
}

// The hand button pressed with nothing for it to do, nobody to talk to and no word on what to step up to, says so.
void CharInput::SayWhenNothingToUse() {
    const ContextPrompt& prompt = *charplayer->prompt;
    if (prompt.Offers() || turnedToTalk || !talkHint.empty() || Dialogue().IsConversationActive()) return;
    ShowAlert(kNothingToUseLabel);
}

void CharInput::PressTalkWithNobodyOffered(const Input& input, bool jumps) {
    if (!jumps && TurnToTalk(charplayer->prompt->GreetedOnTurning())) return;
    // Space only jumps: the keys have a talk button of their own.
    if (jumps && TalkHasAButtonOfItsOwn(input)) return;
    if (TalkToJustOffered()) return;
    // Where the jump button is the talk button too, the one she faces a few steps off still stands for her.
    if (CallOverBeforeHer()) return;
    if (!jumps) HintHowToTalk();
}

}  // namespace mirelo
