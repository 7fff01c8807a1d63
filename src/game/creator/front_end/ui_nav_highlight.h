#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CC_Main;
class Selectable;
class UiButton;
class UIControl;
class UiTabs;

/// Controls that share one colour, which "UIOption" edits while one of them has the focus.
class CC_ColorGroup : public Component {
public:
    void Highlight(bool tog);
    void TryColor();

    void OnFirstFrame() override;

    Ref<UiButton> pickerButton;
    Event<> OnColor;
    /// The first prompt below the group.
    Ref<UIControl> controllerHint;
};

/// Keeps the focus of a keyboard or pad inside a panel, and pulses it. With tabs on the same object, the focus is
/// either on their buttons or in the open tab: it starts in the tab, where the choices are, "UICancel" comes back to
/// the buttons and "UISubmit" on one goes in.
class UINavHighlight : public Component {
public:
    void GetDefault();
    void UpdateTabControls();
    void StopHighlight();
    void TryColorPicker();
    void SelectActive();
    void AutoSelectTab();
    void HighlightPulse();
    void SetDefault(SceneObject* newDefault) { defaultSelect = newDefault; }
    void SelectTab(int index);
    void SetHighlight(SceneObject* obj);

    void OnEnable() override;
    void OnDisable() override { StopHighlight(); }
    void OnFirstFrame() override { SetUp(); }
    void OnFrame() override;

    /// Stands back when the front end does; otherwise while one of `overrideObjects` shows.
    bool autoOverride = true;
    std::vector<Ref<SceneObject>> overrideObjects;
    Ref<UiTabs> tabsUI;
    Ref<SceneObject> defaultSelect;
    Ref<Selectable> highlighted;
    Ref<SceneObject> previousHighlighted;
    Ref<UiButton> currentTab;
    /// The "UISubmit" and "UICancel" prompts among the tab buttons, one of each for every tab.
    std::vector<Ref<UIControl>> confirms;
    std::vector<Ref<UIControl>> cancels;
    std::vector<Ref<CC_ColorGroup>> colorGroups;
    Ref<CC_Main> ccMain;
    Vec3 defaultScale{1};
    bool onTabs = false;
    /// The focus came back to the tabs in this frame.
    bool tabFrame = false;
    /// The next frame moves the focus to the default control.
    bool enableFrame = true;
    /// Off lets the stick cross between the tabs and the page, as a pointer always may.
    bool restrictNav = true;
    /// Tabs down the side of the page, which the arrows would only walk: up and down keep to the page.
    bool tabsBeside = false;
    Ref<UiButton> startSelected;
    float highlightTime = 0;  // seconds

private:
    void SetUp();
    void SetUpTabs();
    void FocusTabs();
    void FollowFocus();
    void StayInPage();
    bool Overridden() const;
    SceneObject& TabRow() const;
    SceneObject& OpenPage() const;
    SceneObject& AllowedArea() const;
    /// The colour group that "UIOption" edits with the focus there: the one it is in, or on the tabs, the open page
    /// when that is one, as its own "Any Colour" is.
    CC_ColorGroup* ColorGroupAt(const SceneObject& focus) const;
    /// The key of that group alone.
    void ShowColorKeys() const;

    bool tabsSetUp = false;
};

}  // namespace mirelo
