#include <algorithm>
#include <cmath>
#include <optional>

#include "content/audio/emitters.h"
#include "content/kit/building.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/recipes/stations.h"
#include "content/things/fixtures.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/widgets/touch_controls.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/offscreen_indicator.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/run/recipe_root.h"
#include "game/cooking/stations/bake_display.h"
#include "game/cooking/stations/food_collect.h"
#include "game/cooking/stations/food_mixer.h"
#include "game/cooking/stations/food_oven.h"
#include "game/cooking/stations/hamster_wheel.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/lock_to_box.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/see_through.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// The count goes by strokes, a half turn each, as the player presses once a half turn, on the star or the dot; each
// quarter turn the whisk makes is half of one.
constexpr int kStrokesPerTurn = 2;
constexpr float kStrokePerQuarterTurn = 0.5f;
// A push flings the whisk off a mark and the batter soon takes the speed out of it, holding a fast whisk far harder
// than a slow one, so that however hard it was sent it comes into the next mark at the same unhurried pace: a press a
// few frames either side of the star still earns a high grade, and a push on each mark fills the count's dozen strokes
// in about a dozen presses, a second or so apiece. Between pushes it never stops: a mark missed, it glides on, slowing,
// to the next, where a press sends it off again. So a tapper blind to the paw spends most passes off the marks and
// waits on a crawling whisk, and a masher gets only the kicks of a whisk run down.
constexpr float kWhiskPush = 16;         // radians a second that a full push adds
constexpr float kWhiskFriction = 0.06f;  // radians a second lost each second, so that it stops rather than crawls
constexpr float kBatterDrag = 0.2f;      // radians a second lost each second for each square of its speed
constexpr float kBatterChurn = 0.12f;    // and for each cube of it
constexpr float kDialSize = 280;
constexpr float kMixerMiddle = 1.2f;  // half its height, in the counter's measure
const Vec2 kBesideMixer{-480, 0};     // canvas units
const Vec2 kOverMixer{0, 70};
constexpr float kWaitHintTextSize = 30;
constexpr float kPressWordSize = 48;
constexpr float kStrokeWordSize = 40;
constexpr float kWaitHintWidth = kDialSize;  // canvas units of its words
constexpr float kCaptionGap = 8;             // canvas units between a caption's icon and its words
constexpr float kBowlHintReach = 7;          // from the mixer's middle: a step or two off it
constexpr float kBowlHintCarry = 0.5f;       // towards it, from where she lifted the bowl
constexpr float kWindowAlpha = 0.85f;
constexpr Color kStarWindow = Color::Hex(0xffe6a6);
constexpr Color kStrokeWordColor = Color::Hex(0x2fa37a);  // a deep mint that reads on the cream face
constexpr Color kScoringWindow = Color::Hex(0xffc43d);
constexpr float kWindowInset = 24;  // canvas units, a rim of plain face round the slices
constexpr float kDotRing = 6;       // canvas units
constexpr float kTickInset = 6;     // canvas units in from the face's rim
constexpr float kTickLength = 30;
constexpr float kTickWidth = 10;

constexpr float kBeltHeight = 0.6f;
constexpr float kBeltTravel = 7;
constexpr float kWheelRadius = 1.12f;
constexpr float kWheelDegreesPerSecond = 170;
constexpr float kSlatSpacing = 8.6f / 15;  // of the oven model's sixteen slats
constexpr float kBeltDepth = 2.1f;
// Solid from the belt back to the counter's back railing, so that no way runs behind the belt: there a run right, as
// the card says, would pass the wheel by.
constexpr float kBlockBehindBelt = 1.2f;
constexpr float kBlockLength = 9.4f;
constexpr float kBlockDepth = kBeltDepth + kBlockBehindBelt;
constexpr float kBeltCatchHeight = 2.6f;  // from under the belt to over a pan held above it
constexpr float kBeltCatchDepth = 2.2f;   // the belt's, and a little
constexpr float kMouthGuardReach = 2;     // left of the belt's end, at the back
constexpr float kMouthGuardThickness = 0.4f;
// The hood's front legs stand a little proud of the belt's front side.
constexpr float kLegAcross = 1.1f;     // from the oven's middle, either way
constexpr float kLegFront = 1.35f;     // from the belt's middle line, with a hair to spare
constexpr float kLegCurbRadius = 2;    // wide, so that its face meets her at a slant
constexpr float kWheelAxleOut = 3.6f;  // from the belt's middle line, towards the front of the counter
constexpr float kTreadLength = 1.6f;   // along the way she runs
constexpr float kTreadWidth = 1.2f;
constexpr float kWheelMouthLength = 1.8f;  // beyond the tread, where she is drawn in
// From the tread's middle, in the counter's measure: where she stands to run in, before its open side.
constexpr float kWayInOffset = kTreadLength / 2 + kWheelMouthLength / 2;
constexpr float kBakeBarLength = 640;
constexpr Color kRaw = Color::Hex(0xfbe9c8);
constexpr Color kBaked = Color::Hex(0xe8ac62);
constexpr Color kBurnt = Color::Hex(0x4a3436);
constexpr Color kEmber = Color::Hex(0xff4f2e);

void AddBlock(SceneObject& parent, Vec3 centre, Vec3 size) {
    parent.AddChild("Solid", centre).Add<BoxCollider>().size = size;
}

/// Slants back from the belt's front corner at its mouth, so that she, having put the pan on from its end or behind,
/// and running right as the card says, slides along it to the front and on to the wheel, rather than stand stuck.
void AddMouthGuard(SceneObject& oven) {
    const Vec2 corner{-kBlockLength / 2, -kBeltDepth / 2};
    const Vec2 back{corner.x - kMouthGuardReach, corner.y + kBlockDepth};
    const Vec2 along = back - corner;
    const float length = glm::length(along);
    const Vec2 inwards = Vec2(-along.y, along.x) / -length;
    const Vec2 middle = (corner + back) / 2.0f + inwards * kMouthGuardThickness / 2.0f;
    SceneObject& guard = oven.AddChild("Mouth Guard", {middle.x, -kBeltHeight / 2, middle.y},
                                       Euler(0, Degrees(std::atan2(along.x, along.y)), 0));
    guard.Add<BoxCollider>().size = {kMouthGuardThickness, kBeltHeight, length};
}

/// A low round curb as high as the belt round each front leg, its middle well inside the belt: she is eased off along
/// it past the leg, rather than walking through the leg or stopping dead against it.
void AddLegCurbs(SceneObject& oven) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 middle{side * kLegAcross, -kBeltHeight, kLegCurbRadius - kLegFront};
        auto& curb = oven.AddChild("Leg Curb", middle).Add<MeshCollider>();
        curb.mesh = DrumHull(kLegCurbRadius, kBeltHeight);
        curb.convex = true;
    }
}

/// A body that only turns, and touches nothing.
Rigidbody& AddSpinner(SceneObject& object, std::string_view model) {
    SpawnModel(object, model);
    object.layer = layer::kUi;
    object.Add<SphereCollider>();
    auto& body = object.Add<Rigidbody>();
    body.useGravity = false;
    body.interpolate = true;
    return body;
}

// The mixer

/// A slice of the dial's face, centred on `middle` degrees clockwise from the top, `half` degrees either side.
UiImage& AddWindow(SceneObject& face, std::string name, Color color, float middle, float half) {
    UiImage& window = kit::Shape(face, std::move(name), color.WithAlpha(kWindowAlpha));
    window.Box().Sized(kDialSize - kWindowInset, kDialSize - kWindowInset);
    window.fill = UiImage::Fill::Radial;
    window.fillAmount = 2 * half / 360;
    // The fill runs clockwise from the top; turned back by half its width, it sits astride the mark.
    window.Owner().SetLocalRotation(Euler(0, 0, half - middle));
    return window;
}

void AddDial(FoodMixer& mixer) {
    SceneObject& canvas = kit::Layer(mixer.Owner().AddChild("Mixer Dial"), kit::Order::Activity);
    mixer.canvas = canvas.Add<CanvasGroup>();
    SceneObject& column = kit::Column(canvas, "Dial", 20);
    column.Require<UiStack>().stretch = false;
    // On the side away from the step's card, which stands to the right of the bowl; or on that side, where she stands
    // on this one.
    auto& follow = column.Add<UIFollowTransform>();
    follow.WorldTransform = mixer.Owner();
    follow.worldOffset = kUp * kMixerMiddle * kKitchenScale;
    // Seen close on a small screen, the dial and the hint to wait show smaller, each in a room that shrinks with it;
    // the word to press keeps its size, key and all, so that it still reads.
    UiRect& dialRoom = AddRect(column, "Dial Room");
    // The plate stays solid while a spent press fades the face on it, so the kitchen never shows through the dial.
    UiImage& plate = kit::Shape(dialRoom.Owner(), "Plate", kit::kCream);
    plate.borderWidth = 10;
    plate.borderColor = kit::kLilac;
    plate.Box().Pin(Anchor::Center).Sized(kDialSize, kDialSize);
    // A round cream face like the thumbs' buttons: a finger on it whisks, as the button does.
    auto& tap = plate.Owner().Add<UiActionButton>(InputAction::Jump);
    tap.navigation = Selectable::Navigation::None;
    UiImage& face = kit::Shape(plate.Owner(), "Face", kit::kCream);
    face.Box().Sized(kDialSize, kDialSize);
    // Under the marks, the slices of the face where a press pushes: the timing can be seen, not only felt.
    const float push = FoodMixer::PushWindowDegrees();
    mixer.upperWindow = AddWindow(face.Owner(), "Star Window", kStarWindow, 0, push);
    mixer.lowerWindow = AddWindow(face.Owner(), "Dot Window", kit::kMint, 180, push);
    // A deeper gold where a press on the star scores, so the pale edges read as pushing but earning nothing.
    mixer.scoringWindow =
        AddWindow(face.Owner(), "Scoring Window", kScoringWindow, 0, FoodMixer::ScoringWindowDegrees());
    UiImage& star = kit::Icon(face.Owner(), "kitchen/gold", 96);
    star.Box().Pin(Anchor::Top, {0, 8});
    star.Owner().name = "Star Mark";
    mixer.upperMark = star.Owner();
    UiImage& dot = kit::Shape(face.Owner(), "Lower Mark", kit::kMint);
    // Ringed, so that it still shows on its own slice when that is at its brightest.
    dot.borderWidth = kDotRing;
    dot.borderColor = kit::kCream;
    dot.Box().Pin(Anchor::Bottom, {0, 16}).Sized(48, 48);
    mixer.lowerMark = dot.Owner();
    // At either side, where the paw's pass ends and a new press is taken: small ticks that light as it passes them.
    for (const auto& [name, side] : {std::pair{"Left Tick", Anchor::Left}, {"Right Tick", Anchor::Right}}) {
        UiImage& tick = kit::Shape(face.Owner(), name, kit::kLilac);
        tick.Box().Pin(side, {side == Anchor::Left ? kTickInset : -kTickInset, 0}).Sized(kTickLength, kTickWidth);
        mixer.sideTicks.push_back(tick);
    }
    mixer.tickColors = {kit::kLilac, kScoringWindow};
    // Just over the dial, where the eye follows the paw: what each press did.
    UiText& word = kit::Outlined(kit::Text(plate.Owner(), "Press Word", {}, kPressWordSize));
    word.Box().Pin(Anchor::Top, {0, kPressWordSize});
    word.Owner().SetActive(false);
    mixer.pressWord = word;

    mixer.uiSpinner = AddRect(face.Owner(), "Needle").Sized(kDialSize, kDialSize).Owner();
    kit::Shape(*mixer.uiSpinner, "Arm", kit::kRose).Box().Sized(16, 110).anchoredPosition = {0, 47};
    UiImage& paw = kit::Icon(*mixer.uiSpinner, "paw", 64);
    paw.Box().anchoredPosition = {0, 100};
    paw.Owner().name = "Paw";
    mixer.paw = paw.Owner();
    // Over the arm, on the hub: each stroke the paw's passes add to the count, pressed or not.
    UiText& stroke = kit::Outlined(kit::Text(face.Owner(), "Stroke Word", "+1", kStrokeWordSize));
    stroke.color = kStrokeWordColor;
    stroke.Owner().SetActive(false);
    mixer.strokeWord = stroke;
    // Whisking is a key or a button, not a click: the word says to press it, so that the pill is not taken for one.
    kit::Prompt(column, InputAction::Jump, "Press to whisk!", "kitchen/whisk");
    // Kept in the column while hidden, so that the dial does not jump when it shows. The hint to wait and the one on
    // timing share it, one at a time.
    UiRect& hintRoom = AddRect(column, "Wait Hint Room");
    // Bare words edged in ink, with no pill of their own: they read as a caption to the one button above, not as
    // a second button to press.
    const auto addHint = [&hintRoom](const char* name, const char* icon) -> SceneObject& {
        SceneObject& hint = kit::Row(hintRoom.Owner(), name, kCaptionGap);
        kit::Box(hint).Pin(Anchor::Center);
        hint.Add<CanvasGroup>().alpha = 0;
        kit::Icon(hint, icon, kWaitHintTextSize + 10);
        return hint;
    };
    // Wrapped to about the dial's width, so that the column fits beside a mixer near the screen's edge.
    const auto addWords = [](SceneObject& hint, const char* field) -> SceneObject& {
        UiText& words = kit::Outlined(kit::Label(hint, field, kWaitHintTextSize));
        words.Box().maxWidth = kWaitHintWidth;
        return words.Owner();
    };
    SceneObject& timing = addHint("Timing Hint", "paw");
    addWords(timing, "Whisk timing");
    mixer.timingHint = timing.Require<CanvasGroup>();
    SceneObject& wait = addHint("Wait Hint", "kitchen/gold");
    mixer.waitHint = wait.Require<CanvasGroup>();
    mixer.spentWords = addWords(wait, "Whisk pass spent");
    mixer.earlyWords = addWords(wait, "Whisk pressed early");
    mixer.lateWords = addWords(wait, "Whisk pressed late");
    KeepInView(column, kit::Box(column), kBesideMixer, {dialRoom, hintRoom});
    canvas.SetActive(false);
}

/// Beside the mixer while she stands near it with the bowl still in her hands: how to set it on. Only until the
/// put-down itself offers the mixer, so that one hint at a time says what to do next.
void AddBowlHint(FoodMixer& mixer, const PickupObject& bowl) {
    SceneObject& canvas = kit::Layer(mixer.Owner().AddChild("Bowl Hint"), kit::Order::Activity);
    SceneObject& pill = kit::Pill(canvas, "Set The Bowl On");
    kit::Icon(pill, "kitchen/whisk", kWaitHintTextSize + 10);
    kit::Label(pill, "Walk in under the whisk to set the bowl on!", kWaitHintTextSize);
    auto& follow = pill.Add<UIFollowTransform>();
    follow.WorldTransform = mixer.Owner();
    // Over the mixer's head, clear of the bowl that she holds up beside it.
    follow.worldOffset = kUp * 2.0f * kMixerMiddle * kKitchenScale;
    KeepInView(pill, kit::Box(pill), kOverMixer);
    pill.SetActive(false);
    // The bowl lies within that reach: the word waits until she has carried it a little way towards the mixer.
    canvas.Add<ShownWhile>(pill, [&mixer, &bowl, liftedAt = std::optional<float>()]() mutable {
        const char_controller* player = MireloGlobal::player();
        const float metres = Length(Flat(player->Owner().Position() - mixer.Owner().Position()));
        if (!bowl.held) liftedAt.reset();
        if (bowl.held && !liftedAt) liftedAt = metres;
        const bool broughtOver = liftedAt && metres < *liftedAt - kBowlHintCarry * kKitchenScale;
        const bool putDownOffersIt = player->pickupOverHead && !player->pickupOverHead->StationAhead().empty();
        return mixer.step && !mixer.active && broughtOver && metres < kBowlHintReach * kKitchenScale &&
               !putDownOffersIt;
    });
}

FoodMixer& AddMixer(SceneObject& root, Vec3 place) {
    SceneObject& object = root.AddChild("Mixer", place);
    SpawnModel(object, "kitchen/mixer");
    AddBlock(object, {0, 1.2f, 1.5f}, {1, 2.4f, 1});
    auto& mixer = object.Add<FoodMixer>();
    mixer.mixer = AddSpinner(object.AddChild("Whisk"), "kitchen/whisk");
    mixer.mixer->constraints = freeze::kAll & ~freeze::kRotationY;
    mixer.mixer->angularDrag = 0;
    mixer.friction = kWhiskFriction;
    mixer.batterDrag = kBatterDrag;
    mixer.batterChurn = kBatterChurn;
    mixer.spinSpeed = kUp * kWhiskPush;
    mixer.forceMode = ForceMode::VelocityChange;
    AddDial(mixer);

    SceneObject& stand = object.AddChild("Bowl Stand");
    mixer.bowlTrigger = AddTriggerBox(stand, {1.8f, 3, 1.8f});
    auto& collect = stand.Add<FoodCollect>();
    collect.moveToPlace = collect.rotateToPlace = collect.kinematic = true;
    collect.moveSpots = {stand.AddChild("Spot", kUp * 0.06f)};
    collect.moveSpeed = 2;
    collect.placeLabel = "Set on Mixer";
    collect.OnCollect.Wire(mixer, &FoodMixer::AddBowl);
    // The dial shows as the bowl is taken, not once it has slid into place, so no moment passes with nothing to do.
    collect.OnCollect.Wire(mixer, [&mixer](SceneObject&) { mixer.StartPause(); });

    ReactiveAudio& sound = AddEmitter(object, "Kitchen");
    sound.fetchLoop = "Mixer";
    sound.manualFade = true;
    sound.autoFadeIn = 30;
    sound.autoFadeOut = 0.7f;
    mixer.OnSpin.Wire(sound, &ReactiveAudio::Fade, 1.0f);
    mixer.OnButton.Wire(sound, [&sound] { sound.PlayRandom("Squish"); });
    object.SetActive(false);
    return mixer;
}

// The oven

void AddBakeBar(FoodOven& oven) {
    oven.canvas = kit::Layer(oven.Owner().AddChild("Bake Bar"), kit::Order::Activity);
    UiImage& belt = kit::Shape(*oven.canvas, "Belt", kit::kCream, 40);
    belt.borderWidth = 6;
    belt.Box().Pin(Anchor::Bottom, {0, 60}).Sized(kBakeBarLength * (1 + oven.panWidth) + 40, 96);
    oven.rangeUI = kit::Shape(belt.Owner(), "Heater", Color::Hex(0xffb070), 18).Box().Sized(1, 120);
    kit::Icon(oven.rangeUI->Owner(), "kitchen/flame", 70).Box().Pin(Anchor::Top, {0, 46});
    oven.bakeUI = kit::Shape(belt.Owner(), "Pan", kit::kSoftInk, 10).Box().Sized(1, 52);
    oven.coverageMat = AddRect(oven.bakeUI->Owner(), "Slices").Fill(5).Owner().Add<BakeDisplay>();
    oven.coverageMat->raw = kRaw;
    oven.coverageMat->baked = kBaked;
    oven.coverageMat->burnt = kBurnt;
    oven.coverageMat->ember = kEmber;
    oven.uiSize = kBakeBarLength;
}

/// Hands the wheel or the oven to the camera's see-through, as a room's furniture is, so that where it stands between
/// the camera and her, as she walks along the belt, it fades rather than hides her. Only once it shows: a hidden one is
/// not looked over.
class FadesWhereItHidesHer : public Component {
public:
    void OnEnable() override {
        my_Cam* cam = MireloGlobal::cam();
        SeeThrough* view = cam ? cam->fading.Get() : nullptr;
        if (!view || std::exchange(handedOver, true)) return;
        view->rooms.emplace_back(Owner());
        view->Refit(Owner());
    }
    void OnDestroy() override {
        my_Cam* cam = MireloGlobal::cam();
        if (SeeThrough* view = cam ? cam->fading.Get() : nullptr)
            std::erase_if(view->rooms, [this](const SceneObject* room) { return room == &Owner(); });
    }

private:
    bool handedOver = false;
};

/// While the oven shows, the bubbles pointing to the wheel move aside off its bar and its card, as they do off the
/// recipe's paper: at the screen's lower edge, the way in would be drawn under the bar.
class MarkersKeepClear : public Component {
public:
    explicit MarkersKeepClear(std::vector<Ref<UiRect>> panels) : panels(std::move(panels)) {}
    void OnEnable() override {
        auto* root = Owner().GetInParents<RecipeRoot>();
        indicator = root ? root->Manager().Owner().GetInChildren<OffScreenIndicator>(Inactive::Include) : nullptr;
        if (indicator) std::ranges::copy(panels, std::back_inserter(indicator->keepClearOf));
    }
    void OnDisable() override {
        if (!indicator) return;
        std::erase_if(indicator->keepClearOf, [this](const Ref<UiRect>& part) {
            return !part || std::ranges::any_of(panels, [&part](const Ref<UiRect>& own) { return own == part.Get(); });
        });
        indicator = nullptr;
    }

private:
    std::vector<Ref<UiRect>> panels;
    Ref<OffScreenIndicator> indicator;
};

/// Carries the belt's slats along with the pan, so that the belt is seen running from her first step in the wheel;
/// they wrap round by a slat's spacing, which looks the same.
class RunningBelt : public Component {
public:
    RunningBelt(const FoodOven& oven, SceneObject& slats) : oven(oven), slats(slats) {}
    void OnFrame() override {
        const float travelled = oven->conveyorProgress * kBeltTravel;
        slats->SetLocalPosition({std::fmod(travelled, kSlatSpacing) - kSlatSpacing / 2, 0, 0});
    }

private:
    Ref<const FoodOven> oven;
    Ref<SceneObject> slats;
};

HamsterWheel& AddWheel(FoodOven& oven) {
    SceneObject& axle = oven.Owner().AddChild("Wheel Axle", {2.4f, kWheelRadius - kBeltHeight, -kWheelAxleOut});
    axle.Add<FadesWhereItHidesHer>();
    SpawnModel(axle, "kitchen/wheel_stand");
    SceneObject& rim = axle.AddChild("Rim");
    AddSpinner(rim, "kitchen/wheel").angularDrag = 4;
    oven.hamsterWheel = rim.Add<HingeJoint>();
    oven.hamsterWheel->axis = -kForward;
    oven.hamsterWheel->motorForce = 50;

    SceneObject& tread = axle.AddChild("Wheel", -kUp * kWheelRadius);
    BoxCollider& box = AddTriggerBox(tread, {0.2f, 1, 0.2f});
    box.center.y -= 0.3f;
    oven.lockbox = tread.Add<LockToBox>();
    oven.lockbox->fetchPlayer = true;
    auto& wheel = tread.Add<HamsterWheel>();
    wheel.size = {kTreadLength, kTreadWidth};
    // Its rims leave her a narrow way in: she is drawn to the middle as she walks in, even running right along the
    // belt from its mouth, behind the wheel. Only with the pan on the belt: before, she may walk past it to the belt's
    // end.
    wheel.mouth = {kWheelMouthLength, kWheelAxleOut - kBeltDepth / 2};
    wheel.drawsIn = [&oven] { return oven.baking; };
    wheel.OnRun.Wire(oven, [&oven, &wheel](float direction) {
        oven.Spin(direction * kWheelDegreesPerSecond);
        if (oven.baking) wheel.TurnCamera();
    });
    return wheel;
}

FoodOven& AddOven(SceneObject& root, Vec3 place) {
    SceneObject& object = root.AddChild("Oven", place + kUp * kBeltHeight);
    SceneObject& model = SpawnModel(object, "kitchen/oven");
    model.Add<FadesWhereItHidesHer>();
    AddBlock(object, -kUp * kBeltHeight / 2.0f + kForward * kBlockBehindBelt / 2.0f,
             {kBlockLength, kBeltHeight, kBlockDepth});
    AddMouthGuard(object);
    AddLegCurbs(object);
    auto& oven = object.Add<FoodOven>();
    object.Add<RunningBelt>(oven, model.Require("Slats"));
    // The oven stands a pan on its edge, so the belt lies on its side.
    SceneObject& belt = object.AddChild("Belt", {}, Euler(-90, 0, 0));
    oven.conveyorStart = belt.AddChild("Belt Start", -kRight * kBeltTravel / 2.0f);
    oven.conveyorEnd = oven.endPos = belt.AddChild("Belt End", kRight * kBeltTravel / 2.0f);
    oven.bakingScale = Vec3(0.85f);
    oven.downForce = 2;
    // One steady run bakes a pan through with a little to spare, so a blink's pause in the wheel costs nothing;
    // standing still under the heater for a second burns it.
    oven.wheelMoveSpeed = 0.1f;
    oven.heatingSpeed = 0.8f;
    oven.burnLimit = 0.2f;
    oven.heatFalloff = {0.25f, 1.2f};
    oven.panFalloff = {0.2f, 0.24f};
    oven.audioOven = AddEmitter(object, "Cooking");
    oven.audioConveyor = AddEmitter(belt, "Cooking");
    oven.audioConveyor->fetchLoop = "Conveyor";
    oven.audioConveyor->manualFade = true;
    // It sinks by itself every frame, so it swells faster than that to be heard at once, and at its full volume.
    oven.audioConveyor->autoFadeIn = 8;
    oven.audioConveyor->autoFadeOut = 4;
    AddBakeBar(oven);
    object.SetActive(false);
    return oven;
}

void BrownInOven(FoodOven& oven, FoodHint& hint, const Vessel& pan, const char* slot) {
    oven.changeMat = !slot;
    if (!slot) oven.bakedMat = pan.liquid.liquidRender->material->Clone();
    auto& model = pan.object.Require<ModelInstance>();
    const auto brown = [&oven, &model, slot] {
        const Color color = oven.coverageMat->ColorOf(oven.progress + oven.burnt);
        slot ? model.Tint(slot, color) : oven.bakedMat->SetMainColor(color);
    };
    brown();
    hint.OnCollect.Wire(model, brown);

    ParticleSystem& smoke = AddSteam(oven.Owner(), {0, 0.2f, -1.2f}, 0.5f);
    hint.OnCollect.Wire(smoke, [&oven, &smoke] {
        smoke.rate = 10;
        smoke.startColor = oven.burnCount > 0 ? kBurnt : kWhite;
    });
    hint.OnFinish.Wire(smoke, &ParticleSystem::Stop);
}

}  // namespace

void AddMixing(FoodStep& step, const Vessel& bowl, int turns, Color mixed, Vec3 place) {
    FoodMixer& mixer = AddMixer(*step.Owner().Parent(), place);
    mixer.SetTarget(bowl.object);
    AddBowlHint(mixer, bowl.object.Require<PickupObject>());
    AskToCarry(step, bowl.object, mixer.Owner(), "kitchen/whisk");
    step.OnActivateOther.Wire(mixer, &FoodMixer::SetStep);
    step.OnStepFinish.Wire(mixer, &FoodMixer::StopMixing);
    step.OnDelayFinish.Wire(mixer, [&mixer, &object = bowl.object] {
        mixer.StopUnpause();
        object.tag = kUntagged;
    });

    mixer.progressSpeed = kStrokePerQuarterTurn;
    FoodHint& hint = AddTask(step, "Mix", "kitchen/whisk", static_cast<float>(turns * kStrokesPerTurn));
    // Counted in strokes, so that how far there is to go reads as the presses left, not a bar's length.
    hint.useBar = false;
    hint.OnCollectNum.Wire(bowl.liquid, [bowl, mixed](float progress) {
        bowl.liquid.SetLiquidColor(Lerp(bowl.kind.contents, mixed, progress));
        for (SceneObject* topping : Toppings(bowl.object)) {
            topping->RotateAround(bowl.object.Position(), kUp, 35);
            topping->SetLocalScale(std::max(1 - progress, 0.01f));
        }
    });
}

void AddBaking(FoodStep& step, const Vessel& pan, Vec3 place, const char* browningSlot) {
    FoodOven& oven = AddOven(*step.Owner().Parent(), place);
    FoodHint& hint = AddTask(step, "Bake", "kitchen/oven");
    kit::Box(*step.substepUI).Pin(Anchor::Center, {-30, 60});
    BrownInOven(oven, hint, pan, browningSlot);
    step.OnActivate.Wire(oven, [&oven, &hint, &object = pan.object] {
        oven.SetSubstep(hint);
        oven.SetBakeTarget(object);
    });

    SceneObject& mouth = oven.Owner().AddChild("Oven Mouth", -kRight * kBeltTravel / 2.0f);
    // The belt's own footprint, from its end to the heater: set down anywhere there, or carried onto it, the pan goes
    // on and rides back to the start. Past the heater, where it comes out, nothing takes it again.
    AddTriggerBox(mouth, {kBlockLength / 2, kBeltCatchHeight, kBeltCatchDepth}).center.x =
        kBeltTravel / 2 - kBlockLength / 4;
    auto& collect = mouth.Add<FoodCollect>();
    collect.targetObject = pan.object;
    collect.placeLabel = "Put on Belt";
    collect.OnCollect.Wire(oven, &FoodOven::StartBaking);
    AskToCarry(step, pan.object, mouth, "kitchen/oven");

    HamsterWheel& wheel = AddWheel(oven);
    // She runs inside it, so a word at her would be crossed by its rims: words rise over the whole wheel instead,
    // though no further than the oven's card, which they would hide.
    step.OnActivate.Wire(wheel, [&step, &wheel] {
        step.feedback->keepAbove.emplace_back(*wheel.Owner().Parent());
        step.feedback->keepClearOf.emplace_back(kit::Box(*step.substepUI));
    });
    oven.Owner().Add<MarkersKeepClear>(
        std::vector<Ref<UiRect>>{kit::Box(*step.substepUI), oven.canvas->Require("Belt").Require<UiRect>()});
    // At its open side, the one way in, rather than over its middle, where a runner heading for it passes the rims by.
    SceneObject& wayIn = wheel.Owner().AddChild("Way In", -kRight * kWayInOffset);
    PointTo(step, wayIn, 1.2f, "icons/run", [&oven, &wheel] { return oven.baking && !wheel.HoldsPlayer(); });
    // Should the pan come out underdone, the way to go is back.
    const auto pointAlong = [&](const char* icon, bool back) {
        PointTo(step, wheel.Owner(), 2.3f, icon, [&oven, &wheel, back] {
            const bool idle = oven.hamsterWheel->motorTargetVelocity == 0;
            return oven.baking && wheel.HoldsPlayer() && (oven.conveyorProgress > 0.8f ? back : !back && idle);
        });
    };
    pointAlong("icons/arrow_right", false);
    pointAlong("icons/arrow_left", true);
}

}  // namespace mirelo
