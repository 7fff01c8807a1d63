/*
 * Keeps the focus on a control the player can use and pulses that control. A frame ends early
 * while an editor covers the screen; otherwise it enters the page if `enableFrame` asks, follows
 * the focus between tab row and page, answers the way back and the colour key, then repairs a lost
 * focus and pulses. `onTabs` says which side the focus is on, and CC_Main reads it with `tabFrame`
 * to decide whether a press leaves. The tabs must be set up before they are focused, which
 * GetDefault sees to.
 */
#include "game/creator/front_end/ui_nav_highlight.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/switches.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/tabs.h"
#include "game/creator/clothes/cc_clothes.h"
#include "game/creator/front_end/cc_main.h"
#include "game/input_action.h"
#include "game/presentation/ui/pulse.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

/// A wider control pulses less, so that its ends move no further than this one's.
constexpr float kFullPulseWidth = 60;

// Passes over buttons that are disabled or closed to navigation, and gives null when none is left.
UiButton* FirstButton(SceneObject& area) {
    for (UiButton* button : area.GetAllInChildren<UiButton>())
        if (button->interactable && button->navigation != Selectable::Navigation::None) return button;
    return nullptr;
}

/// Where a page's choices are: its first grid's first button, ahead of the buttons beside the grid, such as a colour's.
Selectable* FirstChoice(SceneObject& page) {
    for (const UiGrid* grid : page.GetAllInChildren<UiGrid>())
        if (UiButton* button = FirstButton(grid->Owner())) return button;
    if (UiButton* button = FirstButton(page)) return button;
    return page.GetInChildren<UiSlider>();
}

bool ShownIn(const SceneObject* object, const SceneObject& area) {
    return Shown(object) && object->IsWithin(area);
}

bool Steering() {
    const Input& input = Use<Input>();
    return input.Axis(InputAction::MoveHorizontal) != 0 || input.Axis(InputAction::MoveVertical) != 0;
}

// A tie counts as sideways: 0.5 up with 0.5 across gives false.
bool SteeringUpOrDown() {
    const Input& input = Use<Input>();
    return std::abs(input.Axis(InputAction::MoveVertical)) > std::abs(input.Axis(InputAction::MoveHorizontal));
}

}  // namespace

void CC_ColorGroup::OnFirstFrame() {
    // Hidden hints are searched too, since Highlight hides one by making it inactive.
    controllerHint = Owner().GetInChildren<UIControl>(Inactive::Include);
    const SceneObject* focus = Use<UiSystem>().SelectedObject();
    Highlight(focus && focus->IsWithin(Owner()));
}

void CC_ColorGroup::Highlight(bool tog) {
    if (controllerHint) controllerHint->Owner().SetActive(tog);
}

void CC_ColorGroup::TryColor() {
    if (pickerButton) pickerButton->OnClick.Raise();
    OnColor.Raise();
}

// Setting up

void UINavHighlight::OnEnable() {
    if (!ccMain) ccMain = Owner().GetInParents<CC_Main>();
    if (ccMain) ccMain->uinav = this;
    // Skipped until the tabs are set up, as FocusTabs needs them. The flag is set after the call
    // because FocusTabs clears it, and it makes a later OnFrame move on into the page.
    if (tabsSetUp) FocusTabs(), enableFrame = true;
}

void UINavHighlight::SetUp() {
    if (!tabsUI) tabsUI = Owner().Get<UiTabs>();
    // The exchange lets the tabs be set up only once, or each click would be heard twice. The
    // colour groups are gathered anew on every call.
    if (tabsUI && !std::exchange(tabsSetUp, true)) SetUpTabs();
    const auto groups = Owner().GetAllInChildren<CC_ColorGroup>(Inactive::Include);
    colorGroups.assign(groups.begin(), groups.end());
}

void UINavHighlight::SetUpTabs() {
    const auto& tabs = tabsUI->Tabs();
    for (int index = 0; index < std::ssize(tabs); ++index)
        tabs[index].button->OnClick.Listen(*this, &UINavHighlight::SelectTab, index);
    currentTab = tabs[tabsUI->Index()].button;
    for (UIControl* prompt : TabRow().GetAllInChildren<UIControl>()) {
        if (prompt->actionName == InputAction::UICancel) cancels.emplace_back(prompt);
        if (prompt->actionName == InputAction::UISubmit) confirms.emplace_back(prompt);
    }
    // Raised once the listeners are in place, so that SelectTab hears it, and before FocusTabs,
    // which reads the open tab again.
    if (startSelected) startSelected->OnClick.Raise();
    FocusTabs();
    enableFrame = true;
}

SceneObject& UINavHighlight::TabRow() const {
    return *currentTab->Owner().Parent();
}

SceneObject& UINavHighlight::OpenPage() const {
    return *tabsUI->Tabs()[tabsUI->Index()].page;
}

// Between the tabs and the page

void UINavHighlight::FocusTabs() {
    onTabs = true;
    // Drops a pending move into the page, which would take the focus off the tabs again in
    // OnFrame.
    enableFrame = false;
    currentTab = tabsUI->Tabs()[tabsUI->Index()].button;
    currentTab->Select();
    UpdateTabControls();
}

// Moves the focus to the open page's first choice, or to the tabs when the page has none. Without
// tabs it selects nothing: it only finds a default for SelectActive to fall back on, and keeps the
// old one while that still shows.
void UINavHighlight::GetDefault() {
    SetUp();
    enableFrame = false;
    if (!tabsUI) {
        if (ShownIn(defaultSelect, Owner())) return;
        if (UiButton* first = FirstButton(Owner())) defaultSelect = first->Owner();
        return;
    }
    Selectable* first = FirstChoice(OpenPage());
    if (!first) return FocusTabs();
    defaultSelect = first->Owner();
    first->Select();
    onTabs = false;
    UpdateTabControls();
}

void UINavHighlight::UpdateTabControls() {
    if (!tabsUI) return;
    const auto showCurrent = [this](const std::vector<Ref<UIControl>>& prompts, bool shown) {
        // Prompts belong to tabs by their place: the third prompt shows with the third tab. The
        // tab row's prompts must therefore come in the order of the tabs.
        for (int index = 0; index < std::ssize(prompts); ++index)
            prompts[index]->Owner().SetActive(shown && index == tabsUI->Index());
    };
    showCurrent(confirms, onTabs);
    showCurrent(cancels, !onTabs);
}

void UINavHighlight::SelectTab(int index) {
    if (Overridden()) return StopHighlight();
    UiButton* clicked = tabsUI->Tabs().at(index).button;
    // A click on the tab that was already current asks to enter its page, while a click on another
    // tab only makes that one current.
    enableFrame = std::exchange(currentTab, clicked) == clicked;
    UpdateTabControls();
}

void UINavHighlight::FollowFocus() {
    const SceneObject* focus = Use<UiSystem>().SelectedObject();
    // With `restrictNav`, steering does not count as changing sides. `onTabs` stays as it was, and
    // SelectActive brings the focus back into the allowed area.
    if (!tabsUI || !ShownIn(focus, Owner()) || (restrictNav && Steering())) return;
    const bool nowOnTabs = focus->IsWithin(TabRow());
    if (nowOnTabs == onTabs) return;
    if (nowOnTabs && tabsBeside && SteeringUpOrDown()) return StayInPage();
    // The stick comes up to the open tab, not to whichever is nearest.
    if (nowOnTabs && Steering()) return FocusTabs();
    onTabs = nowOnTabs;
    UpdateTabControls();
}

// Tabs down the side are reached sideways: up and down keep to the page, or stay put at its end.
void UINavHighlight::StayInPage() {
    // Without a highlighted control on the open page there is nowhere to measure from, so the
    // focus goes to the open tab.
    if (!highlighted || !ShownIn(&highlighted->Owner(), OpenPage())) return FocusTabs();
    std::vector<Selectable*> page = Use<UiSystem>().NavigableControls();
    // Controls outside the page are dropped before the search, or the nearest one could be a tab
    // again.
    std::erase_if(page, [this](const Selectable* control) { return !control->Owner().IsWithin(OpenPage()); });
    const UiDirection way = Use<Input>().Axis(InputAction::MoveVertical) > 0 ? UiDirection::Up : UiDirection::Down;
    Selectable* next = UiSystem::NearestOf(page, *highlighted, way);
    (next ? next : highlighted.Get())->Select();
}

// A pointer that only passes over a tab does not open it.
void UINavHighlight::AutoSelectTab() {
    // SelectTab makes the clicked tab current, so the loop does not raise the same click again in
    // the next frame.
    if (!tabsUI || !Steering()) return;
    for (const UiTabs::Tab& tab : tabsUI->Tabs())
        if (tab.button->IsSelected() && tab.button != currentTab) tab.button->OnClick.Raise();
}

// Each frame

bool UINavHighlight::Overridden() const {
    // The flag in CC_Main outlasts the editor until its next late frame, so the press that closed
    // the editor is not acted on here either.
    return autoOverride ? ccMain && (ccMain->overidden || AnyShown(ccMain->overrideObjects))
                        : AnyShown(overrideObjects);
}

void UINavHighlight::OnFrame() {
    // Cleared first, even when overridden, so that it holds for a single frame. CC_Main reads it
    // in its late frame, after this has run.
    tabFrame = false;
    if (Overridden()) return StopHighlight();
    if (ccMain) ccMain->uinav = this;
    if (enableFrame) GetDefault();
    FollowFocus();
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UICancel) && currentTab && !onTabs) {
        FocusTabs();
        tabFrame = true;
    }
    if (input.Pressed(InputAction::UIOption)) TryColorPicker();
    // Asked again because the colour key may just have opened an editor, and SelectActive would
    // pull the focus back out of it.
    if (Overridden()) return;
    SelectActive();
    AutoSelectTab();
    HighlightPulse();
    // Every frame, for a page shown for the first time hides its key as it starts.
    ShowColorKeys();
}

void UINavHighlight::TryColorPicker() {
    if (MouseMenu()) {
        if (auto* clothes = Owner().GetInParents<CC_Clothes>()) clothes->OpenTypePicker();
        return;
    }
    SceneObject* focus = Use<UiSystem>().SelectedObject();
    if (!focus) return;
    // StopHighlight forgets the highlighted control while an editor covers the screen. This keeps
    // the one the key was pressed on, so that SelectActive can return to it afterwards.
    previousHighlighted = focus;
    if (CC_ColorGroup* group = ColorGroupAt(*focus)) return group->TryColor();
    // The open page's own ClothesTab comes first, which also serves a focus on the tab row; one
    // above the focus is the second choice.
    auto* tab = tabsUI ? OpenPage().Get<ClothesTab>() : nullptr;
    if (!tab) tab = focus->GetInParents<ClothesTab>();
    if (tab) tab->TryColor();
}

void UINavHighlight::ShowColorKeys() const {
    const CC_ColorGroup* edited = highlighted ? ColorGroupAt(highlighted->Owner()) : nullptr;
    for (CC_ColorGroup* group : colorGroups)
        if (group) group->Highlight(group == edited);
}

CC_ColorGroup* UINavHighlight::ColorGroupAt(const SceneObject& focus) const {
    if (auto* group = focus.GetInParents<CC_ColorGroup>()) return group;
    const bool onOwnTabs = tabsUI && currentTab && focus.IsWithin(TabRow());
    // From the tab row, the colour key and its hint go to the open page's group, without entering
    // the page first.
    return onOwnTabs ? OpenPage().Get<CC_ColorGroup>() : nullptr;
}

SceneObject& UINavHighlight::AllowedArea() const {
    if (!restrictNav || !tabsUI) return Owner();
    return onTabs ? TabRow() : OpenPage();
}

void UINavHighlight::SelectActive() {
    UiSystem& ui = Use<UiSystem>();
    const SceneObject& area = AllowedArea();
    if (!ShownIn(ui.SelectedObject(), area)) {
        // `highlighted` is unchanged here, so the pulse carries on from where it was instead of
        // starting over.
        if (highlighted && ShownIn(&highlighted->Owner(), area)) return highlighted->Select();
        // The control the colour key was last pressed on comes before the default. If neither
        // shows in the area, the tabs take the focus.
        SceneObject* fallback = ShownIn(previousHighlighted, area) ? previousHighlighted : defaultSelect;
        if (ShownIn(fallback, area)) {
            ui.SelectObject(fallback);
        } else if (tabsUI) {
            FocusTabs();
        }
    }
    if (ui.Selected() != highlighted) SetHighlight(ui.SelectedObject());
}

// The pulse

void UINavHighlight::SetHighlight(SceneObject* obj) {
    // The old control must get its scale back before `defaultScale` is overwritten with the new
    // one's.
    StopHighlight();
    highlighted = obj ? obj->Get<Selectable>() : nullptr;
    if (!highlighted) return;
    if (highlighted->targetGraphic) defaultScale = highlighted->targetGraphic->Owner().LocalScale();
    highlightTime = 0;
    ShowColorKeys();
}

void UINavHighlight::HighlightPulse() {
    if (!highlighted || !highlighted->targetGraphic || MouseMenu()) return;
    // A finger has no cursor to show: the choice it tapped shows by its own mark alone.
    if (Use<Input>().LastDevice() == Device::Touch)
        return highlighted->targetGraphic->Owner().SetLocalScale(defaultScale);
    // A control 120 wide gets 60 / 120, half of the full depth; at 60 or narrower it gets all of
    // it.
    const float depth = kPulseDepth * kFullPulseWidth / std::max(highlighted->Box().Size().x, kFullPulseWidth);
    // Scales from the stored size rather than the present one, so the pulses do not build up.
    highlighted->targetGraphic->Owner().SetLocalScale(defaultScale * PulseScale(highlightTime, depth));
    highlightTime += Time::Delta();
}

void UINavHighlight::StopHighlight() {
    // Comes before `highlighted` is cleared, as that is the only way to the graphic whose scale
    // has to be put back.
    if (highlighted && highlighted->targetGraphic) highlighted->targetGraphic->Owner().SetLocalScale(defaultScale);
    highlighted = nullptr;
    for (CC_ColorGroup* group : colorGroups)
        if (group) group->Highlight(false);
}

}  // namespace mirelo
