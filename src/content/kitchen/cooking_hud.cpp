#include <algorithm>
#include <iterator>

#include "content/audio/emitters.h"
#include "content/characters/player.h"
#include "content/kit/building.h"
#include "content/kitchen/screens.h"
#include "content/world/world_scene.h"
#include "engine/dialogue/localization.h"
#include "engine/render/material.h"
#include "game/cooking/food_game_ui.h"
#include "game/cooking/run/cooking_timer.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/offscreen_indicator.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/bark_bubble.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

using namespace kit;

const Vec2 kTimerSize{480, 40};
constexpr float kTimerBead = 26;  // canvas units
constexpr float kTimerBeadRing = 5;
constexpr float kStopwatchSize = 58;
/// The stopwatch picture's face, of 36 of its 64 units, has its middle 4 units below the picture's.
constexpr float kStopwatchFace = kStopwatchSize * 36 / 64;
const Vec2 kStopwatchFaceOffset{0, -kStopwatchSize * 4 / 64};
// A way bubble's badge, with the face it leads to, on the rim of its 92-unit disc at the top right.
constexpr float kBadgeUnits = 44;
constexpr float kBadgeOffsetUnits = 32;
constexpr float kVerdictSize = 64;
constexpr float kVerdictAboveNumber = 90;  // pixels, over where the points number starts
constexpr Color kNumberEdge = Color::Hex(0xc4506e);
// Deeper than a number's, as a complaint's pale pink fill would fade into the pink cloths under it.
constexpr Color kComplaintEdge = Color::Hex(0x8a2446);

void AddPaper(RecipeManager& manager, SceneObject& canvas) {
    UiImage& paper = Icon(canvas, "kitchen/paper");
    paper.Owner().name = "Instructions";
    paper.Box().Pin(Anchor::TopLeft, {kScreenMargin, -16}).Sized(540, 720);
    paper.material = Material::Create("torn_paper");
    manager.instructPaperLong = paper;
    manager.instructionsParent = paper.Owner();

    SceneObject& heading = Row(paper.Owner(), "Heading", 10);
    Box(heading).Pin(Anchor::Top, {0, -32});
    UiImage& dish = Icon(heading, "", 54);
    UiText& name = Text(heading, "Dish", {}, 36);
    manager.OnRecipeStart.Wire(name, [&manager, &dish, &name] {
        dish.sprite = manager.recipe->sprite;
        name.text = Translate(manager.recipe->name);
    });
    Use<Localization>().OnLanguageChanged.Listen(name, [&manager, &name] {
        if (manager.recipe) name.text = Translate(manager.recipe->name);
    });
    manager.instructionsText = Text(paper.Owner(), "Instruction", {}, 30);
    manager.instructionsText->richText = true;
    manager.instructionsText->Box().Pin(Anchor::Top, {0, -98}).Sized(484, 112);
    manager.paperShown = AddRect(paper.Owner(), "Shown").Pin(Anchor::Top).Sized(paper.Box().sizeDelta.x, 0);
}

UiImage& AddTimerStar(UiSlider& bar, int grade) {
    UiImage& star = Icon(bar.Owner(), kMedals[grade], 62);
    star.Box().Pin(Anchor::Left).pivot = {0.5f, 0.15f};
    return star;
}

/// A stopwatch whose face fills, clockwise under its hand, as the run's time goes by.
void AddStopwatch(CookingTimer& timer, SceneObject& bar) {
    UiImage& watch = Icon(bar, "stopwatch", kStopwatchSize);
    watch.Owner().name = "Stopwatch";
    UiImage& sweep = Shape(watch.Owner(), "Sweep", kRose.WithAlpha(0.55f));
    sweep.fill = UiImage::Fill::Radial;
    sweep.Box().Pin(Anchor::Center, kStopwatchFaceOffset).Sized(kStopwatchFace, kStopwatchFace).ignoreLayout = true;
    UiImage& hand = Icon(watch.Owner(), "stopwatch_hand", kStopwatchSize);
    hand.Box().Pin(Anchor::Center, kStopwatchFaceOffset).ignoreLayout = true;
    timer.stopwatch = watch.Owner();
    timer.stopwatchSweep = sweep;
    timer.stopwatchHand = hand.Owner();
    watch.Owner().SetActive(false);
}

void AddTimer(RecipeManager& manager, SceneObject& bar) {
    SceneObject& dial = AddRect(bar, "Cooking Timer").Sized(kTimerSize.x, kTimerSize.y).Owner();
    auto& timer = dial.Add<CookingTimer>();
    timer.silverBar = AddMeter(dial, "Silver Zone", kTimerSize, Color::Hex(0xdfe6f5), kClear);
    Shape(dial, "Bronze Zone", Color::Hex(0xf0c9a8)).Box().Fill().Owner().SetSiblingIndex(0);
    timer.goldBar = AddMeter(dial, "Gold Zone", kTimerSize, kButter, kClear);
    timer.timeBar = AddMeter(dial, "Time", {kTimerSize.x, 14}, kRose, kClear);
    // A plain bead, not the paw: the paw on a star is the whisk's dial, and the timer must not be taken for it.
    UiImage& now = Shape(timer.timeBar->Owner(), "Now", kRose);
    now.borderWidth = kTimerBeadRing;
    now.borderColor = kCream;
    timer.timeBar->handle = now.Box().Sized(kTimerBead, kTimerBead);
    timer.starGold = AddTimerStar(*timer.timeBar, RecipeGrade::kGold);
    timer.starSilver = AddTimerStar(*timer.timeBar, RecipeGrade::kSilver);
    timer.starBronze = AddTimerStar(*timer.timeBar, RecipeGrade::kBronze);
    timer.greyOut = Color::Hex(0xa89cb0, 0.45f);
    timer.manager = manager;
    manager.timer = timer;
    dial.SetActive(false);
    AddStopwatch(timer, bar);
    timer.stopwatch->SetSiblingIndex(dial.SiblingIndex());
}

// Its size and motion are the pop-up's looks, given each time it shows.
void BuildNumber(SceneObject& object) {
    object.Add<UiRect>();
    auto& number = object.Add<UiText>();
    Outlined(number).wrap = false;
    number.outlineColor = kNumberEdge;
    object.Add<UIFollowTransform>().worldOffset = kUp * 0.15f;
}

void AddFeedback(RecipeManager& manager, SceneObject& scoreBar, SceneObject& player) {
    SceneObject& layer = Layer(manager.Owner().AddChild("Feedback"), Order::Activity + 3);
    auto& feedback = layer.Add<FeedbackPopup>();
    feedback.manager = manager;
    feedback.uiAudio = manager.uiAudio;
    feedback.positiveColor = kButter;
    feedback.negativeColor = kBlossom;
    feedback.positiveEdge = kNumberEdge;
    feedback.negativeEdge = kComplaintEdge;
    // Read as a word, not glimpsed: it stays well over a second.
    feedback.feedbackFadeSpeed = 0.6f;
    feedback.numberTemplate = {"Points", BuildNumber};
    feedback.mainLook = {.fontSize = 44, .seconds = 1.2f, .sway = 45, .rise = 120};
    feedback.smallLook = {.fontSize = 36, .seconds = 0.5f, .sway = 0, .rise = 15};
    feedback.messageLook = {.fontSize = 56, .seconds = 2.4f, .sway = 0, .rise = 0};
    SceneObject& number = layer.AddChild("Points");
    BuildNumber(number);
    feedback.textNumber = number.Require<UiText>();
    feedback.textQuality = Outlined(Text(layer, "Verdict", {}, kVerdictSize));
    // Over what earned it, above where its points rise from.
    auto& verdictPlace = feedback.textQuality->Owner().Add<UIFollowTransform>();
    verdictPlace.worldOffset = kUp * 0.15f;
    verdictPlace.screenOffset = {0, kVerdictAboveNumber, 0};
    feedback.keepClearOf = {Box(scoreBar), manager.paperShown};
    // What pops up at her reads clearly over the world wherever she stands.
    feedback.keepAbove = {player};
    Icon(scoreBar, "sparkle", 50);
    feedback.scoreNum = Text(scoreBar, "Score", {}, 42);
    feedback.scoreNum->Box().minSize.x = 80;
    feedback.scoreNum->evenDigits = true;
}

void BuildBubble(SceneObject& bubble) {
    bubble.Add<UiRect>().Sized(92, 92);
    SceneObject& pointer = AddRect(bubble, "Pointer").Sized(92, 92).Owner();
    Icon(pointer, "kitchen/pointer", 52).Box().anchoredPosition = {0, -54};
    UiImage& disc = Shape(bubble, "Disc", kPaper);
    disc.borderWidth = 6;
    disc.borderColor = kRose;
    disc.Box().Fill();
    Icon(bubble, "", 64).Owner().name = "Picture";
    UiImage& badge = Shape(bubble, OffScreenIndicator::kBadge, kPaper);
    badge.borderWidth = 4;
    badge.borderColor = kRose;
    badge.Box().Sized(kBadgeUnits, kBadgeUnits).anchoredPosition = {kBadgeOffsetUnits, kBadgeOffsetUnits};
    Icon(badge.Owner(), "", kBadgeUnits - 8).Owner().name = "Picture";
    badge.Owner().SetActive(false);
    UiText& name = Outlined(Text(bubble, OffScreenIndicator::kLabel, {}, 26));
    name.Box().Sized(200, 34);
    name.Owner().SetActive(false);
}

}  // namespace

UiSlider& AddMeter(SceneObject& parent, std::string name, Vec2 size, Color color, Color track) {
    UiImage& face = Shape(parent, std::move(name), track);
    auto& meter = face.Owner().Add<UiSlider>();
    meter.interactable = false;
    meter.navigation = Selectable::Navigation::None;
    meter.track = face.Box().Sized(size.x, size.y);
    meter.fill = Shape(face.Owner(), "Fill", color).Box().Fill();
    return meter;
}

void AddCookingHud(World& world, RecipeManager& manager) {
    SceneObject& canvas = Layer(manager.Owner().AddChild("Cooking Canvas"), Order::Activity);
    canvas.Require<Canvas>().takesPointers = false;
    manager.cookingCanvas = canvas;
    manager.uiAudio = AddScreenEmitter(manager.Owner(), "Cooking");
    AddPaper(manager, canvas);

    SceneObject& bar = Pill(canvas, "Goals");
    Box(bar).Pin(Anchor::Top, {20, -50});
    bar.Require<UiStack>().padding = {30, 12};
    bar.Require<UiStack>().spacing = 18;
    AddTimer(manager, bar);
    manager.timer->normalTimer = world.scene.Root().Find("Clock Corner");
    AddFeedback(manager, bar, world.hub.m_Player->Owner());

    // Under the prompt, which says what she can do, and under every panel of the HUD.
    SceneObject& arrows = Layer(manager.Owner().AddChild("Arrows"), Order::WorldMarkers - 1);
    arrows.Require<Canvas>().takesPointers = false;
    auto& indicator = arrows.Add<OffScreenIndicator>();
    indicator.bubbleTemplate = {"Arrow Bubble", BuildBubble};
    indicator.waySigns = {IconSprite("stairs"), IconSprite("door"), IconSprite("gate"), IconSprite("shop")};
    // A villager under a stall's awning or a porch is pointed at under it, not at the roof.
    indicator.hiders = layer::kCameraBlockers | LayerBit(layer::kRoof);
    // Out in the village they point past the same corners as the barks, but for the prompts, which move off them:
    // moving off a prompt too, one over the thing offered would be pushed over the prompt, far from its thing.
    if (const auto* barks = world.scene.Root().GetInChildren<BarkBubble>(Inactive::Include))
        std::ranges::copy_if(barks->keepClearOf, std::back_inserter(indicator.keepClearOf),
                             [](const Ref<UiRect>& part) {
                                 const auto* follow = part ? part->Owner().Get<UIFollowTransform>() : nullptr;
                                 return !follow || !follow->clearOfMarkers;
                             });
    indicator.keepClearOf.emplace_back(manager.paperShown);
    // Under its torn edge a bubble stands close beside a piece on the table rather than below it.
    indicator.mayStandCloseTo = {manager.paperShown};
    // Over a piece at her feet, or one behind her, a bubble would hide her as she reaches it.
    indicator.keepClearOfFigures = {PlayerFigure(*world.hub.m_Player)};
    // News such as "Quest complete!" is drawn over them, and would hide a name.
    if (const SceneObject* alert = world.scene.Root().Find("Alert Line/Alert"))
        indicator.keepClearOf.emplace_back(alert->Require<UiRect>());
}

FoodGameUI& AddChecklist(SceneObject& parent) {
    SceneObject& canvas = Layer(parent.AddChild("Checklist"), Order::Activity);
    auto& list = canvas.Add<FoodGameUI>();
    SceneObject& panel = Panel(canvas, "Checklist Panel");
    Box(panel).Pin(Anchor::TopLeft, {kScreenMargin, -kScreenMargin});
    list.ingredientsUI = Column(panel, "Ingredients", 4);
    list.recipeName = Text(*list.ingredientsUI, "Dish", {}, 42);
    list.progressPrefab = {"Line", [](SceneObject& line) { line.Add<UiRect>(), line.Add<UiText>().color = kSoftInk; }};
    list.finishUI = Label(panel, "Deliver the dish").Owner();
    // In the corner where a recipe keeps its menu, so that the list alone stands over the pantry, clear of its bubbles.
    // It names what the button opens, as the recipe's own does: the menu, whose first choice is to stop.
    list.exitControl = Row(canvas, "Exit");
    Box(*list.exitControl).Pin(Anchor::TopRight, {-kScreenMargin, -kScreenMargin});
    Prompt(*list.exitControl, InputAction::Pause, "Menu", "pause");
    canvas.SetActive(false);
    return list;
}

}  // namespace mirelo
