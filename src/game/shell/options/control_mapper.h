#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mirelo {

class UIControl;
class UiButton;
class UiText;

/// The screen on which the player moves an action to another key or button. It is open while its object is active.
class ControlMapper : public Component {
public:
    /// The main binding of one action, or of one end of an axis, on one device.
    struct Cell {
        std::string action;
        float end = 1;
        Device device = Device::Keyboard;
        Ref<UiText> label;
        std::string name;      ///< the row's text field, such as "Jump"
        Ref<UiButton> button;  ///< none for a control that cannot be moved, such as a stick
    };

    void Open() { Owner().SetActive(true); }
    void Close() { Owner().SetActive(false); }
    bool IsOpen() const { return Owner().ActiveInHierarchy(); }
    /// Waits a few seconds for the cell's new control, when the device in hand can give it.
    void Rebind(int cell);
    void RestoreDefaults();
    /// Every binding at once cannot be undone: the player is asked first.
    void AskToRestoreDefaults();
    /// Also on the frame after the answer, whose press must not go on to close the page.
    bool Asking() const { return QuestionShown() || askedFrame + 1 >= Time::Frame(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::vector<Cell> cells;
    Ref<SceneObject> resetQuestion;  ///< optional; answering yes calls `RestoreDefaults`
    /// Optional: a line on the page that says for a while which action a new control moved. Else the alert says it.
    Ref<SceneObject> notice;
    Ref<UiText> noticeText;
    /// Optional: a line shown while the player plays by touch, whose buttons on the screen cannot be moved.
    Ref<SceneObject> touchNote;
    /// Optional: the page's way back, which says how to give up the wait instead while a row waits.
    void SetBackPrompt(UIControl& prompt);
    /// Optional: the hint to pick a row, hidden while a row waits, when that button would be taken as the new control.
    Ref<SceneObject> selectHint;
    /// Every frame while it is open and not waiting for a control.
    Event<> OnIdle;
    Event<> OnCancel;

private:
    void Receive(const std::string& control);
    void StopWaiting();
    void Refresh();
    void TellMoved(const Cell& moved, const std::string& control);
    bool QuestionShown() const { return resetQuestion && resetQuestion->ActiveSelf(); }

    void SayWhatBackDoes();
    void FocusColumnInHand();
    void ShowTouchNote();

    struct BackPrompt {
        Ref<UIControl> prompt;
        std::string action;
        std::string label;
    };
    BackPrompt back;
    std::optional<int> waitingCell;
    float waitEnds = 0;    // real seconds
    float noticeEnds = 0;  // real seconds
    std::int64_t askedFrame = -2;
};

}  // namespace mirelo
