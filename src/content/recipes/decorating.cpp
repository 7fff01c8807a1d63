#include <numbers>

#include "content/audio/emitters.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/screens.h"
#include "content/recipes/stations.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/cooking/stations/cake_input.h"
#include "game/cooking/stations/cooking_manager.h"
#include "game/cooking/stations/fluid.h"
#include "game/cooking/stations/load_food_texture.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/use_object.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/ui_control.h"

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
constexpr float kPenSize = 84;
const Vec2 kPenTip{0.5f, 0.06f};  // of the pen's picture
constexpr float kGaugeWidth = 220;
// The three colours that the icing comes in, before the player picks one.
constexpr Color kStrawberry = Color::Hex(0xf58fa8);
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

Fluid& AddGlaze(SceneObject& dish, const Vessel::Kind& kind, Color glaze, std::string savePrefix) {
    const float across = 2 * kIcingShare * kind.radius;
    SceneObject& surface = dish.AddChild("Icing", kUp * (kind.height + kOverContents));
    surface.SetLocalScale({across, 1, across});
    auto& fluid = surface.Add<Fluid>();
    fluid.savePrefix = std::move(savePrefix);
    fluid._initial = PlainGlaze(glaze);
    fluid._resolution = kFlowCells;
    fluid.iterations = kRelaxations;
    auto& renderer = surface.Add<MeshRenderer>(IcingDisc(), Material::Toon());
    renderer.material->SetFloat("_Unlit", kGlazeUnlit);
    fluid.renderer = renderer;
    fluid.HitLayer = MaskOf(layer::kUi);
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

/// A small prompt with no label, for the nozzle: a key, or by touch a button.
void AddNozzlePrompt(SceneObject& parent, bool finer) {
    using namespace InputAction;
    UIControl& prompt = ToolPrompt(parent, Zoom, Zoom, "", finer, "", finer ? "icons/minus" : "icons/plus");
    prompt.disableLabel = true;
    prompt.touchButton->Box().Sized(76, 76);
    prompt.touchButton->Owner().Require<UiStack>().padding = {};
    prompt.Owner().Require("Hint").Require<UiImage>().SetEnabled(false);
}

void AddToolPrompts(SceneObject& canvas) {
    using namespace InputAction;
    SceneObject& column = Column(canvas, "Icing Controls", 10);
    Box(column).Pin(Anchor::BottomRight, {-kScreenMargin, 24}).pivot = Anchor::BottomRight;
    column.Require<UiStack>().align = Anchor::Right;
    ToolPrompt(column, Grab, "", Zoom, false, "Draw", "icons/pencil");
    ToolPrompt(column, Store, Store, Zoom, true, "Pour", "icons/pour");
    ToolPrompt(column, Jump, Jump, Jump, false, "Swirl", "icons/rotate_right");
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
    AddNozzlePrompt(row, true);
    input.pressureGauge = AddMeter(row, "Nozzle", {kGaugeWidth, 26}, kRose);
    AddNozzlePrompt(row, false);
}

SceneObject& AddDecorator(SceneObject& station, CakeInput& input) {
    SceneObject& canvas = Layer(station.AddChild("Decorator"), Order::Activity);
    AddToolCard(canvas, input);
    AddToolPrompts(canvas);
    UiImage& pen = Icon(canvas, "icons/piping", kPenSize);
    pen.Owner().name = "Pen";
    pen.Box().pivot = kPenTip;
    input.cursor = pen.Box();
    canvas.SetActive(false);
    return canvas;
}

/// Keeps the right sound going while the pen is down.
class PenSound : public Component {
public:
    PenSound(CakeInput& input, ReactiveAudio& sound) : input(input), sound(sound) {}

    void OnFrame() override {
        const char* wanted = !input->PenDown() ? "" : input->Mixing() ? "Mix" : "Pour";
        if (wanted == playing) return;
        playing = wanted;
        *wanted ? sound->StartLoop(wanted) : sound->StopLoop();
    }

private:
    Ref<CakeInput> input;
    Ref<ReactiveAudio> sound;
    std::string_view playing;
};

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

void AddIcing(FoodStep& step, const Vessel& cake, Color glaze, const std::string& savePrefix) {
    step.excludeTime = true;
    SceneObject& station = step.Owner().Parent()->AddChild("Icing Station");
    Fluid& fluid = AddGlaze(cake.object, cake.kind, glaze, savePrefix);

    auto& cook = station.Add<CookingManager>();
    cook.fluid = fluid;
    cook.CakeCollider = AddPointerSurface(fluid);
    const Quat view = Euler(kViewPitch, 0, 0);
    const Vec3 middle = fluid.Owner().LocalPosition() - view * kUp * (kViewLiftMetres / kKitchenScale);
    cook.CamTarget = cake.object.AddChild("Icing View", middle, view);
    cook.fixedCam = true;

    auto& input = station.Add<CakeInput>();
    input.cook = cook;
    input.icing = fluid;
    input.cakeActive = true;
    // A line stays where it is drawn, poured icing spreads into a pool, and a swirl marbles what it passes.
    input.draw = {1e10f, 10, 900};
    input.pour = {5, 40, 260};
    input.mix = {20, 60, 500};
    cook.Decorator = AddDecorator(station, input);
    station.Add<PenSound>(input, AddEmitter(cake.object, "Kitchen"));

    const float reach = 2 * cake.kind.radius + 0.6f;
    UseObject& use = AddControls(step, cake.object.AddChild("Icing Bag"), "Ice", {reach, 1, reach}, "icons/piping");
    // Beside the cake, where the player watches without hiding it.
    use.moveToPosition = true;
    use.moveToTarget = cake.object.AddChild("Icing Spot", {cake.kind.radius + kBesideCake, 0, 0}, Euler(0, -90, 0));
    use.OnUse.Wire(cook, &CookingManager::EnterDecor);
    use.OnUse.Wire(input, &CakeInput::StartCake);
    use.OnUse.Wire(*step.substepUI, &SceneObject::SetActive, false);
    FoodHint& hint = AddTask(step, "Ice", IconSprite("icons/piping"));
    input.OnExit.Wire(use, &UseObject::StopEmpty);
    input.OnExit.Wire(hint, [&step] { step.SetProgress(Ingredients::Water, 1); });
}

}  // namespace mirelo
