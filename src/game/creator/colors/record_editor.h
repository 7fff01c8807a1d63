#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/creator/colors/mirelo_gradient.h"

namespace mirelo {

class CanvasGroup;
class ColorPickerUI;
class HsvPicker;
class Renderer;
class UiButton;
class UiImage;
class UiSlider;
class UiText;

using PickGradientEvent = Event<const GradientPtr&>;

/// What the gradient editor and the pattern designer share: a record edited in place, whose two colours each open a
/// picker, and a material that follows it.
class RecordEditor : public Component {
public:
    /// Runs early, and takes the presses that close its own layers, so that whoever opened it does not see them.
    static constexpr int kPriority = -50;

    /// A slider with the text of its value.
    struct Dial {
        /// Without raising its event.
        void Show(float value) const;

        Ref<UiSlider> slider;
        Ref<UiText> text;
    };

    bool Shown() const { return Owner().ActiveInHierarchy(); }
    /// A picker, or the motif grid, lies over it.
    bool Picking() const;
    /// `num` is 1 or 2.
    void SetColor(Color color, int num);
    void OpenColorPicker(int num);
    void CloseColorPicker();

    void OnFrame() override;
    void OnDisable() override { OnClose.Raise(); }

    /// Used instead of the palette while it is available.
    Ref<HsvPicker> newColorPicker;
    Ref<ColorPickerUI> colorPicker;
    Ref<UiButton> color1Button;
    Ref<UiButton> color2Button;
    Ref<UiImage> color1Square;
    Ref<UiImage> color2Square;
    /// The editor's controls, which are switched off under a picker.
    Ref<CanvasGroup> cGroup;
    Ref<Renderer> target;
    MaterialPtr currentMat;
    Event<> OnClose;

protected:
    virtual MireloGradient& Record() const = 0;
    /// Shows the record, writes it into `currentMat` and reports it.
    virtual void Push() = 0;
    /// A frame in which no picker is open.
    virtual void ReadActions() = 0;

    void Show(UiButton& first);
    void Hide();
    /// Switches the renderer to a copy of the material, which becomes `currentMat`.
    void TakeTarget(Renderer& newTarget, const Material& material, int clothingSlot);
    void MakeOpaque() const;
    void ShowColors() const;
    void KeepSelectionIn(const SceneObject& area, UiButton& fallback) const;
    /// The selected slider, or null.
    static UiSlider* SelectedSlider();
    /// Moves it by a share of its range.
    static void Jump(UiSlider& slider, float share);

    bool firstFrame = false;

private:
    bool HsvShown() const;

    int cur = 1;
};

}  // namespace mirelo
