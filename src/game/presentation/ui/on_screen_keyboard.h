#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"

namespace mirelo {

class UiImage;
class UiText;
class UiTextField;

/// The keys of a keyboard: buttons with an image, and a child named "Text".
struct KeyboardLayout {
    /// Three key sets, one shown at a time, and the numeric row.
    std::vector<Ref<SceneObject>> panels;
    std::vector<Ref<SceneObject>> keys;
    std::vector<Ref<SceneObject>> specialKeys;
};

/// Lets a pad or a finger type into a text field. `kit::Keyboard` builds one.
class OnScreenKeyboardTMP : public Component, public KeyboardLayout {
public:
    /// The codes of `WriteSpecialKey`.
    enum SpecialKey { Backspace, Submit, Caps, Hide, Panel1, Panel2, PreviousField, NextField, Panel0 };

    void WriteKey(const UiText& label);
    void WriteSpecialKey(int n);
    void SetFocus(UiTextField* field);
    /// Focuses the field and shows the keyboard.
    void SetActiveFocus(UiTextField* field);
    void SetActive(bool b);
    void SetKeyboardType(int n);
    void ShowNumeric(bool b);
    void SetCaps(bool b);
    void SwitchCaps() { SetCaps(!capsEnabled); }
    void FocusPrevious() { FocusNeighbour(UiDirection::Left, UiDirection::Up); }
    void FocusNext() { FocusNeighbour(UiDirection::Right, UiDirection::Down); }

    void SetTextColor(Color c);
    void SetMainColor(Color c);
    void SetBackgroundColor(Color c);
    void SetSpecialColor(Color c);
    void SetMainSprite(const Sprite& s);
    void SetSpecialSprite(const Sprite& s);
    void SetNav();
    /// Takes over the keys of `osk`.
    void CopyOSK() { static_cast<KeyboardLayout&>(*this) = *osk; }

    void OnFirstFrame() override;

    Ref<OnScreenKeyboardTMP> osk;
    Ref<UiTextField> focus;
    bool showNumeric = true;
    Color textColor = kBlack;
    Color mainColor = kWhite;
    Color unselectedColor = kWhite;
    Color specialColor = kWhite;
    Color backgroundColor = kWhite;
    int fontSize = 36;
    bool bold = true;
    Sprite mainSprite;
    Sprite specialSprite;
    bool isActive = false;
    bool capsEnabled = false;
    /// The key that switches capitals: it stands lit, in `capsOnColor`, while they are on.
    Ref<Selectable> capsKey;
    Color capsOnColor = kWhite;
    /// For the animation that brings it in and takes it away.
    Event<> OnShow;
    Event<> OnHide;

private:
    std::vector<Ref<SceneObject>> AllKeys() const;
    void ShowCaps();
    void FocusNeighbour(UiDirection first, UiDirection second);
};

}  // namespace mirelo
