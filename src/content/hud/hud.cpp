#include "content/hud/hud.h"

#include <span>

#include "content/hud/modes.h"
#include "content/hud/touch_set.h"
#include "content/kit/kit.h"
#include "content/talk/talk.h"
#include "content/world/world_scene.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/ui/quest_tracker.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/touch_controls.h"
#include "engine/window/screen.h"
#include "game/cooking/run/offscreen_indicator.h"
#include "game/cooking/stations/pour_prompt.h"
#include "game/input_action.h"
#include "game/items/screens/new_item_display.h"
#include "game/people/npcs/npc_manager.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/presentation/ui/bark_bubble.h"
#include "game/presentation/ui/screen_fade.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/hud_driver.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/pet_hint.h"
#include "game/shell/hud/ui_control_manager.h"
#include "game/shell/local_weather.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

using namespace hud;
namespace Do = InputAction;

constexpr float kBeginnerHintSeconds = 25;
constexpr float kCardsOverControls = 36;    // canvas units: 24 px at 720p
constexpr float kPurseBesideClock = 12;     // canvas units
constexpr Vec2 kNoticesBelowClock{8, -28};  // canvas units
constexpr float kHintOverKnob = 8;          // canvas units between the stick's word and its knob pushed fully up
constexpr Vec2 kNoticeRoom{420, 150};       // canvas units of an item's notice, its sparkle included

// What the mode allows, listed at the right. What a nearby thing offers is shown over that thing instead.
constexpr Action kModeHints[] = {
    Action{Do::Grab, "Put Down", "", HoldSmall, Furniture | Mounted}.When(NobodyBeside),
    Action{Do::Grab, "Give a Ride", "", Mounted}.When(MountTakesPassenger),
    Action{Do::Grab, "Throw", "", HoldBig | HoldThrow}.When(NobodyBeside),
    Action{Do::Grab, "Pour", "", HoldPour}.When(PourLands),
    // In the saddle the list keeps to the ride's own and what the held animal is for there; the other keys still work.
    Action{Do::Store, "On Head", "", HoldSmall, Furniture | Mounted}.When(HeadIsFree),
    {Do::Store, "Put Down", "", kHoldingThing},
    Action{Do::Store, "Take Down", "", kAlways, Furniture | kHolding | Tiny}.When(WearsAnimal),
    // With an animal on her head too, the key would seem to take it down.
    Action{Do::Store, "Put Potion Away", "", kAlways, Furniture | kHolding}.When(HoldsBottle),
    {Do::AnimalMenu, "Team", "", kHoldingAnimal, Furniture | Mounted},
    {Do::Flip, "Flip", "", HoldSmall, Furniture | Mounted},
    {Do::HoldToMoveObject, "Wiggle", "", HoldSmall | HoldUse, Furniture | Mounted},
    {Do::Jump, "Fly Up", "", Fly},
    Action{Do::Speed, "Change Pace", "", Mounted}.When(MountHasGears),
    {Do::Mount, "Get Off", "", Mounted},
    Action{Do::Grab, "Take Down", "", Mounted, Furniture | kHolding}.When(MountCarriesAnimal),
    Action{Do::Pet, PetHintName::kLabel, "", kAlways, Furniture | kHolding | Mounted | Tiny}.When(CanPet),
    Action{Do::UseToy, "Toy", "", kAlways, Furniture | kHolding | Mounted | Tiny}.When(ToyCanComeOut),
    Action{Do::UseToy, "Put Toy Away", "", kAlways, Furniture | kHolding | Mounted | Tiny}.When(ToyStaysOut),
    Action{Do::GrabFurniture, "Pick up", "", Furniture, None, kWithoutPiece}.When(CanTakeFurniture),
    Action{Do::UIOption, "Wallpaper", "", Furniture, None}.When(CanDressRooms),
    {Do::GrabFurniture, "Place", "", Furniture, None, kWithPiece},
    {Do::RotateLeft, "Turn Left", "", Furniture, None, kWithPiece},
    {Do::RotateRight, "Turn Right", "", Furniture, None, kWithPiece},
    {Do::UIOption, "Colours", "", Furniture, None, kWithPiece},
    {Do::StoreFurniture, "Put Away", "", Furniture, None, kWithPiece},
};
constexpr Action kMoveHints[] = {
    // Seated, the same button gets her up, which the prompt by her says.
    Action{Do::Jump, "Jump", "", kAlways, Fly | Furniture}.When(CanJump),
    Action{Do::Speed, "Sprint", "", kAlways, Mounted | Furniture}.When(CanSprint),
};
// Going into furniture mode and out of it stand with the other screens', as the touch buttons do, and not in the bottom
// right corner, where the café's view puts the display case and whatever else stands in the room's near corner.
constexpr Action kMenuHints[] = {
    Action{Do::FurnitureMode, "Decorate", "", InCafe, Furniture | Tiny | Mounted | kHolding}.When(CanDecorate),
    {Do::FurnitureMode, "Done", "", Furniture, None},
    Action{Do::CharacterCreator, "Wardrobe", "", kAlways, Furniture | Tiny}.When(OutOfBed),
    Action{Do::Inventory, "Bag", "", kAlways, Tiny}.When(OutOfBed),
    Action{Do::Inventory, "Recipe", "", Tiny, None}.When(FollowsRecipe),
    Action{Do::Pause, "Menu", ""}.When(CanOpenMenu),
};

void AddHints(SceneObject& list, std::span<const Action> actions) {
    for (const Action& action : actions) {
        UIControl& hint = kit::Hint(list, action.name, action.field);
        LimitToModes(hint, action);
        if (action.offered == PourLands) hint.Owner().Add<PourPrompt>();
        if (SetsDownLoad(action)) hint.Owner().Add<PutDownPrompt>();
        LightWhileSprinting(hint, action);
    }
}

// Which way to pull; the grab button's prompt over the toy says how to end it. On touch the stick shows itself.
void AddTugHint(SceneObject& list) {
    SceneObject& tug = kit::Row(list, "Tug Hint", 0);
    const std::vector<UIControl*> ends =
        kit::AxisHint(tug, Do::MoveHorizontal, -1, "Tug").GetAllInChildren<UIControl>();
    ends.back()->Owner().Add<ShowOnKeyboard>();
    tug.GetScene().Require<HudDriver>().offers.push_back({tug, Tugging});
}

SceneObject& AddHintList(SceneObject& parent, const char* name, Vec2 corner) {
    SceneObject& list = kit::Column(parent, name, 10);
    kit::Box(list).Pin(corner, (Anchor::Center - corner) * 2.0f * kit::kScreenMargin);
    list.Require<UiStack>().stretch = false;
    list.Require<UiStack>().align = corner;
    return list;
}

/// Shows the way to turn the view only while it turns: inside a walk-in shop it holds one angle.
void OfferWhileViewTurns(SceneObject& hint) {
    hint.GetScene().Require<HudDriver>().offers.push_back({hint, ViewTurns});
}

/// How to turn the camera, where no button of the device's own says it.
void AddLookHint(SceneObject& list, const char* glyph) {
    SceneObject& look = kit::Pill(list, "Look");
    kit::Icon(look, glyph, 50);
    kit::Label(look, "Camera", 28);
    OfferWhileViewTurns(look);
}

void OfferWhileSteeringCursor(SceneObject& hint) {
    hint.GetScene().Require<HudDriver>().offers.push_back({hint, SteersCursor});
}

/// How to steer the furniture cursor: the mode's prompts name only what the buttons do, and the beginner's hints are
/// long gone by then.
void AddCursorMoveHint(SceneObject& parent, Device device) {
    SceneObject& list = AddHintList(parent, "Cursor Hints", Anchor::BottomLeft);
    if (device == Device::Pad) {
        kit::Hint(list, Do::MoveVertical, "Move");
    } else {
        kit::MoveKeys(list, "Move");
    }
    OfferWhileSteeringCursor(list);
}

/// On touch the word stands on the stick's ring, which goes where the thumb lands, just clear of the knob pushed fully
/// up.
void AddStickMoveHint(const UiStick& stick) {
    const float knobOverRing = stick.radius + stick.knob->sizeDelta.y / 2 - stick.base->sizeDelta.y / 2;
    SceneObject& pill = kit::Pill(stick.base->Owner(), "Cursor Hints");
    kit::Label(pill, "Move", 28);
    kit::Box(pill).Pin(Anchor::Top, {0, knobOverRing + kHintOverKnob}).pivot = Anchor::Bottom;
    OfferWhileSteeringCursor(pill);
}

/// How to get about, for the first moments of play.
SceneObject& AddBeginnerHints(SceneObject& parent, Device device) {
    SceneObject& set = AddRect(parent, device == Device::Pad ? "Controller" : "Keyboard").Fill().Owner();
    SceneObject& list = AddHintList(set, "Beginner Hints", Anchor::BottomLeft);
    list.tag = "ModeDefault";
    list.Add<StepsAside>();
    if (device == Device::Pad) {
        kit::Hint(list, Do::MoveVertical, "Move");
        OfferWhileViewTurns(kit::Hint(list, Do::CameraHorizontal, "Camera").Owner());
    } else {
        kit::MoveKeys(list, "Move");
        AddLookHint(list, "glyphs/mouse_move");
    }
    AddHints(list, kMoveHints);
    AddCursorMoveHint(set, device);
    return set;
}

/// On touch the stick and the buttons show themselves, but not that a drag anywhere else turns the view.
void AddTouchLookHint(SceneObject& touch) {
    SceneObject& list = AddHintList(touch, "Beginner Hints", Anchor::Bottom);
    list.tag = "ModeDefault";
    AddLookHint(list, "glyphs/touch_drag");
}

/// A picture laid over the sky, faded out until its weather comes.
CanvasGroup& AddWeatherVeil(SceneObject& window, const char* name, const char* picture) {
    UiImage& veil = kit::Icon(window, picture);
    veil.Owner().name = name;
    veil.preserveAspect = false;
    veil.Box().Fill();
    auto& fade = veil.Owner().Add<CanvasGroup>();
    fade.alpha = 0;
    return fade;
}

void AddSkyWindow(SceneObject& parent, TimeDateManager& clock) {
    SceneObject& window = AddRect(parent, "Sky Window").Sized(168, 104).Owner();
    window.Add<UiMask>();
    // The strip's picture begins and ends at noon, with a margin past each end.
    UiRect& strip = kit::Icon(window, "kit/day_strip").Box().Sized(2200, 104);
    strip.pivot.x = 100.0f / 2200;
    clock.scrollClock = strip;
    auto& weather = window.Add<WeatherPicture>();
    weather.rain = AddWeatherVeil(window, "Rain Veil", "kit/sky_rain");
    weather.snow = AddWeatherVeil(window, "Snow Veil", "kit/sky_snow");
    UiImage& frame = kit::Shape(window, "Frame", kClear, 46);
    frame.borderColor = kit::kCream;
    frame.borderWidth = 14;
    frame.Box().Fill(-13);
}

SceneObject& AddClock(SceneObject& parent, TimeDateManager& clock) {
    SceneObject& pill = kit::Pill(parent, "Clock");
    pill.Require<UiImage>().cornerRadius = 46;
    pill.Require<UiStack>().padding = {15, 15, 28, 15};
    pill.Require<UiStack>().spacing = 18;
    AddSkyWindow(pill, clock);
    SceneObject& texts = kit::Column(pill, "Texts", 0);
    kit::Box(texts).Sized(184, 0);
    SceneObject& time = kit::Row(texts, "Time", 6);
    clock.UIClock = kit::Text(time, "Hour", {}, 48);
    clock.UIAMPM = kit::Text(time, "Half", {}, 24);
    clock.UIDayWeek = kit::Label(texts, clock.DayName(), 29);
    clock.UIClock->wrap = clock.UIAMPM->wrap = clock.UIDayWeek->wrap = false;
    clock.UIClock->evenDigits = true;
    clock.UIAMPM->color = clock.UIDayWeek->color = kit::kSoftInk;
    return pill;
}

SceneObject& AddPurse(SceneObject& parent, TimeDateManager& clock) {
    SceneObject& purse = kit::Pill(parent, "Purse");
    purse.Require<UiStack>().padding.min.x = 10;
    kit::Icon(purse, "coin");
    clock.UIMoney = kit::Text(purse, "Money", {}, 36);
    clock.UIMoney->evenDigits = true;
    return purse;
}

// Among the notices, below the alert line, as a bed saves the game just before the morning comes.
void AddNewDayBanner(SceneObject& notices, TimeDateManager& clock) {
    clock.newDayParent = kit::Column(notices, "New Day", 0);
    clock.newDayParent->SetActive(false);
    SceneObject& banner = kit::Pill(*clock.newDayParent, "New Day Banner");
    banner.Require<UiStack>().padding = {28, 16, 44, 16};
    kit::Icon(banner, "sun", 96);
    kit::Title(banner, "A new day!");
    kit::PopIn(banner);
    clock.uiNewDay = banner;
    banner.SetActive(false);
    KeepPromptsClearOf(notices.GetScene(), banner);
    Use<Alerts>().heldWhile = [shown = Ref<SceneObject>(banner)] { return shown && shown->ActiveInHierarchy(); };
}

/// Keeps a pop-up, which lies on a canvas in front of the menus, against a part of the HUD that changes its size.
class StaysBeside : public Component {
public:
    void OnLateFrame() override {
        if (part->Shown()) kit::Box(Owner()).screenPosition = part->LocalToScreen(part->Size() * side + gap);
    }

    Ref<UiRect> part;
    Vec2 side, gap;
};

void KeepBeside(SceneObject& popUp, Vec2 pivot, const SceneObject& part, Vec2 side, Vec2 gap) {
    kit::Box(popUp).pivot = pivot;
    auto& beside = popUp.Add<StaysBeside>();
    beside.part = kit::Box(part);
    beside.side = side;
    beside.gap = gap;
}

void AddBottomHud(SceneObject& bottom, ControlHUD& control, HudDriver& driver) {
    SceneObject& controls = AddRect(bottom, "Play Controls").Fill().Owner();
    driver.playOnly.emplace_back(controls);
    control.Keyboard = AddBeginnerHints(controls, Device::Keyboard);
    control.Controller = AddBeginnerHints(controls, Device::Pad);
    control.Touch = AddRect(controls, "Touch").Fill().Owner();
    const UiStick& stick = AddTouchSet(*control.Touch);
    AddTouchLookHint(*control.Touch);
    AddStickMoveHint(stick);
    SceneObject& prompts = AddHintList(controls, "Prompts", Anchor::BottomRight);
    AddHints(prompts, kModeHints);
    for (UIControl* hint : prompts.GetAllInChildren<UIControl>(Inactive::Include))
        if (hint->actionName == Do::Pet) prompts.Add<PetHintName>().hint = hint;
    AddTugHint(prompts);
    SceneObject& menus = kit::Row(controls, "Menu Prompts", 10);
    kit::Box(menus).Pin(Anchor::TopRight, Vec2(-kit::kScreenMargin));
    AddHints(menus, kMenuHints);
    KeepNoticesClearOf(bottom.GetScene(), menus);
}

void AddPart(std::vector<Ref<UiRect>>& parts, const SceneObject& part) {
    // A part of a scene that comes and goes, such as a recipe's, leaves its place behind.
    std::erase(parts, nullptr);
    parts.emplace_back(part.Require<UiRect>());
}

}  // namespace

void KeepPromptsClearOf(const Scene& scene, std::span<const SceneObject* const> parts) {
    const auto keepClear = [parts](std::vector<Ref<UiRect>>& list) {
        for (const SceneObject* part : parts) AddPart(list, *part);
    };
    // Each search goes through the whole world, so each is made once for all the parts. Some worlds of the tests have
    // no conversations, no player or no townsfolk.
    if (auto* barks = scene.Root().GetInChildren<BarkBubble>(Inactive::Include)) keepClear(barks->keepClearOf);
    std::vector<UIFollowTransform*> follows;
    if (auto* prompt = scene.Root().GetInChildren<ContextPrompt>(Inactive::Include))
        follows.insert(follows.end(), {prompt->UIFollow.Get(), prompt->talkPrompt.Get()});
    // The bubble over whoever can be talked to, or is talking, tail and all.
    if (auto* townsfolk = scene.Root().GetInChildren<NPCManager>(Inactive::Include))
        follows.insert(follows.end(), {townsfolk->promptFollow.Get(), townsfolk->speechBubble.Get()});
    for (UIFollowTransform* follow : follows)
        if (follow) keepClear(follow->keepClearOfPanels);
}

void KeepPromptsClearOf(const Scene& scene, const SceneObject& part) {
    const SceneObject* const parts[] = {&part};
    KeepPromptsClearOf(scene, parts);
}

namespace {

constexpr const char* kBeginnerHints[] = {"Keyboard/Beginner Hints", "Controller/Beginner Hints"};

/// The first moments' hints in the bottom left corner stand in a row along the bottom while `part` reaches down to
/// them.
void HintsStepAsideFor(const Scene& scene, UiRect& part) {
    const SceneObject& controls = scene.Require("Bottom HUD/Play Controls");
    for (const char* name : kBeginnerHints) controls.Require(name).Require<StepsAside>().above.emplace_back(part);
}

// In pixels: the top of the hints as a row, whichever way they stand, or of the stick.
float TopOfControls(const std::vector<Ref<UiRect>>& hints, const UiRect* stick) {
    float top = 0;
    for (const UiRect* list : hints) {
        if (!list || !list->Shown()) continue;
        float tallest = 0;
        for (const UiRect* hint : list->LayoutChildren()) tallest = std::max(tallest, hint->ScreenRect().size.y);
        top = std::max(top, list->ScreenRect().min.y + tallest);
    }
    if (stick && stick->Shown()) top = std::max(top, stick->ScreenRect().Max().y);
    return top;
}

}  // namespace

void KeepCardsClearOfControls(const Scene& scene, QuestTracker& cards) {
    const SceneObject& controls = scene.Require("Bottom HUD/Play Controls");
    UiRect& column = cards.container->Require<UiRect>();
    HintsStepAsideFor(scene, column);
    if (auto* notices = scene.Root().GetInChildren<NoticeColumn>(Inactive::Include)) notices->beside = column;
    // The signpost's card, popping up by a post at the screen's left, would slide under them.
    if (SceneObject* signpost = scene.Root().Find("Signpost Card/Card"))
        signpost->Require<UIFollowTransform>().keepClearOfPanels.emplace_back(column);
    std::vector<Ref<UiRect>> hints;
    for (const char* name : kBeginnerHints) hints.emplace_back(controls.Require(name).Require<UiRect>());
    const Ref<UiRect> stick = controls.Require("Touch Glass/Base").Require<UiRect>();
    cards.room = [&column, hints, stick] {
        const float scale = column.GetCanvas() ? column.GetCanvas()->Scale() : 1;
        // The cards reach down to the controls, so that each quest under way keeps the step to do now in view; only
        // where even that is too little do the ones left longest alone fold to their titles.
        const float lowest = TopOfControls(hints, stick.Get()) + kCardsOverControls * scale;
        return (column.ScreenRect().Max().y - lowest) / scale;
    };
}

void KeepMarkersClearOf(const Scene& scene, std::span<const SceneObject* const> parts) {
    KeepPromptsClearOf(scene, parts);
    // Made before the kitchen's pointing bubbles, a part reaches them by the barks' list; after, as the sale notices,
    // here.
    if (auto* pins = scene.Root().GetInChildren<OffScreenIndicator>(Inactive::Include))
        for (const SceneObject* part : parts) AddPart(pins->keepClearOf, *part);
}

void KeepMarkersClearOf(const Scene& scene, const SceneObject& part) {
    const SceneObject* const parts[] = {&part};
    KeepMarkersClearOf(scene, parts);
}

namespace {

/// The HUD's canvas in front, and what drives the prompts and the beginner hints.
ControlHUD& AddHudDrivers(World& world, SceneObject& main) {
    main.Add<CanvasGroup>();
    auto& control = main.Add<ControlHUD>();
    auto& prompts = main.Add<UIControlManager>();
    auto& driver = main.Add<HudDriver>();
    world.hub.m_controlHUD = driver.hud = control;
    world.hub.m_UIControl = prompts;
    prompts.player = world.hub.m_Player;
    // A jar poured out and gone leaves no hint to pour it in the picture it goes in.
    if (world.hub.m_Player) world.hub.m_Player->OnDrop.Wire(prompts, &UIControlManager::UpdateAll);
    control.fadeTime = kBeginnerHintSeconds;
    driver.OnPlayBegan.Wire(control, &ControlHUD::FadeDefault);
    return control;
}

/// On a touch screen the follow camera slides what she must see out from under the round buttons, their labels and the
/// stick's ring.
void KeepViewClearOfButtons(const World& world, const ControlHUD& control) {
    if (!world.hub.m_Cam) return;
    std::vector<Ref<UiRect>> parts;
    for (const UiStick* stick : control.Touch->GetAllInChildren<UiStick>(Inactive::Include))
        parts.emplace_back(stick->base);
    for (const UiActionButton* button : control.Touch->GetAllInChildren<UiActionButton>(Inactive::Include)) {
        parts.emplace_back(button->Box());
        if (const SceneObject* label = button->Owner().Find("Label")) parts.emplace_back(label->Require<UiRect>());
    }
    world.hub.m_Cam->clearOfButtons.buttons = [parts] { return VisibleAreas(parts, 0); };
}

/// Whatever each device shows round the edges, the bubbles over the world move aside for.
void KeepMarkersClearOfControls(const World& world, const ControlHUD& control, const SceneObject& bottom) {
    const SceneObject& controls = bottom.Require("Play Controls");
    std::vector<const SceneObject*> parts;
    for (const char* part :
         {"Menu Prompts", "Prompts", "Keyboard/Beginner Hints", "Controller/Beginner Hints", "Touch Glass/Base"})
        parts.push_back(&controls.Require(part));
    for (const SceneObject* part : control.Touch->Children())
        if (part->name != "Touch Glass") parts.push_back(part);
    KeepMarkersClearOf(world.scene, parts);
    // The offer to ride stands at the animal, where the prompt over it might cover it: the two stand apart.
    if (const SceneObject* ride = world.hub.m_Player ? world.hub.m_Player->mountText.Get() : nullptr)
        KeepPromptsClearOf(world.scene, *ride);
}

/// The change to her money stands beside the purse, and the notices of new things in a column under the clock.
void PlaceItemNotices(NewItemDisplay& popUps, SceneObject& corner) {
    SceneObject& change = popUps.moneyText->Owner();
    KeepBeside(change, Anchor::Left, corner.Require("Purse"), Anchor::Right, {16, 0});
    // Beside a purse hidden by a shop, it would tell of nothing, half under the shop's edge.
    change.Add<CanvasGroup>();
    change.Add<GivesWayToWindows>().alongWith = corner.Require("Purse").Require<UiRect>();
    auto& column = popUps.Owner().Add<NoticeColumn>();
    column.under = corner.Require<UiRect>();
    column.gap = kNoticesBelowClock;
    column.room = kNoticeRoom;
    // As far in from the edges as the footer of a shop's prompts, which it stands level with.
    column.cornerMargin = {kit::kScreenMargin, kit::kFooterLift};
    // Below the cards, which may reach far down, the column ends above the stick and the first moments' hints.
    const SceneObject& controls = corner.GetScene().Require("Bottom HUD/Play Controls");
    column.over = {controls.Require("Touch Glass/Base").Require<UiRect>()};
    for (const char* name : kBeginnerHints) column.over.emplace_back(controls.Require(name).Require<UiRect>());
    // A notice of a new design must not hide the offer to talk to whoever gave it.
    KeepMarkersClearOf(corner.GetScene(), popUps.Owner());
    HintsStepAsideFor(corner.GetScene(), popUps.Owner().Require<UiRect>());
}

/// The clock and the purse in the top left corner, and the banner of each new day.
void AddClockCorner(World& world, SceneObject& main, ControlHUD& control, TimeDateManager& clock) {
    SceneObject& corner = AddHintList(main, "Clock Corner", Anchor::TopLeft);
    corner.Add<CanvasGroup>();
    corner.Add<GivesWayToWindows>();
    KeepMarkersClearOf(world.scene, corner);
    SceneObject& pill = AddClock(corner, clock);
    // Beside the clock, the purse leaves the quest cards below it room down to the touch stick. It comes and goes with
    // the corner, but a window in front that covers only the purse leaves the clock be.
    SceneObject& purse = AddPurse(corner, clock);
    kit::Box(purse).ignoreLayout = true;
    KeepBeside(purse, Anchor::TopLeft, pill, Anchor::TopRight, {kPurseBesideClock, 0});
    purse.Add<CanvasGroup>();
    purse.Add<GivesWayToWindows>();
    KeepMarkersClearOf(world.scene, purse);
    control.gameHUD = {pill, purse};
    AddNewDayBanner(world.scene.Require(kNoticesName), clock);
    KeepNoticesClearOf(world.scene, corner);
    if (NewItemDisplay* popUps = world.hub.m_newItem) {
        PlaceItemNotices(*popUps, corner);
        KeepNoticesClearOf(world.scene, popUps->Owner());
    }
}

/// The dark that the screen fades to as she falls asleep, and up from on the morning.
ScreenFade& AddSleepFade(Scene& scene) {
    constexpr Color kNightInk = Color::Hex(0x1c1934);
    SceneObject& layer = kit::Layer(scene.Add("Sleep Fade"), kit::Order::Dark);
    layer.Require<Canvas>().takesPointers = false;
    auto& fade = layer.Add<ScreenFade>();
    UiImage& veil = kit::Shape(layer, "Veil", kNightInk, 0);
    veil.Box().Fill();
    fade.veil = veil.Owner().Add<CanvasGroup>();
    return fade;
}

}  // namespace

void AddHud(World& world) {
    SceneObject& main = kit::Layer(world.scene.Add("HUD"), kit::Order::Hud);
    ControlHUD& control = AddHudDrivers(world, main);

    SceneObject& bottom = kit::Layer(world.scene.Add("Bottom HUD"), kit::Order::Hud);
    control.bottomHUD = bottom.Require<Canvas>();
    AddBottomHud(bottom, control, main.Require<HudDriver>());

    Use<UiSystem>().interfaceCamera = control.UICam = world.scene.Add("UI Camera");
    KeepMarkersClearOfControls(world, control, bottom);
    KeepViewClearOfButtons(world, control);
    // A word such as "Step up to Zuzu to talk" comes as she greets, and neither would be read under the other.
    if (const SceneObject* alert = world.scene.Root().Find("Alert Line/Alert")) KeepPromptsClearOf(world.scene, *alert);
    if (TimeDateManager* clock = world.hub.m_TimeDate) AddClockCorner(world, main, control, *clock);
    ScreenFade& fade = AddSleepFade(world.scene);
    // News that comes in the night, as a list finished by the sleep, waits for the light, to be read for its whole
    // time.
    Use<Alerts>().waitWhile = [dark = Ref(&fade)] { return dark && dark->Darkness() > 0; };
    // The change to her money stands in front of the dark, and would tell of a sale made in her sleep over it.
    if (auto* change = world.hub.m_newItem ? world.hub.m_newItem->moneyText->Owner().Get<GivesWayToWindows>() : nullptr)
        change->dark = fade;
}

}  // namespace mirelo
