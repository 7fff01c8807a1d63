#pragma once

#include "engine/render/material.h"
#include "game/creator/colors/mirelo_gradient.h"
#include "game/items/inventory/slot_cursor.h"
#include "game/items/item.h"

namespace mirelo {

class CharCreatorClothes;
class ColorPickerUI;
class Renderer;

/// The hair panel: a grid of styles, and a plain colour, gradient or pattern for the one worn. Its object is the panel.
class CharCreatorHair : public SlotCursor {
public:
    void OpenHair();
    void CloseHair();
    /// Puts on the style under the cursor, or takes it off.
    void UseItem();
    void ClickButton() override { UseItem(); }
    /// Moves the cursor and the marker to the worn style.
    void MarkEquipped();
    void MarkEquipped(bool worn) const;
    void ColorIcons() const;

    // Colouring. Closing an editor keeps the edit.

    void OpenTypePicker();
    void OpenColorPicker();
    void OpenGradient();
    void OpenDesign();
    void CloseColorPicker();
    void CloseGradient();
    void CloseDesign();
    void SaveChanges() const;
    void SetColor(Color color);
    void SetGradient(const GradientPtr& record);
    void SetDesign(const GradientPtr& record);

    void OnFrame() override;

    Ref<CharCreatorClothes> clothesUI;
    Ref<SceneObject> equipIndicator;
    Ref<ColorPickerUI> colorPicker;
    ItemSubType currentType = ItemSubType::Hair;
    GradientPtr newGradient = std::make_shared<MireloGradient>();
    /// The preview's own, while an editor is open.
    MaterialPtr currentMat;
    /// Skips a frame, so that the press which opened the palette does not close it.
    bool firstFrame = false;

private:
    /// Hides the choice of a colouring, and gives what there is to colour.
    Renderer* BeginColouring() const;
    void EditMaterial(MaterialPtr material);
    /// False when no editor is open.
    bool ReadEditors();
};

}  // namespace mirelo
