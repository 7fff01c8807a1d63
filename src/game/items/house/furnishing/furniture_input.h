#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Input;
class my_cursor;

/// Reads the controls of furniture mode, for the cursor beside it. It is enabled only in the mode.
class FurnitureInput : public Component {
public:
    /// After the player's own input, or the press that leaves the mode would enter it again.
    static constexpr int kPriority = 10;

    /// Seconds after leaving in which a second press of the mode's button is the same one hurried, such as a key
    /// tapped twice, and does not go back in.
    static constexpr float kDoublePressSeconds = 0.5f;

    /// Within the rest after the mode was last left.
    bool CantFurnitureTransition() const;
    /// Within a double press of leaving the mode.
    bool LeftJustNow() const;

    void OnCreate() override;
    void OnEnable() override { enabledFrame = true; }
    void OnPhysicsStep() override;
    void OnFrame() override;

    float lastFurnitureTransition = 0;  ///< real seconds, when the mode was last left
    /// Skips a frame, so that the press which closed an editor does nothing more.
    bool firstFrame = false;

private:
    bool TakeColorKey(Input& input) const;
    bool BacksOut(const Input& input, bool designerWasOpen) const;
    void Leave();
    bool SteersDesigner(const Input& input) const;
    void ReadPieceActions(const Input& input);

    Ref<my_cursor> cursor;
    bool enabledFrame = true;
    bool designerOpenBefore = false;  ///< as the last frame's look found it
};

}  // namespace mirelo
