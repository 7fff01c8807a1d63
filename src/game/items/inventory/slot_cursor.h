#pragma once

#include <cstdlib>

#include "engine/scene/component.h"

namespace mirelo {

class Inventory;
class ItemDescriptionUI;
class ItemOnObject;

/// The cursor that every grid screen has: it steps and wraps, enlarges its slot and fills the detail panel.
class SlotCursor : public Component {
public:
    static constexpr float kHighlightScale = 1.5f;

    /// One step for each axis that is not 0; up is positive.
    void Move(float h, float v);
    /// -1 is the cursor's own slot.
    void Highlight(int slot = -1);
    /// A pointer chose a slot; a negative one is ignored.
    virtual void SetSlot(int newSlot);
    /// Confirming, or a pointer pressing the cursor's slot.
    virtual void ClickButton() = 0;
    /// A pointer pressed the cursor's slot, plainly choosing what it shows.
    virtual void PointerPress() { ClickButton(); }
    /// A finger cannot hover, so its first tap on a slot only moves the cursor there, and one on the cursor's slot
    /// acts.
    virtual void FingerTap(bool onCursor) {
        if (onCursor) PointerPress();
    }
    /// A pointer is over a slot of one of the screen's grids.
    virtual void PointAt(Inventory& grid, int slot);
    /// Null on an empty slot.
    ItemOnObject* Current() const;
    /// The filled slot closest to the cursor's, the next before the one behind; the cursor's own when none is.
    int NearestFilledSlot() const;
    /// Highlights the cursor's slot, or its nearest filled one once the last of a stack there is gone.
    void HighlightFilled() { Highlight(Current() ? m_CurSlot : NearestFilledSlot()); }

    Ref<Inventory> inv;  ///< the grid under the cursor
    int m_CurSlot = 0;
    Ref<ItemDescriptionUI> itemDescription;  ///< optional
    bool showPrice = false;

    /// The slot that lost the highlight, if any, and the one that has it.
    Event<SceneObject*, SceneObject&> OnHighlight;
    /// The player moved it.
    Event<> OnMove;

protected:
    /// Starts a showing of the screen: the press that opened it is not read as its own.
    void BeginInput() { openedFrame = Time::Frame(); }
    bool JustOpened() const { return openedFrame == Time::Frame(); }
    /// Steps with the stick, once and then at the repeat rate.
    void ReadMovement();
    /// Fills the detail panel for the cursor's slot.
    virtual void ShowDetails();
    /// The cursor is about to wrap round to the other side.
    virtual void OnCrossSide() {}
    /// Gives each slot of the grid its `MouseOverHighlight`.
    void HookSlots(Inventory& grid);

private:
    Ref<SceneObject> tempSlot;
    std::int64_t openedFrame = -1;
};

/// Hands what pointers do on a slot to the screen's cursor.
class MouseOverHighlight : public Component {
public:
    void Enter() { FollowMouse(); }
    void Click();
    /// The keys may have moved the cursor away while the mouse rested on the slot.
    void OnFrame() override;

    int slotIndex = -1;
    Ref<Inventory> grid;
    Ref<SlotCursor> cursor;

private:
    bool UnderCursor() const;
    /// A mouse moving over the slot takes the cursor there.
    void FollowMouse();
};

/// The steps an axis takes this frame, up or right positive: one for each quick tap, else one at each repeat.
int RepeatedSteps(const char* axis);
/// Calls `step` with +1 or -1 once for each of `steps`, so that two taps within a frame move twice.
template <class Step>
void EachStep(int steps, Step step) {
    for (int taken = 0; taken < std::abs(steps); ++taken) step(steps > 0 ? 1 : -1);
}
/// -1, 0 or 1, from the tab actions.
int TabStep();

}  // namespace mirelo
