#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "content/kit/theme.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/touch_controls.h"
#include "engine/window/screen.h"
#include "game/presentation/ui/on_screen_keyboard.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/ui_control.h"
#include "play/driver/play.h"
#include "play/driver/touch.h"

namespace mirelo {
namespace {

constexpr int kFinger = 0;
constexpr float kAppearSeconds = 3;
constexpr int kMostSteps = 200;
constexpr int kSettleFrames = 20;  // for a window to pop in or a list to glide

// Finding

bool Reads(UiText& text, const std::string& wanted) {
    const auto* localized = text.Owner().Get<LocalizedText>();
    return AsRead(text.ShownText()) == wanted || (localized && localized->Enabled() && localized->Field() == wanted);
}

/// By its object's name, by "Above/Name", or by one of its own texts.
bool IsCalled(UiPointerArea& area, const std::string& name) {
    SceneObject& object = area.Owner();
    if (object.name == name) return true;
    for (UiText* text : object.GetAllInChildren<UiText>()) {
        const bool own = text->Owner().GetInParents<Selectable>() == &area;
        if (own && text->Enabled() && Reads(*text, name)) return true;
    }
    const std::size_t slash = name.find('/');
    if (slash == name.npos) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (above->name == name.substr(0, slash)) return IsCalled(area, name.substr(slash + 1));
    return false;
}

/// To choose a control it must be interactable; to focus it, it need only take the selection.
enum class Purpose { Choose, Focus };

template <class Control = UiPointerArea>
Control* FindControl(const std::string& name, Purpose purpose = Purpose::Choose) {
    for (Control* control : OnScreen<Control>()) {
        const auto* selectable = dynamic_cast<Selectable*>(control);
        if (selectable && !(purpose == Purpose::Focus ? selectable->CanHoldSelection() : selectable->IsInteractable()))
            continue;
        const bool reachable = Use<UiSystem>().HasFocus(control->Owner()) || FreePoint(*control);
        if (IsCalled(*control, name) && reachable) return control;
    }
    return nullptr;
}

/// A prompt is no button on a keyboard or a pad, but it tells what to press.
const UIControl* FindPrompt(const std::string& name) {
    for (UiText* text : OnScreen<UiText>()) {
        const auto* prompt = text->Owner().GetInParents<UIControl>();
        if (prompt && Reads(*text, name) && Use<UiSystem>().HasFocus(text->Owner())) return prompt;
    }
    return nullptr;
}

template <class Control = UiPointerArea>
Control& AwaitControl(Play& play, const std::string& name, Purpose purpose = Purpose::Choose) {
    if (!play.RunUntil([&] { return FindControl<Control>(name, purpose) != nullptr; }, kAppearSeconds))
        throw std::runtime_error("nothing on the screen to choose is called \"" + name + "\"");
    return *FindControl<Control>(name, purpose);
}

// With a pointer

bool UsesPointer(const Play& play) {
    return play.device == Device::Touch || (play.device == Device::Keyboard && !Use<Input>().CursorLocked());
}

void PointAt(Play& play, Vec2 point, bool down) {
    if (play.device == Device::Touch) {
        down ? play.hands.Touch(kFinger, point) : play.hands.Lift(kFinger);
    } else {
        play.hands.MoveMouseTo(point);
        play.RunFrames();
        play.hands.Set("mouse:left", down);
    }
    play.RunFrames(2);
}

void ScrollTowards(Play& play, const UiScrollView& view, float sign) {
    const Rect area = view.Box().ScreenRect();
    const Vec2 edge(area.min.x + 3, area.Center().y);
    if (play.device == Device::Touch) {
        for (const float share : {0.0f, 0.2f, 0.4f, 0.4f})
            PointAt(play, edge - Vec2(0, sign * share * area.size.y), true);
        PointAt(play, edge, false);
    } else {
        PointAt(play, edge, false);
        play.hands.Set("mouse:wheel", sign);
    }
    play.RunFrames(kSettleFrames);
}

/// Waits for it to stand still, scrolls it into view, and returns a pixel of it.
Vec2 BringIntoReach(Play& play, const Ref<UiPointerArea> area) {
    const auto centre = [&area] { return area->Box().ScreenRect().Center(); };
    for (int step = 0; step < kMostSteps; ++step) {
        const Vec2 before = centre();
        play.RunFrames();
        if (Distance(before, centre()) > 0.5f && step < kSettleFrames) continue;
        const auto* view = area->Owner().GetInParents<UiScrollView>();
        if (view && area->Box().GetCanvas() == view->Box().GetCanvas() &&
            !view->Box().ScreenRect().Contains(centre())) {
            ScrollTowards(play, *view, Sign(centre().y - view->Box().ScreenRect().Center().y));
        } else if (const auto point = FreePoint(*area)) {
            return *point;
        }
    }
    throw std::runtime_error(area->Owner().Path() + " is covered or off the screen");
}

void Click(Play& play, Vec2 point) {
    PointAt(play, point, true);
    PointAt(play, point, false);
}

// With keys or a pad

void Nudge(Play& play, UiDirection direction) {
    const Vec2 pushes[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    play.Move(pushes[static_cast<int>(direction)]);
    play.RunFrames(3);
    play.Move({});
    play.RunFrames(3);
}

/// Presses that were tried and left the selection where it was: a screen may keep the stick from a neighbour, such as
/// tabs down the side that only a sideways push reaches.
using DeadEnds = std::set<std::pair<const Selectable*, UiDirection>>;

/// The first press on a shortest way between two controls.
std::optional<UiDirection> FirstStep(const Selectable& from, const Selectable& to, const DeadEnds& dead = {}) {
    std::deque<std::pair<const Selectable*, std::optional<UiDirection>>> open{{&from, std::nullopt}};
    for (std::set<const Selectable*> seen{&from}; !open.empty(); open.pop_front()) {
        const auto [control, first] = open.front();
        for (const auto direction : {UiDirection::Up, UiDirection::Down, UiDirection::Left, UiDirection::Right}) {
            if (direction == UiDirection::Left && dynamic_cast<const UiSlider*>(control)) break;
            if (dead.contains({control, direction})) continue;
            const Selectable* next = control->Neighbour(direction);
            if (next == &to) return first.value_or(direction);
            if (next && seen.insert(next).second) open.emplace_back(next, first.value_or(direction));
        }
    }
    return {};
}

/// Where it lies from a control, by their places in their lists: a list scrolls as the focus walks it, so a control
/// below it is reached only after the list's last row has come into view.
std::optional<UiDirection> Towards(const Selectable& from, const Selectable& to) {
    const Vec2 gap = to.Box().UnmaskedScreenRect().Center() - from.Box().UnmaskedScreenRect().Center();
    if (std::abs(gap.y) >= std::abs(gap.x)) return gap.y < 0 ? UiDirection::Down : UiDirection::Up;
    return gap.x < 0 ? UiDirection::Left : UiDirection::Right;
}

void NavigateTo(Play& play, const Ref<Selectable> target) {
    play.RunFrames();
    DeadEnds dead;
    for (int step = 0; step < kMostSteps && !target->IsSelected(); ++step) {
        const Selectable* selected = Use<UiSystem>().Selected();
        const bool lost = !selected || !selected->Box().Shown();
        auto direction = lost ? UiDirection::Down : FirstStep(*selected, *target, dead);
        if (!direction && !lost) play.RunFrames(kSettleFrames), direction = FirstStep(*selected, *target, dead);
        if (!direction && !lost && selected->Neighbour(*Towards(*selected, *target))) {
            direction = Towards(*selected, *target);
        }
        if (!direction) break;
        Nudge(play, *direction);
        if (!lost && Use<UiSystem>().Selected() == selected) dead.insert({selected, *direction});
    }
    if (!target->IsSelected()) throw std::runtime_error("navigation does not lead to " + target->Owner().Path());
}

// The verbs

void Activate(Play& play, UiPointerArea& area) {
    if (UsesPointer(play)) return Click(play, BringIntoReach(play, area));
    auto* control = dynamic_cast<Selectable*>(&area);
    if (!control) throw std::runtime_error("only a pointer can choose " + area.Owner().Path());
    NavigateTo(play, control);
    play.Press(UiAction::Submit);
}

/// Only a pointer reaches a control that navigation skips, such as the button of a prompt.
bool Reachable(const Play& play, UiPointerArea* area) {
    const auto* control = dynamic_cast<Selectable*>(area);
    return area && (UsesPointer(play) || !control || control->navigation != Selectable::Navigation::None);
}

void Choose(Play& play, const Value& args) {
    const std::string& name = args[0].Text();
    play.RunUntil([&name] { return FindControl(name) || FindPrompt(name); }, kAppearSeconds);
    if (const UIControl* prompt = Reachable(play, FindControl(name)) ? nullptr : FindPrompt(name))
        return play.Press(std::string(prompt->actionName));
    Activate(play, AwaitControl(play, name));
}

void ClickThing(Play& play, const Value& args) {
    if (!UsesPointer(play)) throw std::runtime_error("there is no pointer to click with");
    Click(play, BringIntoReach(play, RequireThing(args[0]).Require<UiPointerArea>()));
}

void Focus(Play& play, const Value& args) {
    auto& control = AwaitControl<Selectable>(play, args[0].Text(), Purpose::Focus);
    if (!UsesPointer(play)) return NavigateTo(play, control);
    const Vec2 point = BringIntoReach(play, control);
    if (play.device == Device::Touch) {
        // Lifted beside it, the finger selects without clicking.
        PointAt(play, point, true);
        PointAt(play, {1, point.y}, true);
    }
    PointAt(play, point, false);
}

/// From the middle of a rectangle, by that many pixels.
void Drag(Play& play, const Value& args) {
    constexpr int kSteps = 10;
    const SceneObject* thing = FindThing(args[0]);
    if (!thing) throw std::runtime_error("there is nothing to drag on");
    const Vec2 from = thing->Require<UiRect>().ScreenRect().Center(),
               to = from + Vec2(args[1].Float(), args[2].Float());
    for (int step = 0; step <= kSteps; ++step) PointAt(play, Lerp(from, to, static_cast<float>(step) / kSteps), true);
    PointAt(play, to, false);
}

void SetSlider(Play& play, UiSlider& slider, float value) {
    if (UsesPointer(play)) {
        BringIntoReach(play, slider);
        play.RunFrames(kSettleFrames);
        const auto aim = [&] {
            return slider.track->LocalToScreen(slider.track->Size() *
                                               Vec2(InverseLerp(slider.minValue, slider.maxValue, value), 0.5f));
        };
        // The row swells and squashes under the pointer.
        for (int pass = 0; pass < kSettleFrames / 2; ++pass) PointAt(play, aim(), true);
        return PointAt(play, aim(), false);
    }
    NavigateTo(play, slider);
    for (int step = 0; step < kMostSteps && std::abs(value - slider.Value()) > slider.Step() * 0.51f; ++step)
        Nudge(play, value > slider.Value() ? UiDirection::Right : UiDirection::Left);
}

void SetOption(Play& play, const Value& args) {
    auto& control = AwaitControl<Selectable>(play, args[0].Text());
    if (auto* slider = dynamic_cast<UiSlider*>(&control)) return SetSlider(play, *slider, args[1].Float());
    if (const auto* toggle = dynamic_cast<UiToggle*>(&control)) {
        if (toggle->IsOn() != args[1].Bool()) Activate(play, control);
        return;
    }
    Activate(play, control);
    Activate(play, AwaitControl<UiButton>(play, "Dropdown List/" + args[1].Text()));
}

Value OptionValue(Play& play, const Value& args) {
    auto& control = AwaitControl<Selectable>(play, args[0].Text());
    if (const auto* slider = dynamic_cast<UiSlider*>(&control)) return slider->Value();
    if (const auto* toggle = dynamic_cast<UiToggle*>(&control)) return toggle->IsOn();
    if (const auto* dropdown = dynamic_cast<UiDropdown*>(&control)) return dropdown->OptionText(dropdown->Value());
    if (const auto* field = dynamic_cast<UiTextField*>(&control)) return field->Text();
    throw std::runtime_error(args[0].Text() + " has no value");
}

const OnScreenKeyboardTMP* KeyboardOf(const UiTextField& field) {
    for (const OnScreenKeyboardTMP* keyboard : FindComponents<OnScreenKeyboardTMP>())
        if (keyboard->focus == &field) return keyboard;
    return nullptr;
}

void PressScreenKey(Play& play, const OnScreenKeyboardTMP& keyboard, const std::string& letter) {
    const auto press = [&](const char* name) { Activate(play, keyboard.Owner().Require(name).Require<UiButton>()); };
    for (int attempt = 0; attempt < 2; ++attempt, press("Capitals")) {
        for (SceneObject* key : keyboard.keys) {
            if (key->Require("Text").Require<UiText>().text != letter) continue;
            for (const char* set : {"abc", "àéü", "?&♪"})
                if (!key->ActiveInHierarchy()) press(set);
            return Activate(play, key->Require<UiButton>());
        }
    }
    throw std::runtime_error("the on-screen keyboard has no " + letter);
}

void TypeOnScreen(Play& play, UiTextField& field, const std::string& text) {
    if (!KeyboardOf(field)) Activate(play, field);
    if (!play.RunUntil([&field] { return KeyboardOf(field) != nullptr; }, kAppearSeconds))
        throw std::runtime_error("no on-screen keyboard came up");
    const OnScreenKeyboardTMP& keyboard = *KeyboardOf(field);
    for (int step = 0; step < kMostSteps && !field.Text().empty(); ++step)
        Activate(play, keyboard.Owner().Require("Backspace").Require<UiButton>());
    for (const char32_t letter : DecodeUtf8(text)) PressScreenKey(play, keyboard, EncodeUtf8({&letter, 1}));
    Activate(play, keyboard.Owner().Require("Done").Require<UiButton>());
}

void TypeInto(Play& play, const Value& args) {
    const std::string& name = args[0].Text();
    UiTextField* field = nullptr;
    // Its own keyboard may already have the focus.
    for (UiTextField* shown : OnScreen<UiTextField>())
        if (!field && IsCalled(*shown, name)) field = shown;
    if (!field) field = &AwaitControl<UiTextField>(play, name);
    if (play.device != Device::Keyboard) return TypeOnScreen(play, *field, args[1].Text());

    const auto tapKey = [&play](const char* key) {
        for (const float value : {1.0f, 0.0f}) play.hands.Set(key, value), play.RunFrames(2);
    };
    if (!field->Editing()) Activate(play, *field);
    for (int step = 0; step < kMostSteps && !field->Text().empty(); ++step) tapKey("key:Backspace");
    play.hands.Type(args[1].Text());
    play.RunFrames(2);
    tapKey("key:Return");
}

std::vector<UiText*> ReadableTexts(const Value& within) {
    auto texts = OnScreen<UiText>();
    const SceneObject* above = within.IsNil() ? nullptr : FindThing(within);
    std::erase_if(texts, [&](UiText* text) {
        const bool elsewhere = !within.IsNil() && (!above || !text->Owner().IsWithin(*above));
        const Vec2 seen = Overlap(text->Box().ScreenRect(), {{}, Use<Screen>().size}).size;
        return elsewhere || !text->Box().Visible() || seen.x * seen.y <= 0 || text->color.a * text->Tint().a <= 0 ||
               text->ShownText().empty();
    });
    std::ranges::reverse(texts);
    return texts;
}

Value Texts(Play&, const Value& args) {
    std::vector<std::string> texts;
    for (UiText* text : ReadableTexts(args[0])) texts.push_back(AsRead(text->ShownText()));
    return texts;
}

Value ClippedTexts(Play&, const Value&) {
    std::vector<std::string> texts;
    for (UiText* text : ReadableTexts({}))
        if (text->Overflows()) texts.push_back(text->ShownText());
    return texts;
}

/// Each text that can be read, with the pixels of its letters' size on the screen, as shrunk to fit and as scaled.
Value TextSizes(Play&, const Value& args) {
    std::vector<Value> sizes;
    for (UiText* text : ReadableTexts(args[0])) {
        const float laid = text->Box().Size().y;
        const float onScreen = laid > 0 ? text->Box().ScreenRect().size.y / laid : 0;
        sizes.push_back(Value::Table({{"text", AsRead(text->ShownText())},
                                      {"path", text->Owner().Path()},
                                      {"pixels", text->FittedSize() * onScreen}}));
    }
    return sizes;
}

bool Inside(const Rect& box, const Rect& room) {
    constexpr float kPixelSlack = 1;
    return box.min.x >= room.min.x - kPixelSlack && box.min.y >= room.min.y - kPixelSlack &&
           box.Max().x <= room.Max().x + kPixelSlack && box.Max().y <= room.Max().y + kPixelSlack;
}

bool OnFlatCanvas(const UiElement& element) {
    const Canvas* canvas = element.Box().GetCanvas();
    return canvas && canvas->mode != Canvas::Mode::World;
}

std::string Named(const UiElement& element) {
    std::string name = element.Owner().Path();
    if (auto* text = element.Owner().GetInChildren<UiText>()) name += " \"" + text->ShownText() + "\"";
    return name;
}

float Area(const Rect& box) {
    return std::max(box.size.x, 0.0f) * std::max(box.size.y, 0.0f);
}

/// How much of it a panel on a canvas in front covers, as a share. Pictures, such as a backdrop's pattern, let it show,
/// and a dialog or an alert may stand for a moment over anything.
float CoveredShare(UiText& text, const std::vector<UiImage*>& pictures) {
    const Rect box = text.Box().UnmaskedScreenRect();
    const int order = text.Box().GetCanvas()->sortOrder;
    float covered = 0;
    for (UiImage* picture : pictures) {
        const Canvas* canvas = picture->Box().GetCanvas();
        const bool solid = !picture->sprite && picture->color.a * picture->Tint().a > 0.9f && picture->Box().Visible();
        const bool lasting = canvas->sortOrder > order && canvas->sortOrder < kit::Order::Dialog;
        if (solid && lasting && canvas->mode != Canvas::Mode::World)
            covered = std::max(covered, Area(Overlap(box, picture->Box().UnmaskedScreenRect())) / Area(box));
    }
    return covered;
}

/// Whether a point stands on a rounded rectangle's face, with `slack` pixels to spare.
bool OnRoundedFace(Vec2 point, const Rect& face, float radius, float slack) {
    const Vec2 inner = glm::clamp(point, face.min + radius, face.Max() - radius);
    return Length(point - inner) <= radius + slack;
}

/// The face that a text stands on: the nearest picture with rounded corners round it.
const UiImage* FaceUnder(const UiText& text) {
    for (const SceneObject* above = &text.Owner(); above; above = above->Parent())
        if (const auto* face = above->Get<UiImage>(); face && face->cornerRadius > 0) return face;
    return nullptr;
}

/// Each text under a thing whose box reaches past the rounded edge of the card it stands on, as a pill's round end
/// cuts into the first and last letters of a line of two.
Value TextsPastEdges(Play&, const Value& args) {
    constexpr float kPixelSlack = 1;
    std::vector<std::string> past;
    for (UiText* text : ReadableTexts(args[0])) {
        const UiImage* face = FaceUnder(*text);
        if (!face) continue;
        const Rect card = face->Box().ScreenRect();
        const float laid = face->Box().Size().x;
        const float scale = laid > 0 ? card.size.x / laid : 1;
        const float radius = std::min({face->cornerRadius * scale, card.size.x / 2, card.size.y / 2});
        const Rect box = text->Box().ScreenRect();
        const Vec2 corners[] = {box.min, box.Max(), {box.min.x, box.Max().y}, {box.Max().x, box.min.y}};
        if (!std::ranges::all_of(corners, [&](Vec2 at) { return OnRoundedFace(at, card, radius, kPixelSlack); }))
            past.push_back(AsRead(text->ShownText()));
    }
    return past;
}

/// What a player would find wrong with the screen: a text too big for its room, a text or control cut by the screen's
/// edge, or on touch a button narrower than a fingertip.
Value LayoutFaults(Play& play, const Value&) {
    constexpr float kCoverSlack = 0.02f;  // a panel's rounded edge grazing a text
    std::vector<std::string> faults;
    const Rect screen{{}, Vec2(Use<Screen>().size)};
    const std::vector<UiImage*> pictures = OnScreen<UiImage>();
    for (UiText* text : ReadableTexts({})) {
        if (text->Overflows()) faults.push_back("too big for its room: " + Named(*text));
        if (!OnFlatCanvas(*text)) continue;
        if (!Inside(text->Box().UnmaskedScreenRect(), screen))
            faults.push_back("cut by the screen's edge: " + Named(*text));
        const float covered = CoveredShare(*text, pictures);
        if (covered > kCoverSlack && covered < 1 - kCoverSlack)
            faults.push_back("half hidden by a panel in front: " + Named(*text));
    }
    for (Selectable* control : OnScreen<Selectable>()) {
        if (!control->IsInteractable() || !OnFlatCanvas(*control) || !FreePoint(*control)) continue;
        if (!Inside(control->Box().UnmaskedScreenRect(), screen))
            faults.push_back("cut by the screen's edge: " + Named(*control));
        const Vec2 size = control->Box().Size();  // as laid out, without a bounce or a pop-in
        if (play.device == Device::Touch && std::min(size.x, size.y) < kit::kFingertip)
            faults.push_back(fmt::format("{:.0f} by {:.0f}, under a fingertip: {}", size.x, size.y, Named(*control)));
    }
    return faults;
}

Value Selected(Play&, const Value&) {
    const Selectable* selected = Use<UiSystem>().Selected();
    return selected && selected->Box().Shown() ? Value(selected->Owner().name) : Value();
}

Value OffersAction(Play&, const Value& args) {
    return std::ranges::any_of(OnScreen<UiActionButton>(), [&args](const UiActionButton* button) {
        return button->action == args[0].Text() && FreePoint(*button);
    });
}

/// Of the HUD's touch set, not a prompt floating over the world.
bool InTouchSet(const SceneObject& part) {
    for (const SceneObject* above = part.Parent(); above; above = above->Parent())
        if (above->name == "Touch") return true;
    return false;
}

/// The round buttons of the touch set on the screen, each boxed round its disc and its label, with the label's text.
Value TouchButtons(Play&, const Value&) {
    std::vector<Value> found;
    for (const UiActionButton* button : OnScreen<UiActionButton>()) {
        if (!button->Box().Visible() || !InTouchSet(button->Owner())) continue;
        Rect box = button->Box().ScreenRect();
        std::string text;
        if (const SceneObject* label = button->Owner().Find("Label")) {
            box = Around(box, label->Require<UiRect>().ScreenRect());
            text = AsRead(label->Require<UiText>().ShownText());
        }
        found.push_back(Value::Table({{"left", box.min.x},
                                      {"bottom", box.min.y},
                                      {"right", box.Max().x},
                                      {"top", box.Max().y},
                                      {"text", text}}));
    }
    return found;
}

/// On a touch screen, a press of the round button whose words read as given, as `press` makes one of its action: a
/// player presses the button they see, where another control of the same action may lie in front of it.
void TapButton(Play& play, const Value& args) {
    if (play.device != Device::Touch) throw std::runtime_error("only a finger taps a button on the screen");
    const std::string& label = args[0].Text();
    std::optional<Vec2> point;
    const auto found = [&] {
        for (UiActionButton* button : OnScreen<UiActionButton>())
            if (button->IsInteractable() && IsCalled(*button, label) && (point = FreePoint(*button))) return true;
        return false;
    };
    if (!play.RunUntil(found, kAppearSeconds))
        throw std::runtime_error("no button on the screen reads \"" + label + "\"");
    play.hands.Touch(kFinger, *point);
    play.RunFrames(3);
    play.hands.Lift(kFinger);
    play.RunFrames(2);
}

/// The box in the world round all that a thing and what it holds draw.
Bounds DrawnBounds(const Value& thing) {
    Bounds drawn;
    for (const Renderer* renderer : RequireThing(thing).GetAllInChildren<Renderer>())
        if (renderer->ActiveAndEnabled()) drawn.Include(renderer->WorldBounds());
    if (drawn.Empty()) throw std::runtime_error("nothing of " + thing.Text() + " is drawn");
    return drawn;
}

/// Whether the camera's near or far plane, as it draws, leaves the point out of the picture.
bool CutOff(const Camera& camera, Vec3 point) {
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
    return clip.w <= 0 || std::abs(clip.z) > clip.w;
}

/// The main camera, unless another that draws on the screen has the thing in view, such as the creator's stage camera.
const Camera& CameraDrawing(const SceneObject& thing, const Bounds& drawn) {
    const auto draws = [&](const Camera* camera) {
        return camera && camera->ActiveAndEnabled() && !camera->targetTexture &&
               MaskHas(camera->cullingMask, thing.layer) && camera->Sees(drawn);
    };
    if (draws(Camera::Main())) return *Camera::Main();
    for (const Camera* camera : FindComponents<Camera>())
        if (draws(camera)) return *camera;
    return *Camera::Main();
}

/// The pixels round all that a thing and what it holds draw, as the game measures them.
Value DrawnBox(Play&, const Value& args) {
    SceneObject& thing = RequireThing(args[0]);
    const Camera& camera = CameraDrawing(thing, DrawnBounds(args[0]));
    const std::optional<ShapeOnScreen> seen = ShapeSeen(camera, thing);
    if (!seen) throw std::runtime_error(thing.Path() + " draws nothing to measure");
    return BoxTable(seen->rect);
}

/// Of the live particles that a thing and what is below it emit: how many the picture shows, at least half as opaque as
/// they are made, and the widest of them in pixels.
Value ParticlesSeen(Play&, const Value& args) {
    constexpr float kSeenAlpha = 0.5f;
    const Camera& lens = *Camera::Main();
    const Vec3 eye = lens.Owner().Position();
    const Rect picture = lens.PixelRect();
    const float pixelsPerMetreAtOne = picture.size.y / (2 * std::tan(Radians(lens.fieldOfView) / 2));
    const Bounds box = args[1].IsTable() ? Bounds{args[1]["min"].Point(), args[1]["max"].Point()} : Bounds{};
    constexpr float kSightMetres = 1000;
    int seen = 0, inside = 0, against = 0;
    float widest = 0, nearest = kInfinity;
    for (const ParticleSystem* system : RequireThing(args[0]).GetAllInChildren<ParticleSystem>()) {
        if (!system->ActiveAndEnabled()) continue;
        for (const Particle& live : system->Particles()) {
            const Particle shown = system->Drawn(live, eye);
            const Vec3 pixel = lens.WorldToScreen(shown.position);
            const bool inPicture = pixel.z > lens.nearClip && picture.Contains(Vec2(pixel));
            if (!inPicture || shown.color.a < kSeenAlpha * live.color.a) continue;
            ++seen;
            widest = std::max(widest, shown.size * pixelsPerMetreAtOne / pixel.z);
            nearest = std::min(nearest, Distance(shown.position, eye));
            if (box.Contains(shown.position)) ++inside;
            const Vec3 beyond = shown.position + Normalized(shown.position - eye) * kSightMetres;
            if (!box.Empty() && SegmentMeetsBox(shown.position, beyond, box)) ++against;
        }
    }
    return Value::Table(
        {{"seen", seen}, {"widest", widest}, {"nearest", nearest}, {"inside", inside}, {"against", against}});
}

const Verbs kVerbs{
    {"choose", Doing<Choose>},
    {"click", Doing<ClickThing>},
    {"focus", Doing<Focus>},
    {"drag", Doing<Drag>},
    {"set_option", Doing<SetOption>},
    {"type_into", Doing<TypeInto>},
    {"option_value", OptionValue},
    {"can_choose",
     [](Play&, const Value& args) -> Value { return FindControl(args[0].Text()) || FindPrompt(args[0].Text()); }},
    {"selected", Selected},
    {"texts", Texts},
    {"clipped_texts", ClippedTexts},
    {"text_sizes", TextSizes},
    {"layout_faults", LayoutFaults},
    {"texts_past_edges", TextsPastEdges},
    {"has_touch_button", OffersAction},
    {"tap_button", Doing<TapButton>},
    {"touch_buttons", TouchButtons},
    {"tint",
     [](Play&, const Value& args) -> Value {
         const UiGraphic& look = RequireThing(args[0]).Require<UiGraphic>();
         return Hex(look.color * look.Tint());
     }},
    {"picture", [](Play&, const Value& args) -> Value { return RequireThing(args[0]).Require<UiImage>().sprite.name; }},
    {"screen_box",
     [](Play&, const Value& args) { return BoxTable(RequireThing(args[0]).Require<UiRect>().ScreenRect()); }},
    {"drawn_box", DrawnBox},
    {"particles_seen", ParticlesSeen},
    {"drawn_bounds",
     [](Play&, const Value& args) {
         const Bounds drawn = DrawnBounds(args[0]);
         return Value::Table({{"min", drawn.min}, {"max", drawn.max}});
     }},
    {"on_screen",
     [](Play&, const Value& args) -> Value {
         const Camera& camera = *Camera::Main();
         const Vec3 place = PlaceOf(args[0]);
         const Vec3 pixel = camera.WorldToScreen(place);
         return Value::Table({{"x", pixel.x}, {"y", pixel.y}, {"ahead", pixel.z}, {"cut", CutOff(camera, place)}});
     }},
    {"cursor",
     [](Play&, const Value&) -> Value {
         constexpr const char* kModes[] = {"free", "confined", "locked"};
         return kModes[static_cast<int>(Use<Input>().GetCursorMode())];
     }},
};

}  // namespace
}  // namespace mirelo
