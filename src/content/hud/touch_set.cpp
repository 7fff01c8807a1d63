#include "content/hud/touch_set.h"

#include <span>

#include "content/hud/modes.h"
#include "content/kit/kit.h"
#include "game/cooking/stations/pour_prompt.h"
#include "game/input_action.h"

namespace mirelo {
namespace {

using namespace hud;
namespace Do = InputAction;

constexpr float kSmallButton = 108;
// The ring's middle, in from the bottom left corner: its bottom level with the thumb buttons', which leaves room above
// it for four quest cards whole on a wide screen.
constexpr Vec2 kStickCentre{260, 210};
// A label's room beneath its button: the top's height over the button's bottom edge, and a line's height.
constexpr float kLabelTop = 10;
constexpr float kLabelLine = 34;
// The two thumb buttons nearest the corner: the big one's middle, in from the bottom right, and its size; the one
// beside it, the same.
constexpr Vec2 kBigThumb{-140, 150};
constexpr float kBigThumbSize = 170;
constexpr Vec2 kMainThumb{-345, 130};
constexpr float kMainThumbSize = 150;
// A second line's height, less how much higher the big button's foot already stands than its neighbour's: that far
// higher, the big button's two-line label ends level with the one-line label beside it.
constexpr Vec2 kTwoLineLift{0, kLabelLine + (kMainThumb.y - kMainThumbSize / 2) - (kBigThumb.y - kBigThumbSize / 2)};

// Under the right thumb. Those of one place are never shown together.
constexpr Action kJump[] = {
    // Seated, the prompt by her is the button that gets her up.
    Action{Do::Jump, "Jump", "jump"}.When(CanJump),
};
// At the mixer the thumb that pressed Use for every other step finds the whisk's button where Use stood.
constexpr Action kWhisk[] = {
    Action{Do::Jump, "Whisk", "kitchen/whisk", Tiny, None}.When(Whisking),
};
// Taking and placing name the piece, which may take two lines: the button stands a little higher than Jump, so that
// the last line's foot is level with the one-line labels beside it rather than at the screen's edge.
constexpr Action kPlaceOrTake[] = {
    Action{Do::GrabFurniture, "Pick up", "hand", Furniture, None, kWithoutPiece}.When(CanTakeFurniture),
    {Do::GrabFurniture, "Place", "drop", Furniture, None, kWithPiece},
};
constexpr Action kMain[] = {
    Action{Do::Grab, "Use", "hand", kAlways, Furniture | kHolding | Mounted}.When(HandsFreeOfToys),
    Action{Do::Grab, "Throw", "throw", kAlways, Furniture | kHolding | Mounted}.When(ThrowsToy),
    Action{Do::Grab, "Take Down", "hand", Mounted, Furniture | kHolding}.When(MountCarriesAnimal),
    Action{Do::Grab, "Put Down", "drop", HoldSmall, Furniture | Mounted}.When(NobodyBeside),
    Action{Do::Grab, "Give a Ride", "cat", Mounted}.When(MountTakesPassenger),
    Action{Do::Grab, "Throw", "throw", HoldBig | HoldThrow}.When(NobodyBeside),
    Action{Do::Grab, "Pour", "pour", HoldPour}.When(PourLands),
    {Do::Grab, "Use", "hand", HoldUse},
    {Do::StoreFurniture, "Put Away", "box", Furniture, None, kWithPiece},
};
constexpr Action kSecond[] = {
    // A finger rests on a button anyway, and "Hold to Pet" is too long to go under one in some languages; a tap is
    // answered all the same.
    Action{Do::Pet, "Pet", "pet", kAlways, Furniture | kHolding | Mounted | Tiny}.When(CanPet),
    {Do::Store, "Put Down", "drop", kHoldingThing},
    {Do::AnimalMenu, "Team", "paw", kHoldingAnimal},
    {Do::RotateLeft, "Turn Left", "rotate_left", Furniture, None, kWithPiece},
};
constexpr Action kThird[] = {
    Action{Do::Speed, "Sprint", "run", kAlways, Furniture | Mounted}.When(CanSprint),
    Action{Do::Speed, "Change Pace", "run", Mounted}.When(MountHasGears),
    {Do::RotateRight, "Turn Right", "rotate_right", Furniture, None, kWithPiece},
};

// The row grows to the left, so what comes and goes most often is first.
constexpr Action kBottomRow[] = {
    Action{Do::Mount, "Ride", "ride", kAlways, Furniture | Mounted | HoldBig | HoldThrow | HoldPour | Tiny}.When(
        MountInReach),
    Action{Do::UIOption, "Wallpaper", "brush", Furniture, None}.When(CanDressRooms),
    {Do::UIOption, "Colours", "palette", Furniture, None, kWithPiece},
    {Do::HoldToMoveObject, "Wiggle", "move", HoldSmall | HoldUse},
    {Do::Flip, "Flip", "flip", HoldSmall},
    Action{Do::UseToy, "Toy", "toy", kAlways, Furniture | kHolding | Mounted | Tiny}.When(ToyCanComeOut),
    Action{Do::UseToy, "Put Away", "toy", kAlways, Furniture | kHolding | Mounted | Tiny}.When(ToyStaysOut),
    Action{Do::Store, "On Head", "hat", HoldSmall}.When(HeadIsFree),
    Action{Do::Store, "Take Down", "hat", kAlways, Furniture | kHolding | Tiny}.When(WearsAnimal),
    Action{Do::Store, "Put Away", "bag", kAlways, Furniture | kHolding}.When(HoldsBottle),
    {Do::Mount, "Get Off", "ride", Mounted},
};
constexpr Action kTopRow[] = {
    Action{Do::FurnitureMode, "Decorate", "chair", InCafe, Furniture | Tiny | Mounted}.When(CanDecorate),
    {Do::FurnitureMode, "Done", "check", Furniture, None},
    Action{Do::CharacterCreator, "Wardrobe", "shirt", kAlways, Furniture | Tiny}.When(OutOfBed),
    Action{Do::Inventory, "Bag", "bag", kAlways, Tiny}.When(OutOfBed),
    Action{Do::Inventory, "Recipe", "book", Tiny, None}.When(FollowsRecipe),
    Action{Do::Pause, "Menu", "pause"}.When(CanOpenMenu),
};

/// A prompt whose touch button is a disc with its label beneath, on as many lines as it may take.
UIControl& AddRoundButton(SceneObject& parent, const Action& action, float size, int lines = 1) {
    UIControl& prompt = kit::Prompt(parent, action.name, action.field, action.icon);
    LimitToModes(prompt, action);
    if (SetsDownLoad(action)) prompt.Owner().Add<PutDownPrompt>();
    LightWhileSprinting(prompt, action);
    SceneObject& button = prompt.touchButton->Owner();
    kit::Box(button).Sized(size, size);
    kit::Box(button.Require("Icon")).Pin(Anchor::Center).Sized(size * 0.6f, size * 0.6f);
    prompt.touchButton->colors.normal = kit::kCream.WithAlpha(0.92f);
    auto& label = kit::Outlined(button.Require("Label").Require<UiText>());
    label.fontSize = 25;
    label.wrap = lines > 1;
    label.align = Anchor::Top;
    label.Box().Pin(Anchor::Bottom, {0, kLabelTop - kLabelLine * lines}).Sized(size + 24, kLabelLine * lines);
    if (std::string_view(action.name) == Do::HoldToMoveObject) {
        prompt.touchButton->dragHorizontal = Do::MoveObjectHorizontal;
        prompt.touchButton->dragVertical = Do::MoveObjectVertical;
    }
    return prompt;
}

void AddThumbButtons(SceneObject& parent, std::span<const Action> actions, Vec2 centre, float size, int lines = 1) {
    for (const Action& action : actions)
        kit::Box(AddRoundButton(parent, action, size, lines)).Pin(Anchor::BottomRight, centre).pivot = Anchor::Center;
}

void AddButtonRow(SceneObject& parent, const char* name, std::span<const Action> actions, Vec2 anchor, Vec2 offset) {
    SceneObject& row = kit::Row(parent, name, 30);
    kit::Box(row).Pin(anchor, offset);
    for (const Action& action : actions) AddRoundButton(row, action, kSmallButton);
}

}  // namespace

UiStick& AddTouchSet(SceneObject& parent) {
    // Behind the prompts that float over the world, which are buttons too.
    SceneObject& glass = kit::Layer(parent.AddChild("Touch Glass"), kit::Order::WorldMarkers - 1);
    // Dragged across, the world goes with the finger, as a picture on a phone does: the view turns the other way.
    glass.Add<UiDragPad>(Do::CameraHorizontal, Do::CameraVertical, Do::Zoom).dragScale.x *= -1;
    UiStick& stick = kit::TouchStick(glass, Do::MoveHorizontal, Do::MoveVertical);
    stick.Box().Pin(Anchor::BottomLeft).Sized(640, 600);
    stick.base->Pin(Anchor::BottomLeft, kStickCentre).pivot = Anchor::Center;

    AddThumbButtons(parent, kJump, kBigThumb, kBigThumbSize);
    AddThumbButtons(parent, kPlaceOrTake, kBigThumb + kTwoLineLift, kBigThumbSize, 2);
    AddThumbButtons(parent, kMain, kMainThumb, kMainThumbSize);
    AddThumbButtons(parent, kWhisk, kMainThumb, kMainThumbSize);
    AddThumbButtons(parent, kSecond, {-295, 325}, 128);
    AddThumbButtons(parent, kThird, {-120, 355}, 120);
    AddButtonRow(parent, "Touch Buttons", kBottomRow, Anchor::BottomRight, {-465, 55});
    AddButtonRow(parent, "Touch Menus", kTopRow, Anchor::TopRight, {-kit::kScreenMargin, -28});
    return stick;
}

}  // namespace mirelo
