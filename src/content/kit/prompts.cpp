/*
 * Builds the prompts that show which key, pad button or touch button performs an action, and sets
 * up what they share. `BuildPrompt` makes an object with a `UIControl`, fills in its action and
 * text, and then lets a callback add the parts: a hint pill, a touch pill or both. Those helpers
 * store each image, label and button in the `UIControl`, which works with them from then on.
 * `AxisHint`, `MoveKeys` and `SliderHints` combine such pieces into hints for movement and
 * sliders. `SetUp` puts the pad glyphs and navigation sounds on a persistent object, for all
 * scenes.
 */
#include "content/kit/building.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/script/data.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_text.h"
#include "game/input_action.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/presentation/ui/controller_glyphs.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo::kit {
namespace {

// Shared by pad and mouse pictures and key caps, so that they line up whichever one is shown.
constexpr float kGlyphSize = 50;
constexpr float kPromptTextSize = 28;

/// The sound of backing out of a screen.
class CancelSound : public Component {
public:
    // The place in the frame matters, because a `Shortcut` on Cancel consumes the same press that
    // is read here.
    static constexpr int kPriority = -850;

    // It just looks at the press and leaves it for whatever answers it. Outside a screen, Cancel
    // makes no sound.
    void OnFrame() override {
        if (Use<UiSystem>().InScreen() && Use<Input>().Pressed(UiAction::Cancel)) PlayInterfaceSound("Cancel");
    }
};

/// Takes a footer away while a dialog, which has its own, is in front.
class YieldsToDialogs : public Component {
public:
    // `front` is null while the footer's own screen has the focus, which keeps it visible; that is
    // how a dialog's own footer stays on although its canvas is at `Order::Dialog` too. Otherwise
    // the footer hides if the frontmost canvas is at that order or above. It needs the
    // `CanvasGroup` that `Footer` adds.
    void OnLateFrame() override {
        const UiSystem& ui = Use<UiSystem>();
        const Canvas* front = ui.HasFocus(Owner()) ? nullptr : ui.FrontScope()->Box().GetCanvas();
        Owner().Require<CanvasGroup>().alpha = front && front->sortOrder >= Order::Dialog ? 0 : 1;
    }
};

// Adds three alternatives side by side, for pad, mouse and keyboard. They start blank, since the
// binding decides what they show.
void AddGlyphs(UIControl& prompt, SceneObject& glyphs) {
    prompt.controllerImage = Icon(glyphs, "", kGlyphSize);
    prompt.mouseImage = Icon(glyphs, "", kGlyphSize);
    prompt.mouse1 = "glyphs/mouse_left";
    prompt.mouse2 = "glyphs/mouse_right";
    prompt.mouse3 = "glyphs/mouse_middle";
    prompt.keyImage = KeyCap(glyphs, "");
    // Inactive children are included so that the caption is found even if the prompt is built
    // under something hidden.
    prompt.keyLabel = prompt.keyImage->Owner().GetInChildren<UiText>(Inactive::Include);
}

/// The pill that is the prompt's button on touch.
SceneObject& AddTouchPill(UIControl& prompt) {
    SceneObject& object = Pill(prompt.Owner(), "Touch Button");
    // The width follows the content but has a minimum of the row height, so a pill with a lone
    // icon is still at least as wide as it is high.
    Box(object).Sized(0, kRowHeight).minSize.x = kRowHeight;
    object.Require<UiStack>().padding = {24, 4, 30, 4};
    object.Require<UiImage>().color = kWhite;
    // Reads `actionName`, so the prompt must have its action by now; `BuildPrompt` sees to that.
    prompt.touchButton = object.Add<UiActionButton>(prompt.actionName);
    Style(*prompt.touchButton, object.Require<UiImage>());
    return object;
}

// The field is left empty here, because the text comes from the prompt's `displayName`. Touch has
// a label of its own, larger than the one beside the glyphs.
void AddTouchLabel(UIControl& prompt, SceneObject& pill) {
    prompt.localizeLabelTouch = Label(pill, "", 32).Owner().Require<LocalizedText>();
}

void AddTouchButton(UIControl& prompt, const std::string& icon) {
    SceneObject& object = AddTouchPill(prompt);
    if (!icon.empty()) Icon(object, icon, kGlyphSize);
    AddTouchLabel(prompt, object);
}

// Actions other than Cancel and Submit have no usual icon, and the empty result makes the callers
// leave the icon out.
std::string UsualIcon(const std::string& action) {
    return action == UiAction::Cancel ? "back" : action == UiAction::Submit ? "check" : "";
}

void AddLabel(UIControl& prompt, SceneObject& holder) {
    prompt.localizeLabel = Label(holder, "", kPromptTextSize).Owner().Require<LocalizedText>();
}

void AddHintPill(UIControl& prompt) {
    // `ShowGlyphOnly` finds this pill by the name "Hint", so the two must change together.
    SceneObject& hint = Pill(prompt.Owner(), "Hint");
    hint.Require<UiStack>().padding = {14, 7, 22, 7};
    AddGlyphs(prompt, Row(hint, "Glyphs"));
    AddLabel(prompt, hint);
}

// `finish` runs during this call, after the action and text are set, so the callers' lambdas may
// capture their arguments by reference.
SceneObject& BuildPrompt(SceneObject& parent, const std::string& action, const std::string& field,
                         const std::function<void(UIControl&)>& finish) {
    return BuildChild(parent, action + " Prompt", [&](SceneObject& object) {
        AddStack(object, UiStack::Direction::Row, 0);
        auto& prompt = object.Add<UIControl>();
        prompt.actionName = action;
        prompt.displayName = field;
        prompt.manualAlign = true;
        finish(prompt);
    });
}

std::vector<ControllerGlyphs::ControllerEntry> PadModels() {
    std::vector<ControllerGlyphs::ControllerEntry> models = {
        {"Xbox", PadBrand::Xbox, {}}, {"PS", PadBrand::PlayStation, {}}, {"Switch", PadBrand::Switch, {}}};
    // The first cell of a row names the glyph and the following ones are its pictures, in the
    // order of `models`.
    for (const Data& row : Data::Load("glyphs.lua").Items()) {
        const auto cells = row.Items();
        for (std::size_t model = 0; model < models.size(); ++model) {
            // A short row repeats its last picture: with a name and two pictures, Xbox takes cell
            // 1, PlayStation cell 2, and Switch min(3, 2) = 2 as well. A name and one picture
            // gives all three the same.
            const Data& picture = cells.at(std::min(model + 1, cells.size() - 1));
            models[model].glyphs.push_back({cells[0].Text(), "glyphs/" + picture.Text(), {}, {}});
        }
    }
    return models;
}

/// Writes on its key cap the main key for one end of an axis, as it is bound now.
class BoundKey : public Component {
public:
    BoundKey(const char* action, float end) : action(action), end(end) {}

    // Runs each time the key is shown, so a changed binding appears the next time. The first
    // binding on the same side as `end` wins: a scale of -1 with an end of -1 gives 1 and matches.
    // The caption is what follows the colon; without a colon, `npos + 1` wraps to 0 and the whole
    // name is kept. If nothing matches, the cap stays as it was.
    void OnEnable() override {
        for (const Binding& binding : Use<Input>().BindingsOf(action, Device::Keyboard))
            if (binding.scale * end > 0) return Show(binding.control.substr(binding.control.find(':') + 1));
    }

private:
    void Show(const std::string& key) {
        // Counts characters and not bytes, so a single Cyrillic letter still gets the square cap.
        // A name such as "Space" gets smaller type on a cap 84 wide.
        const bool wide = DecodeUtf8(key).size() > 1;
        UiText& caption = *Owner().GetInChildren<UiText>();
        caption.text = key;
        caption.fontSize = wide ? 20 : 30;
        Box(Owner()).sizeDelta.x = wide ? 84 : 50;
    }

    // Kept as a pointer, so it must be a constant that outlives the component.
    const char* action;
    // Its sign picks the end of the axis: 1 for the positive, -1 for the negative.
    float end;
};

}  // namespace

void SetUp() {
    SceneObject& shared = Use<Scenes>().Persistent().Add("Interface");
    shared.Add<ControllerGlyphs>().controllers = PadModels();
    shared.Add<CancelSound>();
    // Besides reporting selections, it serves as the owner that both sound listeners need. A
    // second call of `SetUp` would add a second set, and each move would sound twice.
    auto& stick = shared.Add<AnySelect>();
    WireSound(stick.OnSelectAny, stick, "Move");
    WireSound(Use<UiSystem>().OnHoverSelect, stick, "Move");
}

UiImage& KeyCap(SceneObject& parent, std::string caption) {
    UiImage& cap = Shape(parent, "Key", kWhite, 14);
    cap.borderWidth = 3;
    cap.borderColor = kSoftInk;
    cap.Box().Sized(kGlyphSize, kGlyphSize);
    UiText& text = Text(cap.Owner(), "Caption", std::move(caption), 30);
    text.wrap = false;
    text.color = kSoftInk;
    // An inset of 4 keeps the caption clear of the border, which is 3 wide.
    text.Box().Fill(4);
    return cap;
}

SceneObject& MoveKeys(SceneObject& parent, const std::string& field) {
    SceneObject& pill = Pill(parent, field);
    // The first pass adds the positive vertical and negative horizontal keys, the second their
    // opposites: up, left, down, right, which reads W, A, S, D on the usual layout. The caps are
    // blank until `BoundKey` is enabled.
    for (const float end : {1.0f, -1.0f}) {
        KeyCap(pill, "").Owner().Add<BoundKey>(InputAction::MoveVertical, end);
        KeyCap(pill, "").Owner().Add<BoundKey>(InputAction::MoveHorizontal, -end);
    }
    Label(pill, field, 28);
    return pill;
}

SceneObject& AxisHint(SceneObject& parent, const char* axis, float first, const std::string& field) {
    SceneObject& pill = Pill(parent, field);
    pill.Require<UiStack>().padding = {14, 7, 22, 7};
    // A `first` of -1 gives -1 and then 1, so the negative end comes first. Each glyph is a prompt
    // of its own for the same axis, marked with the end it stands for.
    for (const float end : {first, -first}) {
        // Its own label is hidden, but must still name a text of the tables.
        UIControl& glyph = Hint(pill, axis, field);
        ShowGlyphOnly(glyph);
        (end > 0 ? glyph.axisPos : glyph.axisNeg) = true;
    }
    Label(pill, field, kPromptTextSize);
    pill.Add<ShowOnTouch>(false);
    return pill;
}

// The two axis hints hide on touch and the drag pill shows only there, so the footer can hold all
// three at once.
void SliderHints(SceneObject& footer) {
    AxisHint(footer, UiAction::Vertical, 1, "Choose Slider");
    AxisHint(footer, UiAction::Horizontal, -1, "Change Slider");
    SceneObject& drag = Pill(footer, "Drag Slider");
    drag.Require<UiStack>().padding = {22, 7};
    Icon(drag, "move", kGlyphSize);
    Label(drag, "Drag Slider", kPromptTextSize);
    drag.Add<ShowOnTouch>();
}

SceneObject& Footer(SceneObject& screen) {
    SceneObject& footer = Row(screen, kFooterName);
    // The width of 0 leaves it to the prompts inside, while the corner stays pinned.
    Box(footer).Pin(Anchor::BottomRight, {-kScreenMargin, kFooterLift}).Sized(0, kRowHeight);
    footer.Add<CanvasGroup>();
    footer.Add<YieldsToDialogs>();
    return footer;
}

// Both forms are built at once, as separate pills under one `UIControl`, so a change of device
// needs no rebuilding. An `icon` given by the caller replaces the usual one, and it appears just
// on the touch pill.
UIControl& Prompt(SceneObject& parent, const std::string& action, const std::string& field, const std::string& icon) {
    const auto addBoth = [&](UIControl& prompt) {
        AddHintPill(prompt);
        AddTouchButton(prompt, icon.empty() ? UsualIcon(action) : icon);
    };
    return BuildPrompt(parent, action, field, addBoth).Require<UIControl>();
}

UIControl& PromptButton(SceneObject& parent, const std::string& action, const std::string& field,
                        const std::string& icon) {
    const auto addButton = [&](UIControl& prompt) {
        // Glyphs and label are inside the button; its icon is for touch, where there is no glyph.
        SceneObject& pill = AddTouchPill(prompt);
        AddGlyphs(prompt, Row(pill, "Glyphs"));
        const std::string shown = icon.empty() ? UsualIcon(action) : icon;
        // Skipped for an action without a usual icon when the caller names none.
        if (!shown.empty()) Icon(pill, shown, kGlyphSize).Owner().Add<ShowOnTouch>();
        // Both labels share the one pill, unlike in `Prompt`, where each pill has its own.
        AddLabel(prompt, pill);
        AddTouchLabel(prompt, pill);
        // The mouse is given the same button that touch uses, so a listener or style on it covers
        // both. `AddTouchPill` must have run first to set it.
        prompt.Owner().Add<UIMouseButton>().button = *prompt.touchButton;
    };
    return BuildPrompt(parent, action, field, addButton).Require<UIControl>();
}

// Takes prompts from `Prompt` or `Hint`; one from `PromptButton` has no "Hint" child to find.
void ShowGlyphOnly(UIControl& prompt) {
    prompt.disableLabel = true;
    SceneObject& pill = prompt.Owner().Require("Hint");
    pill.Require<UiImage>().SetEnabled(false);
    pill.Require<UiStack>().padding = {};
    // A prompt made by `Hint` has no touch button, so there is nothing more to shrink.
    if (!prompt.touchButton) return;
    prompt.touchButton->Box().Sized(kFingertip, kFingertip);
    prompt.touchButton->Owner().Require<UiStack>().padding = {};
}

UIControl& Hint(SceneObject& parent, const std::string& action, const std::string& field) {
    return BuildPrompt(parent, action, field, AddHintPill).Require<UIControl>();
}

// The area that takes the finger is 4 x 110 = 440 square around a base of 2 x 110 + 50 = 270, so a
// thumb may land well beside the picture. The knob is a child of the base and so moves along with
// it.
UiStick& TouchStick(SceneObject& parent, const std::string& horizontal, const std::string& vertical) {
    constexpr float kRadius = 110;
    SceneObject& area = AddRect(parent, horizontal + " Stick").Sized(4 * kRadius, 4 * kRadius).Owner();
    auto& stick = area.Add<UiStick>(horizontal, vertical);
    UiImage& base = Shape(area, "Base", kCream.WithAlpha(0.35f));
    base.borderWidth = 6;
    base.borderColor = kWhite.WithAlpha(0.8f);
    UiImage& knob = AddRaisedFace(AddRect(base.Owner(), "Knob").Sized(124, 124).Owner(), UiImage::kRound);
    // Replaces the white of the raised face, as the knob is not tinted by `Style`.
    knob.color = kCream;
    Icon(knob.Owner(), "paw", 70);
    stick.radius = kRadius;
    stick.base = base.Box().Sized(2 * kRadius + 50, 2 * kRadius + 50);
    stick.knob = knob.Box();
    area.Add<ShowOnTouch>();
    return stick;
}

}  // namespace mirelo::kit
