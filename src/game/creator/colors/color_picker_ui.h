#pragma once

#include <functional>
#include <memory>

#include "game/creator/colors/preset_row.h"

namespace mirelo {

class ClothesDesign;
class GradientUI;
class UiButton;
class UiImage;
class UiRect;
struct Image;
struct MireloGradient;

using PickColorEvent = Event<Color>;

/// A cursor over a palette picture, with the player's presets; also the way to the gradient and pattern editors. It
/// works in and out of the creator. Whoever opens it closes it, on "UISubmit" or "UICancel".
/// Its object's parent is its panel.
class ColorPickerUI : public PresetRow {
public:
    /// Drops the listeners of `OnColorChange`: add yours afterwards.
    void OpenPicker();
    void ClosePicker();
    bool Shown() const { return Owner().ActiveInHierarchy(); }
    /// This, the gradient editor or the pattern designer.
    bool AnyEditorShown() const;

    /// Shows the type picker with the record's own kind selected, and drops the listeners of its three buttons.
    void OfferTypes(const MireloGradient& record) const;

    /// How whoever opened the editors closes each of them.
    struct Closers {
        std::function<void()> palette, gradient, design;
    };
    /// Closes the topmost editor, or the type picker, on the player's word. False when none is open.
    bool ReadClosing(const Closers& close) const;

    /// The texel under the cursor; sets `currentUV`.
    Color GetColor();
    void UpdateColor();
    /// Puts the cursor on a texel.
    void SetPos(float x, float y);
    /// Puts the cursor on the middle of a texel, such as the one a piece of furniture wears now, as it opens for it.
    void CentreOn(Vec2 texel);
    /// Puts the cursor on the middle of the texel nearest a colour, such as the one a wall wears now.
    void SetPosNearest(Color color);
    void MoveCursor(float h, float v);
    void SkipHorizontal(int dir);
    void SkipVertical(int dir);
    /// From the palette's bottom left corner.
    Vec2 CursorPosition() const;

    void LoadPreset() override;
    void SavePreset() override;
    Color ColorOnShow() const override;

    void OnFrame() override;

    /// Shared by the three editors, and active while any of them is open.
    Ref<SceneObject> canvas;
    /// The image "palette".
    std::shared_ptr<const Image> tex;
    /// The palette's area, of a fixed size.
    Ref<UiRect> rectangle;
    Ref<UiRect> cursor;
    Ref<UiImage> cursorImage;
    float cursorSpeed = 1;  ///< canvas units a second
    Color currentColor = kWhite;
    Vec2 currentUV;
    PickColorEvent OnColorChange;
    Ref<GradientUI> gradient;
    Ref<ClothesDesign> design;
    /// The choice between a plain colour, a pattern and a gradient.
    Ref<SceneObject> typePicker;
    Ref<UiButton> typeColor;
    Ref<UiButton> typeDesign;
    Ref<UiButton> typeGradient;
    bool firstFrame = false;

private:
    void Step(Vec2 by);
    bool ReadSkips();
    bool FollowPointer();
    float UnitsPerTexel() const;
};

}  // namespace mirelo
