#include "content/audio/emitters.h"
#include "content/kit/building.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/kitchen/screens.h"
#include "content/recipes/stations.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/stations/food_pogo.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/magic_poofer.h"
#include "game/player/parts/manual_interaction.h"
#include "game/player/parts/target_marker.h"
#include "game/player/use_object.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr int kSkillPoints = 20;
constexpr float kBeatSeconds = 1.1f;
const Vec2 kGaugeSize{460, 64};
constexpr float kFullMarkSize = 36;
constexpr float kCardKeysGap = 8;
constexpr float kCardStartIcon = 40;  // canvas units, as big as a key's glyph
constexpr float kCardStartText = 28;  // canvas units, as a prompt's label
// In the counter's measure. She tosses from beside the board, not on the dough: it is solid to above her knees,
// though its rim is lower than her step. The toss is in reach wherever she looks to stand at it, seen from behind
// and above: her head over its rim while her front is still a couple of her widths short, as for the pieces there.
constexpr float kBoardBlockHeight = 0.6f;
constexpr float kTossReachPastRim = 1.2f;
// Offered a step off, she steps up to the rim to toss it: her middle this far past it, facing the dough.
constexpr float kTossStandPastRim = 0.3f;
constexpr float kTossStepUpSpeed = 0.5f;              // metres a second, shrunk
const Vec2 kPipingWidget{240, 400};                   // the ring, the cream's swing above it and the prompt below
const Vec2 kBesideRider{190, 0};                      // canvas units, from her middle to the widget's
constexpr Color kWaitingFill = Color::Hex(0xcbbfd6);  // a progress bar that stands still

/// Shows a quick-time event's state on the things in the kitchen, every frame that it is played.
class Puppeteer : public Component {
public:
    Puppeteer(FoodQTE& qte, std::function<void()> pose) : qte(qte), pose(std::move(pose)) {}

    void OnFrame() override {
        if (qte->playing) pose();
    }

private:
    Ref<FoodQTE> qte;
    std::function<void()> pose;
};

/// Under the test's row on the step's card, the two ends of the stick that plays it, from the moment the step starts:
/// not only once the test begins. A pad draws them as one stick; touch has its own.
void AddCardStick(FoodStep& step, const std::string& action, const std::string& label) {
    SceneObject& keys = kit::Row(*step.substepUI, "Card Keys", kCardKeysGap);
    for (const bool right : {false, true}) {
        UIControl& glyph = kit::Hint(keys, action, label);
        kit::ShowGlyphOnly(glyph);
        (right ? glyph.axisPos : glyph.axisNeg) = true;
        if (right) glyph.Owner().Add<ShowOnKeyboard>();
    }
    keys.Add<ShowOnTouch>(false);
}

/// Over the test's row on the step's card, until the test begins: the key that begins it and its name, such as "Toss",
/// so that the keys that play it are not tried first; but only while that key would begin it there and then, and
/// until she stands where it would, `walkUp`, which says where. Touch shows the hand of the button by the thing instead
/// of the key, and no button of its own: away from the thing, that would pick up whatever else is near.
void AddCardStart(FoodStep& step, UseObject& use, const std::string& walkUp) {
    SceneObject& start = kit::Row(*step.substepUI, "Card Start", kCardKeysGap);
    SceneObject& key = kit::Row(start, "Start Key", kCardKeysGap);
    kit::Hint(key, InputAction::Grab, use.promptLabel);
    SceneObject& onTouch = kit::Pill(key, use.promptLabel);
    kit::Icon(onTouch, "hand", kCardStartIcon);
    kit::Label(onTouch, use.promptLabel, kCardStartText);
    onTouch.Add<ShowOnTouch>();
    SceneObject& away = kit::Row(start, "Walk Up", kCardKeysGap);
    kit::Label(away, walkUp, kCardStartText);
    const auto offered = [&use] { return OfferedByPrompt(use.Owner()); };
    start.Add<ShownWhile>(key, offered);
    start.Add<ShownWhile>(away, [offered] { return !offered(); });
    step.OnActivate.Wire(start, &SceneObject::SetActive, true);
    use.OnUse.Wire(start, &SceneObject::SetActive, false);
}

/// An event that `use` starts, with its bar and prompt. Its children are laid out round its middle.
FoodQTE& AddQte(FoodStep& step, UseObject& use, const char* action, const char* label, const char* icon,
                const std::string& walkUp) {
    SceneObject& canvas = kit::Layer(step.Owner().AddChild("Skill Test"), kit::Order::Activity);
    auto& qte = AddRect(canvas, label).Pin(Anchor::Bottom, {0, 250}).Owner().Add<FoodQTE>();
    qte.step = step;
    qte.buttonName = action;
    qte.buttonLabel = label;
    qte.control = kit::Prompt(qte.Owner(), action, label, icon);
    kit::Box(*qte.control).anchoredPosition = {0, -100};
    qte.meter = AddMeter(qte.Owner(), "Progress", {kGaugeSize.x, 30}, kit::kMint, kit::kCream);
    qte.meter->Box().anchoredPosition = {0, -170};
    // So that the bar reads as how far the test has to go.
    AddFullMark(qte.meter->Owner(), kFullMarkSize).Box().Pin(Anchor::Right, {-kFullMarkSize / 2, 0});

    AddCardStart(step, use, walkUp);
    FoodHint& hint = AddTask(step, label, kit::IconSprite(icon));
    hint.qte = qte;
    hint.labelOnly = true;
    hint.label->Box().anchoredPosition.y = 0;
    // A held or pressed key does nothing until the start's key begins the test, so the card names only the start:
    // with both on it, the player holds the wrong one. The stick that stretches is shown from the start.
    if (std::string_view(action) == InputAction::MoveHorizontal) AddCardStick(step, action, label);

    for (Event<>* idle : {&step.OnActivate, &qte.OnFinish}) idle->Wire(qte.Owner(), &SceneObject::SetActive, false);
    use.OnUse.Wire(qte, &FoodQTE::StartQTE);
    use.OnUse.Wire(*step.substepUI, &SceneObject::SetActive, false);
    qte.OnFinish.Wire(use, &UseObject::StopEmpty);
    qte.OnFinish.Wire(hint, &FoodHint::CheckoffSound);
    return qte;
}

SceneObject& AddKeyHint(FoodQTE& qte, bool right) {
    UIControl& key = kit::Hint(qte.Owner(), InputAction::MoveHorizontal, right ? "Right!" : "Left!");
    (right ? key.axisPos : key.axisNeg) = true;
    kit::Box(key).anchoredPosition = {right ? 110 : -110, -100};
    return key.Owner();
}

void AddHeatGauge(FoodQTE& qte) {
    constexpr Color kCold = Color::Hex(0xd3e9fb);
    UiImage& frame = kit::Shape(qte.Owner(), "Too Hot", Color::Hex(0xffa08a));
    frame.borderWidth = 6;
    frame.Box().Sized(kGaugeSize.x + 12, kGaugeSize.y + 12);
    qte.rangeMeter1 = AddMeter(frame.Owner(), "Just Right", kGaugeSize, kit::kMint, kClear);
    qte.rangeMeter2 = AddMeter(frame.Owner(), "Too Cold", kGaugeSize, kCold, kClear);
    qte.rangeMeter3 = AddMeter(frame.Owner(), "Heat", kGaugeSize, kClear, kClear);
    qte.rangeMeter3->handle = kit::Icon(qte.rangeMeter3->Owner(), "kitchen/flame", 84).Box();
}

IngredientObject& AddDollopSpot(SceneObject& dish, Vec3 place) {
    auto& spot = dish.AddChild("Dollop Spot", place).Add<IngredientObject>();
    spot.ingredient = Ingredients::Cream;
    spot.stages = {{"Bare"}, {"Piped"}};
    SceneObject& dollop = SpawnModel(spot.Owner(), "kitchen/dollop");
    dollop.SetActive(false);
    spot.stages[1].OnEnterStage.Wire(spot, [&spot, &dollop] { spot.PogoScaleIn(dollop); });
    return spot;
}

/// Both hands on the handlebar for as long as the player rides.
void AddHandlebar(SceneObject& pogo, UseObject& use) {
    constexpr Vec3 kBar{0, 1.3f, -0.3f};  // the model stands turned round
    constexpr float kGripMetres = 0.17f;  // either side of the stem
    auto& bar = pogo.AddChild("Handlebar", kBar).Add<InteractionObject>();
    bar.AddTarget(Effector::LeftHand, kRight * kGripMetres).name = "Left Grip";
    bar.AddTarget(Effector::RightHand, -kRight * kGripMetres).name = "Right Grip";
    auto& grip = pogo.Add<ManualInteraction>();
    grip.interrupt = grip.playerSystem = true;
    grip.interactionObject = bar;
    grip.effectors = {Effector::LeftHand, Effector::RightHand};
    use.OnUse.Wire(grip, &ManualInteraction::StartInteraction);
    use.OnStop.Wire(grip, &ManualInteraction::StopInteraction);
}

FoodPogo& AddPogo(FoodStep& step, Vec3 place) {
    SceneObject& object = step.Owner().Parent()->AddChild("Pogo", place);
    auto& pogo = object.Add<FoodPogo>();
    pogo.pogo = object;
    pogo.pogoSpring = SpawnModel(object, "kitchen/pogo", {}, Euler(0, 180, 0)).Require("Spring");
    pogo.springAmount = 0.02f;
    pogo.waitForContinue = true;
    pogo.setStage = 1;
    pogo.secondsPerJump = kBeatSeconds;
    pogo.jumpHeight = 1.1f * kKitchenScale;
    pogo.heightOffset = 0;
    pogo.rocketSpeed = 0.8f;
    pogo.yCurve = {{0, 0, 0, 4}, {0.5f, 1}, {1, 0, -4, 0}};
    pogo.xzCurve = Curve::Linear({{0, 0}, {1, 1}});
    pogo.sound = AddEmitter(object, "Kitchen");

    UseObject& use = AddControls(step, object, "Hop on", {1.2f, 1.4f, 1.2f}, "icons/jump");
    pogo.use = use;
    use.moveToPosition = true;
    use.moveToTarget = object.AddChild("Footrest", kUp * 0.52f, Euler(0, 180, 0));
    use.posSpeed = 2;
    use.OnUse.Wire(use, [] { MireloGlobal::player()->rigidbody->isKinematic = true; });
    use.OnStop.Wire(use, [] { MireloGlobal::player()->rigidbody->isKinematic = false; });
    AddHandlebar(object, use);
    PoofInOnStart(step, object);
    return pogo;
}

}  // namespace

void AddTossing(FoodStep& step, const Vessel& board) {
    SceneObject& dough = board.object.Require("Dough");
    SceneObject& crust = board.object.Require("Crust");
    crust.SetActive(false);
    board.object.Require<MeshCollider>().mesh = DrumHull(board.kind.radius, kBoardBlockHeight);
    const float reach = 2 * (board.kind.radius + kTossReachPastRim);
    UseObject& use = AddControls(step, board.object.AddChild("Dough Ball"), "Toss", {reach, 1, reach}, "icons/hand");
    use.DoAnimation = "Cheer";
    SceneObject& spot = board.object.AddChild("Toss Spot");
    use.moveToPosition = true;
    use.moveToTarget = spot;
    use.posSpeed = kTossStepUpSpeed;
    use.OnUse.Wire(spot, [&spot, &object = board.object, stand = board.kind.radius + kTossStandPastRim] {
        const Vec3 her = object.WorldToLocal(MireloGlobal::player()->Owner().Position());
        const Vec3 out = Length(Flat(her)) > 0 ? Normalized(Flat(her)) : -kForward;
        spot.SetLocalPosition(out * stand);
        spot.SetRotation(LookRotation(Flat(object.Position() - spot.Position())));
    });

    FoodQTE& qte = AddQte(step, use, InputAction::MoveHorizontal, "Spin!", "rotate_right", "Walk up to the dough!");
    qte.control->Owner().Require("Touch Button").Require<UiActionButton>().interactable = false;
    qte.spin = true;
    qte.spinGoal = 4;
    qte.spinUp = 2.5f;
    // On keys each tap in turn spins it up and it runs down between taps: slowly enough that two taps a second stretch
    // it in a few seconds, while quicker taps still finish sooner, as the card says.
    qte.kbSpinUp = 15;
    qte.kbSpinDown = 0.25f;
    qte.kb_L = AddKeyHint(qte, false);
    qte.kb_R = AddKeyHint(qte, true);

    board.object.Add<Puppeteer>(qte, [&qte, &dough, rest = dough.LocalPosition()] {
        dough.Rotate(Euler(0, (qte.clockwise ? -900 : 900) * qte.spinning * Time::Delta(), 0));
        dough.SetLocalPosition(Lerp(dough.LocalPosition(), rest + kUp * 1.7f * qte.spinning, 4 * Time::Delta()));
        dough.SetLocalScale(Lerp(Vec3(1), Vec3(2, 0.25f, 2), qte.progress));
    });
    qte.OnFinish.Wire(dough, [&step, &dough, &crust] {
        MireloGlobal::poofer()->PoofOutSmall(dough);
        MireloGlobal::poofer()->PoofInRadius(crust);
        step.ScorePoints(kSkillPoints);
    });
    // Its reach goes well past the board, and the board is carried on to the belt: the tossed dough reaches no more.
    qte.OnFinish.Wire(use, [&use] { use.Owner().Require<BoxCollider>().SetEnabled(false); });
}

void AddSimmering(FoodStep& step, const Vessel& pot, Color cooked) {
    SceneObject& hob = SpawnModel(pot.object, "kitchen/hob", -kUp * kHobHeight);
    hob.layer = layer::kDefault;
    AddDrum(hob, pot.kind.radius, kHobHeight);
    SceneObject& flames = hob.Require("Flames");
    flames.SetActive(false);
    SceneObject& bellows = pot.object.AddChild("Bellows", {1.9f, -kHobHeight, -0.5f}, Euler(0, 15, 0));
    SceneObject& bag = SpawnModel(bellows, "kitchen/bellows").Require("Bag");
    UseObject& use = AddControls(step, bellows, "Pump", {1.2f, 0.7f, 1.2f}, "kitchen/flame");
    use.DoAnimation = "Work";

    // The key that starts the bellows is held to work them: the card names one key, and the player keeps it down.
    FoodQTE& qte = AddQte(step, use, InputAction::Grab, "Hold to heat", "kitchen/flame", "Walk up to the bellows!");
    // A wide band and a gentle flame, so that a newcomer who holds the key a little long is still in the green.
    qte.stayRange = true;
    qte.rangeTime = 3;
    qte.riseRate = 0.34f;
    qte.fallRate = 0.3f;
    qte.rangeMid = 0.68f;
    qte.range = 0.34f;
    qte.belowRangeLabel = "Back to the green!";
    AddHeatGauge(qte);

    ReactiveAudio& sound = AddEmitter(hob, "Kitchen");
    ParticleSystem& steam = AddSteam(pot.object, kUp * pot.kind.height, 0.6f);
    use.OnUse.Wire(flames, &SceneObject::SetActive, true);
    qte.OnFirst.Wire(sound, [&sound] { sound.StartLoop("Boil"); });
    qte.OnFinish.Wire(sound, &ReactiveAudio::StopLoop);
    qte.OnFinish.Wire(step, &FoodStep::ScorePoints, kSkillPoints);
    UiImage& progressFill = qte.meter->fill->Owner().Require<UiImage>();
    pot.object.Add<Puppeteer>(qte, [&, pot, cooked] {
        const float heat = Clamp01(qte.currentRange);
        flames.SetLocalScale({1, 0.2f + 1.6f * heat, 1});
        bag.SetLocalScale({1, 1.1f - 0.6f * heat, 1});
        steam.rate = 24 * heat * heat;
        pot.liquid.SetLiquidColor(Lerp(pot.kind.contents, cooked, qte.progress));
        // The bar stands still out of the green: in its own colour then, so a nearly full bar is not taken for done.
        progressFill.color = qte.InRange() ? kit::kMint : kWaitingFill;
    });
}

void AddPiping(FoodStep& step, const Vessel& dish, int dollops, Vec3 pogoPlace) {
    FoodPogo& pogo = AddPogo(step, pogoPlace);
    for (int index = 0; index < dollops; ++index) {
        const Vec3 place = Euler(0, 150 + 360.0f * index / dollops, 0) * kForward * dish.kind.radius * 0.66f;
        pogo.targets.emplace_back(AddDollopSpot(dish.object, place + kUp * dish.kind.height));
    }
    step.delayFinish = 1.6f;
    pogo.use->OnUse.Wire(dish.object, [&object = dish.object] { MireloGlobal::cam()->SetTarget(&object); });

    FoodQTE& qte = AddQte(step, *pogo.use, InputAction::Jump, "Hop!", "jump", "Walk up to the pogo!");
    qte.timing = true;
    qte.pogo = pogo;
    qte.timingFrequency = kBeatSeconds;
    qte.timingFalloff = Curve::Linear({{0.5f, 0.3f}, {0.93f, 0.96f}, {1.1f, 0.96f}, {1.5f, 0.45f}});
    qte.timingSwing = 220;
    UiImage& ring = kit::Shape(qte.Owner(), "Landing", kit::kCream.WithAlpha(0.85f));
    ring.borderWidth = 10;
    ring.borderColor = kit::kRose;
    qte.timingTarget = ring.Box().Sized(116, 116).Owner();
    qte.timingButton = kit::Icon(qte.Owner(), "ingredients/Cream", 84).Box();
    // Beside her, where the eye is as she rides: over the ground under the pogo, which keeps still through a hop and
    // glides from spot to spot, rather than over the pogo itself, which bounces with every hop.
    SceneObject& ground = step.Owner().Parent()->AddChild("Under the Pogo", pogoPlace);
    dish.object.Add<Puppeteer>(qte, [&ground, &rider = pogo.Owner(), level = pogoPlace.y] {
        ground.SetLocalPosition(Flat(rider.LocalPosition()) + kUp * level);
    });
    qte.Owner().Add<UIFollowTransform>().WorldTransform = ground;
    KeepInView(qte.Owner(), qte.Owner().Require<UiRect>().Sized(kPipingWidget.x, kPipingWidget.y), kBesideRider);
}

}  // namespace mirelo
