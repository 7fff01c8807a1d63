#include <numbers>

#include "content/audio/emitters.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/screens.h"
#include "content/recipes/stations.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/line_renderer.h"
#include "game/cooking/stations/cake_input.h"
#include "game/cooking/stations/cooking_manager.h"
#include "game/cooking/stations/fluid.h"
#include "game/cooking/stations/latte_art_input.h"
#include "game/cooking/stations/line_connecter.h"
#include "game/cooking/stations/load_food_texture.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/use_object.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

using namespace kit;

constexpr float kIcingShare = 0.86f;     // of the dish's radius
constexpr float kOverContents = 0.015f;  // counter measure
// The sizes of the icing's picture and of its flow, and how many relaxations each step takes: enough to look smooth
// at the distance of the decorating camera, and cheap enough to run on the processor (mirelo-bench IcingStep).
constexpr int kPictureTexels = 160;
constexpr int kFlowCells = 48;
constexpr int kRelaxations = 16;
constexpr int kDiscCorners = 48;
constexpr float kGlazeUnlit = 0.35f;  // of the toon shading, so that the icing's colours stay bright
constexpr float kViewPitch = 62;      // degrees, down onto the dish
/// The decorating camera looks this far above its target, in metres.
constexpr float kViewLiftMetres = 0.1f;
constexpr float kBesideCake = 0.5f;  // counter measure
constexpr float kPenSize = 104;
constexpr float kPenAimSize = 54;  // canvas units, about as wide as a drawn line
const Vec2 kPenTip{0.5f, 0.06f};   // of the pen's picture
constexpr float kGaugeWidth = 220;
// The three colours that the icing comes in, before the player picks one.
// Deep enough that a thin line of each but the vanilla reads on a pale custard.
constexpr Color kStrawberry = Color::Hex(0xe0507a);
constexpr Color kVanilla = Color::Hex(0xfffaf0);
constexpr Color kChocolate = Color::Hex(0x8a5a44);

/// Flat, facing up and a metre across, with the picture laid over it as seen from above.
MeshPtr IcingDisc() {
    auto disc = std::make_shared<Mesh>();
    const auto corner = [&disc](Vec3 at) {
        disc->positions.push_back(at);
        disc->normals.push_back(kUp);
        disc->uvs.push_back({at.x + 0.5f, at.z + 0.5f});
        disc->colors.push_back(kWhite);
    };
    corner({});
    for (int i = 0; i < kDiscCorners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kDiscCorners;
        corner({0.5f * std::cos(angle), 0, 0.5f * std::sin(angle)});
    }
    for (std::uint32_t i = 0; i < kDiscCorners; ++i)
        disc->indices.insert(disc->indices.end(), {0, 1 + (i + 1) % kDiscCorners, 1 + i});
    disc->RecalculateBounds();
    return disc;
}

/// The glaze before it is decorated: lighter where it catches the light.
Image PlainGlaze(Color glaze) {
    constexpr float kSheen = 0.3f;
    constexpr float kSheenReach = 0.6f;  // of the picture
    Image picture(kPictureTexels, kPictureTexels);
    for (int y = 0; y < kPictureTexels; ++y) {
        for (int x = 0; x < kPictureTexels; ++x) {
            const Vec2 fromMiddle = (Vec2(x, y) + 0.5f) / float(kPictureTexels) - Vec2(0.4f, 0.6f);
            const float light = 1 - SmoothStep(0, 1, Length(fromMiddle) / kSheenReach);
            picture.SetPixel(x, y, Lerp(glaze, kWhite, kSheen * light));
        }
    }
    return picture;
}

/// A disc `across` wide whose picture the player decorates.
Fluid& AddDecoratedDisc(SceneObject& parent, const char* name, Vec3 place, float across, Image initial,
                        std::string savePrefix) {
    SceneObject& surface = parent.AddChild(name, place);
    surface.SetLocalScale({across, 1, across});
    auto& fluid = surface.Add<Fluid>();
    fluid.savePrefix = std::move(savePrefix);
    fluid._initial = std::move(initial);
    fluid._resolution = kFlowCells;
    fluid.iterations = kRelaxations;
    auto& renderer = surface.Add<MeshRenderer>(IcingDisc(), Material::Toon());
    renderer.material->SetFloat("_Unlit", kGlazeUnlit);
    fluid.renderer = renderer;
    fluid.HitLayer = MaskOf(layer::kUi);
    return fluid;
}

Fluid& AddGlaze(SceneObject& dish, const Vessel::Kind& kind, Color glaze, std::string savePrefix) {
    Fluid& fluid = AddDecoratedDisc(dish, "Icing", kUp * (kind.height + kOverContents), 2 * kIcingShare * kind.radius,
                                    PlainGlaze(glaze), std::move(savePrefix));
    fluid.PourColor1 = kStrawberry;
    fluid.PourColor2 = kVanilla;
    fluid.PourColor3 = kChocolate;
    return fluid;
}

/// What the pointer's ray meets: only that, and only while decorating.
BoxCollider& AddPointerSurface(Fluid& fluid) {
    SceneObject& object = fluid.Owner().AddChild("Pointer Surface");
    object.layer = layer::kUi;
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {1, 0.05f, 1};
    box.SetEnabled(false);
    return box;
}

/// A prompt for one action on the keyboard, one by touch and one on a pad; an empty action hides it there. Of "Zoom"
/// it shows one end, the lower with `lower`.
UIControl& ToolPrompt(SceneObject& parent, const char* keys, const char* touch, const char* pad, bool lower,
                      const std::string& field, const std::string& icon) {
    UIControl& prompt = Prompt(parent, keys, field, icon);
    const auto follow = [&prompt, keys, touch, pad, lower] {
        const Device device = Use<Input>().LastDevice();
        const std::string action = device == Device::Pad ? pad : device == Device::Touch ? touch : keys;
        prompt.Owner().SetActive(!action.empty());
        if (action.empty()) return;
        prompt.axisNeg = action == InputAction::Zoom && lower;
        prompt.axisPos = action == InputAction::Zoom && !lower;
        prompt.SetAction(action);
    };
    follow();
    Use<Input>().OnDeviceChanged.Wire(prompt, follow);
    return prompt;
}

/// Shows the tool's own picture beside its control too: two tools on the two ends of one control, as pouring and
/// stirring on the pad's cross, then tell apart at a glance.
void ShowToolPicture(UIControl& prompt, const std::string& icon) {
    constexpr float kPictureSize = 44;  // canvas units, a little smaller than the control's glyph
    SceneObject& picture = Icon(prompt.Owner().Require("Hint"), icon, kPictureSize).Owner();
    picture.name = "Tool Picture";
    picture.SetSiblingIndex(1);
}

/// A small prompt with no label, for the nozzle: a key, by touch a button, and `pad`'s button if there is one.
void AddNozzlePrompt(SceneObject& parent, bool finer, const char* pad) {
    using namespace InputAction;
    UIControl& prompt = ToolPrompt(parent, Zoom, Zoom, pad, finer, "", finer ? "icons/minus" : "icons/plus");
    ShowGlyphOnly(prompt);
}

/// The gauge of how fine the stream is, between its two keys; on a pad between `padFiner` and `padCoarser`, if any.
UiSlider& AddNozzle(SceneObject& row, const char* padFiner = "", const char* padCoarser = "") {
    AddNozzlePrompt(row, true, padFiner);
    UiSlider& gauge = AddMeter(row, "Nozzle", {kGaugeWidth, 26}, kRose);
    AddNozzlePrompt(row, false, padCoarser);
    return gauge;
}

/// What a finger on the picture does. Touch shows it, where the picture itself is the control.
void AddFingerHint(SceneObject& column, const std::string& field, const std::string& icon) {
    constexpr float kHintIconSize = 50;
    constexpr float kHintTextSize = 28;
    SceneObject& pill = Pill(column, field);
    Icon(pill, icon, kHintIconSize);
    Label(pill, field, kHintTextSize);
    pill.Add<ShowOnTouch>();
}

/// What moving the mouse does, with the mouse's glyph: no action of its own, so no prompt draws it.
void AddMouseHint(SceneObject& column, const std::string& field) {
    constexpr float kMouseGlyphSize = 50;  // canvas units, as a key's
    constexpr float kHintTextSize = 28;
    SceneObject& pill = Pill(column, field);
    Icon(pill, "glyphs/mouse_move", kMouseGlyphSize);
    Label(pill, field, kHintTextSize);
    pill.Add<ShowOnKeyboard>();
}

SceneObject& AddPromptColumn(SceneObject& canvas, const char* name) {
    SceneObject& column = Column(canvas, name, 10);
    Box(column).Pin(Anchor::BottomRight, {-kScreenMargin, 24}).pivot = Anchor::BottomRight;
    column.Require<UiStack>().align = Anchor::Right;
    return column;
}

/// The four move keys, as the keyboard shows them, for what they do here.
void AddMoveKeys(SceneObject& column, const std::string& field) {
    SceneObject& keys = MoveKeys(column, field);
    const auto follow = [&keys] { keys.SetActive(Use<Input>().LastDevice() == Device::Keyboard); };
    follow();
    Use<Input>().OnDeviceChanged.Wire(keys, follow);
}

void AddToolPrompts(SceneObject& canvas) {
    using namespace InputAction;
    SceneObject& column = AddPromptColumn(canvas, "Icing Controls");
    AddFingerHint(column, "Touch the cake to draw", "icons/hand");
    ToolPrompt(column, Grab, "", Zoom, false, "Draw", "icons/pencil");
    ToolPrompt(column, Store, Store, Zoom, true, "Pour", "icons/pour");
    ToolPrompt(column, Jump, Jump, Jump, false, "Swirl", "icons/rotate_right");
    // A pad moves the pen by one stick and the view by the other; the keys turn the view.
    ToolPrompt(column, "", "", MoveVertical, false, "Move", "icons/move");
    ToolPrompt(column, "", "", CameraHorizontal, false, "Camera", "icons/camera");
    AddMoveKeys(column, "Camera");
    ToolPrompt(column, UIOption2, UIOption2, UIOption2, false, "Colour", "icons/palette");
    ToolPrompt(column, UIOption, UIOption, UIOption, false, "Rainbow", "icons/rainbow");
    ToolPrompt(column, Mount, Mount, Mount, false, "Scrape", "icons/reset");
    ToolPrompt(column, Pause, Pause, Pause, false, "Done", "icons/check");
}

/// The pen's colour and how it flows, at the left.
void AddToolCard(SceneObject& canvas, CakeInput& input) {
    SceneObject& card = Card(canvas, "Icing Tools");
    Box(card).Pin(Anchor::Left, {kScreenMargin, -60}).pivot = Anchor::Left;
    card.Require<UiStack>().padding = {18, 14};
    SceneObject& row = Row(card, "Tools", 14);

    SceneObject& swatch = AddRect(row, "Swatch").Sized(76, 76).Owner();
    UiImage& ring = Shape(swatch, "Ring", kPaper);
    ring.borderWidth = 6;
    ring.borderColor = kSoftInk;
    ring.Box().Fill();
    input.colorSquare = ring;
    input.icing_Color = Shape(swatch, "Colour", kWhite);
    input.icing_Color->Box().Fill(12);
    input.icing_Rainbow = Icon(swatch, "icons/rainbow", 60);
    input.icing_Rainbow->Owner().SetActive(false);

    SceneObject& flow = AddRect(row, "Flow").Sized(kIconSize, kIconSize).Owner();
    input.pourIcon = Icon(flow, "icons/pour").Owner();
    input.skewIcon = Icon(flow, "icons/rotate_right").Owner();
    input.skewIcon->SetActive(false);
    input.pressureGauge = AddNozzle(row);
}

SceneObject& AddDecorator(SceneObject& station, CakeInput& input) {
    SceneObject& canvas = Layer(station.AddChild("Decorator"), Order::Activity);
    AddToolCard(canvas, input);
    AddToolPrompts(canvas);
    UiImage& pen = Icon(canvas, "icons/piping", kPenSize);
    pen.Owner().name = "Pen";
    pen.Box().pivot = kPenTip;
    input.cursor = pen.Box();
    // A ring round the tip as wide as the line, as the latte's aim: where the icing lands, found at a glance on the
    // busy tart.
    UiImage& aim = Shape(pen.Owner(), "Aim", kWhite.WithAlpha(0.3f));
    aim.borderWidth = 7;
    aim.borderColor = kRose;
    aim.Box().Sized(kPenAimSize, kPenAimSize).Pin(Anchor::Bottom, {0, kPenTip.y * kPenSize - kPenAimSize / 2});
    canvas.SetActive(false);
    return canvas;
}

/// Keeps the right sound going while the pen is down.
template <class Pen>
class PenSound : public Component {
public:
    PenSound(Pen& input, ReactiveAudio& sound) : input(input), sound(sound) {}

    void OnFrame() override {
        const char* wanted = !input->PenDown() ? "" : input->Mixing() ? "Mix" : "Pour";
        if (wanted == playing) return;
        playing = wanted;
        *wanted ? sound->StartLoop(wanted) : sound->StopLoop();
    }

private:
    Ref<Pen> input;
    Ref<ReactiveAudio> sound;
    std::string_view playing;
};

// Latte art

// The cup on its table, in counter measure: the top of its model, and the foam's width on it.
constexpr float kMugTop = 0.6f;
constexpr float kFoamAcross = 1.62f;
constexpr float kFoamBelowRim = 0.05f;
constexpr float kLatteViewPitch = 60;  // degrees: down into the cup, with its face in sight
/// The cup stands larger than the recipe's, to fill the decorating camera's view.
constexpr float kStageScale = 2.4f;
constexpr Color kCremaLight = Color::Hex(0xd9a070);
constexpr Color kCremaDark = Color::Hex(0x9c5f3c);
constexpr Color kFoamMilk = Color::Hex(0xfff8ee);
constexpr Color kCocoa = Color::Hex(0x6b3f2c);
constexpr Color kCaramel = Color::Hex(0xe0a35c);
// The jug hangs this far over and behind the spot it pours on, and tips this far to pour; at rest it stands back, out
// of the way of the picture.
const Vec3 kJugPouring{0, 1.15f, 0.4f};
const Vec3 kJugResting{0, 1.5f, 0.85f};
constexpr float kJugScale = 0.65f;
const Vec3 kSpout{0, 0.66f, -0.47f};  // of the jug's model
constexpr float kRestTip = 8;         // degrees
constexpr float kPourTip = 38;        // degrees
constexpr float kTipDegreesPerSecond = 220;
constexpr float kJugCatchUp = 0.35f;  // of the way, each frame
// Tipped to pour, the jug still hangs over part of the cup, so only a ghost of it stays and the whole picture is in
// sight; the stream stays solid.
constexpr float kPouringJugOpacity = 0.45f;
constexpr float kStreamWidth = 0.012f;
constexpr float kAimSize = 34;

/// The coffee before any art: crema, darker towards the rim.
Image PlainCrema() {
    Image picture(kPictureTexels, kPictureTexels);
    for (int y = 0; y < kPictureTexels; ++y) {
        for (int x = 0; x < kPictureTexels; ++x) {
            const float fromMiddle = Length((Vec2(x, y) + 0.5f) / float(kPictureTexels) - 0.5f);
            picture.SetPixel(x, y, Lerp(kCremaLight, kCremaDark, SmoothStep(0.28f, 0.5f, fromMiddle)));
        }
    }
    return picture;
}

/// Holds the jug over the spot it pours on, tipped while it pours, with its stream in the drink's colour.
class JugFollower : public Component {
public:
    JugFollower(LatteArtInput& input, SceneObject& jug, SceneObject& splash, LineRenderer& stream)
        : input(input), jug(jug), splash(splash), stream(stream) {}

    void OnFrame() override {
        const Fluid& foam = *input->icing;
        const Vec2 point = foam.WorldToUV(input->CursorPixels(), MireloGlobal::cam()->cam.Get());
        const bool onCup = point != decorating::kOffPicture;
        if (onCup) splash->SetPosition(foam.Owner().LocalToWorld({point.x, 0, point.y}));
        tip = MoveTowards(tip, input->Pouring() ? kPourTip : kRestTip, kTipDegreesPerSecond * Time::Delta());
        const Vec3 over =
            splash->LocalPosition() + Lerp(kJugResting, kJugPouring, InverseLerp(kRestTip, kPourTip, tip));
        jug->SetLocalPosition(Lerp(jug->LocalPosition(), over, kJugCatchUp));
        jug->SetLocalRotation(Euler(-tip, 0, 0));
        Fade(Lerp(1.0f, kPouringJugOpacity, InverseLerp(kRestTip, kPourTip, tip)));
        stream->SetEnabled(onCup && input->Pouring());
        const Color drink = input->milk ? kFoamMilk : kCocoa;
        stream->colors = {{0, drink}, {1, drink}};
    }

    // The jug's own materials, so that no other jug of the model fades with it.
    void OnFirstFrame() override {
        for (MeshRenderer* part : jug->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            part->material = part->material->Clone();
            body.push_back({part, part->material->MainColor()});
        }
    }

private:
    struct Part {
        Ref<MeshRenderer> renderer;
        Color color;
    };

    void Fade(float opacity) {
        for (Part& part : body) {
            Material& material = *part.renderer->material;
            material.state.blend = opacity < 1 ? Blend::Alpha : Blend::Opaque;
            material.SetMainColor(part.color.WithAlpha(part.color.a * opacity));
        }
    }

    Ref<LatteArtInput> input;
    Ref<SceneObject> jug;
    Ref<SceneObject> splash;
    Ref<LineRenderer> stream;
    std::vector<Part> body;
    float tip = kRestTip;
};

struct LatteStage {
    SceneObject& stage;
    SceneObject& mug;
    Fluid& foam;
};

/// The cup on its table, which only the decorating camera sees, standing where the recipe's cup does.
LatteStage AddLatteStage(SceneObject& station, const Vessel& cup, const std::string& savePrefix) {
    SceneObject& stage = station.AddChild("Latte Stage", cup.object.LocalPosition());
    stage.SetLocalScale(Vec3(kStageScale));
    SpawnModel(stage, "kitchen/latte_table");
    SceneObject& mug = stage.AddChild("Mug");
    SceneObject& model = SpawnModel(mug, "kitchen/latte_mug");
    if (SceneObject* coffee = model.Find("Liquid")) coffee->SetActive(false);
    // Seen from above, the cat's ears are only two flaps over the rim of the picture.
    if (SceneObject* ears = model.Find("Ears")) ears->SetActive(false);
    Fluid& foam = AddDecoratedDisc(mug, "Foam", kUp * (kMugTop - kFoamBelowRim), kFoamAcross, PlainCrema(), savePrefix);
    foam.directional = true;
    foam.PourColor1 = kFoamMilk;
    foam.PourColor2 = kCocoa;
    foam.PourColor3 = kCaramel;
    return {stage, mug, foam};
}

/// The jug that follows the pour, and its stream down to the foam.
void AddJug(LatteStage& latte, LatteArtInput& input) {
    SceneObject& jug = latte.stage.AddChild("Milk Jug", kUp * kMugTop + kJugResting);
    jug.SetLocalScale(Vec3(kJugScale));
    SpawnModel(jug, "kitchen/milk_jug");
    SceneObject& splash = latte.stage.AddChild("Splash", kUp * kMugTop);
    SceneObject& spout = jug.AddChild("Spout", kSpout);
    auto& stream = spout.Add<LineRenderer>();
    stream.material = Material::Unlit();
    stream.shadows = ShadowCasting::Off;
    stream.width = kStreamWidth;
    stream.widthCurve = {{0, 0.7f}, {1, 1}};
    stream.SetEnabled(false);
    spout.Add<LineConnecter>().points = {splash};
    latte.stage.Add<JugFollower>(input, jug, splash, stream);
}

void AddLatteToolCard(SceneObject& canvas, LatteArtInput& input) {
    SceneObject& card = Card(canvas, "Latte Tools");
    Box(card).Pin(Anchor::Left, {kScreenMargin, -60}).pivot = Anchor::Left;
    card.Require<UiStack>().padding = {18, 14};
    SceneObject& row = Row(card, "Tools", 14);
    SceneObject& flow = AddRect(row, "Flow").Sized(kIconSize, kIconSize).Owner();
    input.pourIcon = Icon(flow, "icons/pour").Owner();
    UiImage& chocolate = Icon(flow, "icons/drop");
    chocolate.color = kCocoa;
    chocolate.Owner().name = "Chocolate";
    input.chocolateIcon = chocolate.Owner();
    input.chocolateIcon->SetActive(false);
    input.skewIcon = Icon(flow, "icons/rotate_right").Owner();
    input.pressureGauge = AddNozzle(row, InputAction::JournalAnimals, InputAction::JournalNPC);
}

void AddLattePrompts(SceneObject& canvas) {
    using namespace InputAction;
    SceneObject& column = AddPromptColumn(canvas, "Latte Controls");
    AddFingerHint(column, "Touch the cup to pour", "icons/hand");
    AddFingerHint(column, "Slide to tilt", "icons/move");
    ShowToolPicture(ToolPrompt(column, Grab, "", Zoom, false, "Pour", "icons/pour"), "icons/pour");
    ShowToolPicture(ToolPrompt(column, Store, Store, Zoom, true, "Stir", "icons/rotate_right"), "icons/rotate_right");
    // The mouse aims the jug and all four keys tilt the cup, so the keyboard shows them all; a pad aims the jug by one
    // stick and tilts by the other.
    AddMouseHint(column, "Aim the pour");
    AddMoveKeys(column, "Tilt");
    ToolPrompt(column, "", "", CameraHorizontal, false, "Tilt", "icons/move");
    ToolPrompt(column, "", "", MoveVertical, false, "Aim the pour", "icons/move");
    ToolPrompt(column, UIOption, UIOption, UIOption, false, "Switch to milk", "icons/cup");
    ToolPrompt(column, UIOption2, UIOption2, UIOption2, false, "Switch to chocolate", "icons/drop");
    ToolPrompt(column, Mount, Mount, Mount, false, "Scrape", "icons/reset");
    // Its key is the menu's everywhere else, so the word says what it does here.
    ToolPrompt(column, Pause, Pause, Pause, false, "Finish the art", "icons/check");
}

SceneObject& AddLatteDecorator(SceneObject& station, LatteArtInput& input) {
    SceneObject& canvas = Layer(station.AddChild("Decorator"), Order::Activity);
    AddLatteToolCard(canvas, input);
    AddLattePrompts(canvas);
    UiImage& aim = Shape(canvas, "Aim", kWhite.WithAlpha(0.25f));
    aim.borderWidth = 4;
    aim.borderColor = kRose;
    aim.Box().Sized(kAimSize, kAimSize).pivot = Anchor::Center;
    input.cursor = aim.Box();
    canvas.SetActive(false);
    return canvas;
}

/// The camera sees only the stage while art is poured, in daylight whatever the hour.
void ShowStage(SceneObject& stage, bool shown) {
    stage.SetActive(shown);
    MireloGlobal::cam()->cam->plainDaylight = shown;
}

}  // namespace

void ShowDecoration(SceneObject& dish, std::string_view dishName) {
    SceneObject* spot = dish.Find("Icing");
    if (!spot) return;
    auto& renderer = spot->Add<MeshRenderer>(IcingDisc(), Material::Toon());
    renderer.material->SetFloat("_Unlit", kGlazeUnlit);
    renderer.SetEnabled(false);
    auto& fluid = spot->Add<Fluid>();
    fluid.loadOnStart = true;
    fluid.savePrefix = DecorationPrefix(dishName);
    fluid.renderer = renderer;
    spot->Add<LoadFoodTexture>().surface = renderer;
}

namespace {

/// The decorating mode of a step: the camera looks down onto the picture from `view`.
CookingManager& AddDecoratingMode(SceneObject& station, Fluid& picture, SceneObject& viewParent, Vec3 middle,
                                  float pitch, const char* viewName) {
    auto& cook = station.Add<CookingManager>();
    cook.fluid = picture;
    cook.CakeCollider = AddPointerSurface(picture);
    cook.CamTarget = viewParent.AddChild(viewName, middle, Euler(pitch, 0, 0));
    cook.fixedCam = true;
    return cook;
}

/// Where the player steps up to decorate the dish, beside it so as not to hide it; the step is done on leaving.
UseObject& AddDecoratingSpot(FoodStep& step, SceneObject& trigger, const Vessel& dish, DecoratingInput& input,
                             const std::string& field, const std::string& icon, const char* spotName) {
    const float reach = 2 * dish.kind.radius + 0.6f;
    UseObject& use = AddControls(step, trigger, field, {reach, 1, reach}, icon);
    use.moveToPosition = true;
    use.moveToTarget = dish.object.AddChild(spotName, {dish.kind.radius + kBesideCake, 0, 0}, Euler(0, -90, 0));
    use.OnUse.Wire(*step.substepUI, &SceneObject::SetActive, false);
    FoodHint& hint = AddTask(step, field, IconSprite(icon));
    input.OnExit.Wire(use, &UseObject::StopEmpty);
    input.OnExit.Wire(hint, [&step] { step.SetProgress(Ingredients::Water, 1); });
    return use;
}

}  // namespace

void AddIcing(FoodStep& step, const Vessel& cake, Color glaze, const std::string& savePrefix) {
    step.excludeTime = true;
    SceneObject& station = step.Owner().Parent()->AddChild("Icing Station");
    Fluid& fluid = AddGlaze(cake.object, cake.kind, glaze, savePrefix);
    const Vec3 middle =
        fluid.Owner().LocalPosition() - Euler(kViewPitch, 0, 0) * kUp * (kViewLiftMetres / kKitchenScale);
    CookingManager& cook = AddDecoratingMode(station, fluid, cake.object, middle, kViewPitch, "Icing View");

    auto& input = station.Add<CakeInput>();
    input.cook = cook;
    input.icing = fluid;
    input.cakeActive = true;
    // A line stays where it is drawn, poured icing spreads into a pool, and a swirl marbles what it passes.
    input.draw = {1e10f, 10, 500};
    input.pour = {5, 40, 260};
    input.mix = {20, 60, 500};
    cook.Decorator = AddDecorator(station, input);
    station.Add<PenSound<CakeInput>>(input, AddEmitter(cake.object, "Kitchen"));

    UseObject& use =
        AddDecoratingSpot(step, cake.object.AddChild("Icing Bag"), cake, input, "Ice", "icons/piping", "Icing Spot");
    use.OnUse.Wire(cook, &CookingManager::EnterDecor);
    use.OnUse.Wire(input, &CakeInput::StartCake);
}

void AddLatteArt(FoodStep& step, const Vessel& cup, const std::string& savePrefix) {
    step.excludeTime = true;
    SceneObject& station = step.Owner().Parent()->AddChild("Latte Station");
    LatteStage latte = AddLatteStage(station, cup, savePrefix);
    const Vec3 middle =
        kUp * kMugTop - Euler(kLatteViewPitch, 0, 0) * kUp * (kViewLiftMetres / (kKitchenScale * kStageScale));
    CookingManager& cook = AddDecoratingMode(station, latte.foam, latte.stage, middle, kLatteViewPitch, "Latte View");

    auto& input = station.Add<LatteArtInput>();
    input.cook = cook;
    input.icing = latte.foam;
    input.mug = latte.mug;
    input.cakeActive = true;
    // A finer stream than the usual, so that a steady hand can draw a heart.
    input.pour.exponent = 700;
    cook.Decorator = AddLatteDecorator(station, input);
    AddJug(latte, input);
    station.Add<PenSound<LatteArtInput>>(input, AddEmitter(cup.object, "Kitchen"));
    latte.stage.SetLayerRecursively(layer::kUi);
    latte.stage.SetActive(false);

    // Only there once the cup is full, so that nothing poured into it meets its trigger.
    SceneObject& art = cup.object.AddChild("Latte Art");
    art.SetActive(false);
    step.OnActivate.Wire(art, &SceneObject::SetActive, true);
    UseObject& use = AddDecoratingSpot(step, art, cup, input, "Pour Art", "icons/pour", "Latte Spot");
    SceneObject& stage = latte.stage;
    use.OnUse.Wire(stage, [&stage] { ShowStage(stage, true); });
    use.OnUse.Wire(cook, &CookingManager::EnterDecor);
    use.OnUse.Wire(input, &LatteArtInput::StartLatte);
    input.OnExit.Wire(stage, [&stage] { ShowStage(stage, false); });
}

}  // namespace mirelo
