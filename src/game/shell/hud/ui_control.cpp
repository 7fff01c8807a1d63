/*
 * Draws one prompt: the picture of the key, mouse button, pad control or touch button that
 * performs an action, with its label. CurrentSource collects what the picture depends on,
 * ShowGlyphs redraws when that has changed, and BuildPicture picks the form for the device. A
 * control mode may hide the prompt as a whole; lastMode remembers whether it is shown, so that
 * CheckControlMode rebuilds it on its return. OnCreate must have found the label before anything
 * is drawn.
 */
#include "game/shell/hud/ui_control.h"

#include <algorithm>

#include "engine/dialogue/localization.h"
#include "engine/scene/switches.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/touch_controls.h"
#include "game/presentation/ui/controller_glyphs.h"
#include "game/presentation/ui/pulse.h"
#include "game/shell/hud/ui_control_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kCapSide = 50;  // canvas units

// What a drawn key looks like; the defaults are those of a square cap with a short caption.
struct KeyCap {
    std::string caption;
    float fontSize = 30;
    float width = kCapSide;
};

constexpr float kWordCapSide = 100;       // canvas units, for a key named by a word
constexpr float kCapUnitsPerLetter = 15;  // of a caption at its small size, with room either side

/// A cap as wide as its word in the player's language, such as "Leertaste", at least.
KeyCap WordCap(const char* field) {
    const std::string caption = Translate(field);
    // Counts characters and not bytes, so that accented letters do not widen the cap. "Leertaste"
    // has 9, which gives 9 * 15 + 15 = 150 units; a word of 5 would need 90 and gets the minimum
    // of 100.
    const float letters = static_cast<float>(DecodeUtf8(caption).size());
    return {caption, 20, std::max(kWordCapSide, letters * kCapUnitsPerLetter + kCapUnitsPerLetter)};
}

KeyCap CapFor(const std::string& key) {
    if (key == "Escape") return {Translate("cap:Escape"), 20, 75};
    if (key == "Tab") return {"Tab", 20, 75};
    if (key == "Return") return WordCap("cap:Return");
    if (key == "Left Ctrl") return WordCap("cap:Left Ctrl");
    if (key == "Left Shift") return WordCap("cap:Left Shift");
    if (key == "Space") return WordCap("cap:Space");
    // The four directions are captioned with the letter keys.
    if (key == "Left") return {"A"};
    if (key == "Right") return {"D"};
    if (key == "Up") return {"W"};
    if (key == "Down") return {"S"};
    // "F5" has two characters and keeps the square cap, while "F10" gets the small type and the
    // wide cap.
    return DecodeUtf8(key).size() > 2 ? KeyCap{key, 20, 100} : KeyCap{key};
}

}  // namespace

void UIControl::OnCreate() {
    // Leaves before the label is looked up, so ShowGlyphs and CheckControlMode do nothing for such
    // a prompt.
    if (switchOnly || keyboardOnly) return Owner().SetActive(false);
    HidePictures();
    // Comes before the localizers are given their field, so that a prompt without a name of its
    // own shows its action's.
    if (displayName.empty()) displayName = actionName;
    labelText = localizeLabel->Owner().Get<UiText>();
    if (localizeLabelTouch) touchLabelText = localizeLabelTouch->Owner().Get<UiText>();
    for (LocalizedText* localizer : {localizeLabel.Get(), localizeLabelTouch.Get()})
        if (localizer && !disableLabel) localizer->SetField(displayName);
    defaultScale = Owner().LocalScale();
    manager = MireloGlobal::uiControl();
    Use<Localization>().OnLanguageChanged.Listen(*this, &UIControl::Relabel);
    // With a manager the prompt registers there and does not listen for device changes itself.
    if (manager) return manager->AddControl(*this);
    Use<Input>().OnDeviceChanged.Listen(*this, &UIControl::Refresh);
    ShowGlyphs(false);
}

void UIControl::OnEnable() {
    if (switchOnly) return Owner().SetActive(false);
    // At once, not on the first frame: a prompt first shown late would be drawn once without its key. The controls
    // may also have been rebound while it was hidden.
    Refresh();
}

void UIControl::OnDestroy() {
    if (manager) manager->RemoveControl(*this);
}

void UIControl::OnFrame() {
    // Scales from defaultScale and not from the present scale, or the pulses would multiply frame
    // after frame.
    if (pulsing) Owner().SetLocalScale(defaultScale * PulseScale(Time::Now()));
}

void UIControl::StopPulse() {
    pulsing = false;
    Owner().SetLocalScale(defaultScale);
}

// With localize, label is a field and the localizer supplies the text. Otherwise the localizer is
// switched off and the label is written as it stands; an empty label is also written directly,
// which clears the old text.
void UIControl::SetLabel(const std::string& label, bool localize) {
    displayName = label;
    for (LocalizedText* localizer : {localizeLabel.Get(), localizeLabelTouch.Get()}) {
        if (!localizer || disableLabel) continue;
        localizer->SetEnabled(localize);
        localizer->SetField(label);
        if (!localize || label.empty()) localizer->Owner().Require<UiText>().text = label;
    }
    ShowGlyphs(false);
}

void UIControl::SetAction(const std::string& action) {
    actionName = action;
    ShowGlyphs(false);
}

void UIControl::Refresh() {
    ShowGlyphs(false);
    CheckControlMode();
}

// Gathers everything that decides the picture, so that comparing two of these tells whether to
// redraw.
UIControl::Source UIControl::CurrentSource() const {
    const Input& input = Use<Input>();
    Source source{input.LastDevice(), input.LastPadBrand(), actionName, {}};
    const auto isWantedEnd = [this](const Binding& binding) { return binding.scale > 0 ? axisPos : axisNeg; };
    std::vector<Binding> shown = input.BindingsOf(actionName, source.device);
    if (!apartFrom.empty()) {
        std::vector<Binding> own = input.OwnBindingsOf(actionName, apartFrom, source.device);
        // The bindings apart from the other action replace the full list only if there are any;
        // otherwise the prompt would have no key to show.
        if (!own.empty()) shown = std::move(own);
    }
    for (const Binding& binding : shown) {
        if (!input.CategoryEnabled(binding.category)) continue;
        // The first enabled binding stands in until one for the wanted end replaces it. With
        // axisPos and the keys A at -1 and D at 1, A is taken first and then gives way to D; with
        // axisNeg, A stays.
        if (!source.binding || isWantedEnd(binding)) source.binding = binding;
    }
    return source;
}

void UIControl::ShowGlyphs(bool force) {
    if (!labelText) return;  // not created yet
    const Source source = CurrentSource();
    // An unchanged source needs no work. Force skips the comparison and leaves lastController as
    // it was.
    if (!force && std::exchange(lastController, source) == source) return;
    // Without an action the pictures stay as they are.
    if (!actionName.empty()) BuildPicture(source);
    if (disableImage) {
        for (UiImage* picture : {controllerImage.Get(), mouseImage.Get(), keyImage.Get()}) Show(picture, false);
    } else if (bigButton) {
        controllerImage->Owner().SetLocalScale(2);
    }
    Show(labelText, !disableLabel);
    Show(touchLabelText, !disableLabel);
    if (!manualAlign) AlignLabel();
    // Last, because the steps above show the label and the pictures again.
    if (HiddenByMode()) Hide();
}

// Sets the pad picture anew even if the source is the same, which ShowGlyphs(false) would pass
// over.
void UIControl::ForceUpdateControllerGlyphs() {
    if (const Source source = CurrentSource(); source.device == Device::Pad && source.binding) ShowPadGlyph(source);
}

void UIControl::BuildPicture(const Source& source) {
    // Everything is hidden first, so a picture of the previous device cannot remain beside the new
    // one.
    HidePictures();
    isController = source.device == Device::Pad;
    // A joystickOnly prompt is unwanted on the keyboard but still shows on touch.
    const bool unwanted = (keyboardOnly && isController) || (joystickOnly && source.device == Device::Keyboard);
    EnableLabels(!unwanted && source.device != Device::Touch, !unwanted && source.device == Device::Touch);
    if (unwanted) return;
    if (source.device == Device::Touch) {
        // A prompt for the negative end of an axis makes its button send -1.
        if (touchButton) touchButton->action = actionName, touchButton->value = axisNeg ? -1 : 1;
        Show(touchButton, true);
    } else if (source.binding && isController) {
        ShowPadGlyph(source);
    } else if (source.binding) {
        source.binding->control.starts_with("key:") ? ShowKey(source.binding->control)
                                                    : ShowMouse(source.binding->control);
    }
}

void UIControl::ShowPadGlyph(const Source& source) {
    using Range = ControllerGlyphs::AxisRange;
    // With neither end chosen, the glyph is the one for the whole axis.
    const Range range = axisPos ? Range::Positive : axisNeg ? Range::Negative : Range::Full;
    controllerImage->sprite = ControllerGlyphs::GetGlyph(source.brand, source.binding->control, range);
    // With no glyph the image is hidden.
    Show(controllerImage, static_cast<bool>(controllerImage->sprite));
}

void UIControl::ShowKey(const std::string& control) {
    // Drops the device prefix: "key:Space" becomes "Space".
    const KeyCap cap = CapFor(control.substr(control.find(':') + 1));
    keyLabel->text = cap.caption;
    keyLabel->fontSize = cap.fontSize;
    keyImage->Box().Sized(cap.width, kCapSide);
    // A wide cap grows away from its label.
    const float nudge = (cap.width - kCapSide) * 0.4f;
    // A cap of 100 units moves by (100 - 50) * 0.4 = 20, a square one not at all. Other alignments
    // keep it centred.
    keyImage->Box().anchoredPosition.x = textAlign == TextAlignment::Left    ? nudge
                                         : textAlign == TextAlignment::Right ? -nudge
                                                                             : 0;
    Show(keyImage, true);
}

void UIControl::ShowMouse(const std::string& control) {
    mouseImage->sprite = control == "mouse:left"     ? mouse1
                         : control == "mouse:right"  ? mouse2
                         : control == "mouse:middle" ? mouse3
                                                     : Sprite();
    // A mouse control without a picture falls back on the action's first key, if it has one;
    // otherwise no picture is shown.
    if (mouseImage->sprite) return Show(mouseImage, true);
    for (const Binding& binding : Use<Input>().BindingsOf(actionName, Device::Keyboard))
        if (binding.control.starts_with("key:")) return ShowKey(binding.control);
}

void UIControl::EnableLabels(bool label, bool touchLabel) {
    labelText->SetEnabled(label);
    if (touchLabelText) touchLabelText->SetEnabled(touchLabel);
}

void UIControl::AlignLabel() {
    // Indexed by TextAlignment, so the order must match that enum.
    const Vec2 sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 side = sides[static_cast<int>(textAlign)];
    UiRect& box = labelText->Box();
    box.anchorMin = box.anchorMax = Anchor::Center;
    // The pivot lies on the edge nearest the picture. For side (1, 0) it is (0, 0.5), so the text
    // starts 48.5 units to the right and grows away from the picture.
    box.pivot = labelText->align = {0.5f - side.x / 2, 0.5f};
    box.anchoredPosition = side * (bigButton ? Vec2(70, 60) : Vec2(48.5f, 40));
}

// Being excluded hides the prompt even if the mode is also included. Without a manager there are
// no modes to obey.
bool UIControl::HiddenByMode() const {
    if (!manager) return false;
    return (includeFlags != kEveryMode && !CompareFlags(includeFlags, manager->controlMode)) ||
           CompareFlags(excludeFlags, manager->controlMode);
}

void UIControl::CheckControlMode() {
    if (!labelText) return;
    if (HiddenByMode()) return Hide();
    // Goes on only when the prompt was hidden before; one already shown needs nothing.
    if (std::exchange(lastMode, true)) return;
    // Forced, since the source may be the same as before the prompt was hidden.
    ShowGlyphs(true);
    controllerImage->Owner().Parent()->SetActive(true);
}

void UIControl::HidePictures() {
    for (UiImage* picture : {controllerImage.Get(), mouseImage.Get(), keyImage.Get()}) Show(picture, false);
    Show(touchButton, false);
}

void UIControl::Hide() {
    // The pictures go with their parent, which CheckControlMode switches on again.
    controllerImage->Owner().Parent()->SetActive(false);
    Show(labelText, false);
    Show(touchButton, false);
    // Tells CheckControlMode to rebuild the prompt once the mode allows it.
    lastMode = false;
}

}  // namespace mirelo
