#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/player/control_mode.h"

namespace mirelo {

class LocalizedText;
class UiActionButton;
class UIControlManager;
class UiImage;
class UiText;

enum class TextAlignment { Right, Left, Top, Bottom };

/// A prompt: what to press for one action on the device last used, with a label. `kit::Prompt` builds one.
class UIControl : public Component {
public:
    static constexpr ControlMode kEveryMode{127};

    /// With `localize` the label is a field of the text tables; without, plain text.
    void SetLabel(const std::string& label, bool localize);
    void SetAction(const std::string& action);
    void Refresh();
    /// Without `force` it does nothing while the device and the binding are the same.
    void ShowGlyphs(bool force);
    /// Again in the language just chosen: some key caps have words on them.
    void Relabel() { ShowGlyphs(true); }
    void CheckControlMode();
    void StartPulse() { pulsing = true; }
    void StopPulse();
    void ForceUpdateControllerGlyphs();
    /// They share a flag other than Toy.
    static bool CompareFlags(ControlMode a, ControlMode b) { return HasAny(a & b, ~ControlMode::Toy); }

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { Refresh(); }
    void OnFrame() override;
    void OnDestroy() override;

    bool manualAlign = false;
    bool keyboardOnly = false;
    bool joystickOnly = false;
    bool switchOnly = false;
    /// For an axis, the end whose binding is shown.
    bool axisPos = false;
    bool axisNeg = false;
    bool bigButton = false;
    TextAlignment textAlign = TextAlignment::Right;
    ControlMode includeFlags = kEveryMode;
    ControlMode excludeFlags = ControlMode::None;
    bool disableImage = false;
    bool disableLabel = false;
    std::string displayName;
    std::string actionName;
    /// Where the action has a key or button that this other action does not share, that is the one shown.
    std::string apartFrom;
    Ref<LocalizedText> localizeLabel;
    Ref<LocalizedText> localizeLabelTouch;
    Ref<UiText> labelText;
    Ref<UiText> touchLabelText;
    /// The three share one parent.
    Ref<UiImage> controllerImage;
    Ref<UiImage> mouseImage;
    Ref<UiImage> keyImage;
    Ref<UiActionButton> touchButton;
    Ref<UiText> keyLabel;
    /// The last device is a pad.
    bool isController = false;
    Sprite mouse1, mouse2, mouse3;
    /// It was visible by mode at the last check.
    bool lastMode = false;
    Vec3 defaultScale{1};
    bool pulsing = false;
    Ref<UIControlManager> manager;

private:
    /// All that the picture depends on.
    struct Source {
        Device device;
        PadBrand brand;
        std::string action;
        std::optional<Binding> binding;

        bool operator==(const Source&) const = default;
    };

    Source CurrentSource() const;
    void BuildPicture(const Source& source);
    void ShowPadGlyph(const Source& source);
    void ShowKey(const std::string& control);
    void ShowMouse(const std::string& control);
    void EnableLabels(bool label, bool touchLabel);
    void AlignLabel();
    bool HiddenByMode() const;
    void HidePictures();
    void Hide();

    std::optional<Source> lastController;
};

}  // namespace mirelo
