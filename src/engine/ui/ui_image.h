#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace mirelo {

class Material;

/// A picture or, without one, a rounded shape. It stops no pointer: add a `UiPointerArea` for that.
class UiImage : public UiGraphic {
public:
    enum class Fill {
        None,
        Horizontal,  // from the left
        Vertical,    // from the bottom
        Radial,      // clockwise from the top
    };

    /// Makes a pill or a circle of any rectangle.
    static constexpr float kRound = 1e6f;

    void Paint(UiPainter& painter) override;

    Sprite sprite;
    /// The part of the picture to show; beyond 0..1 it repeats.
    Rect uvRect{{0, 0}, {1, 1}};
    bool preserveAspect = false;
    /// Above 0, this many pixels at each edge of the picture are not stretched.
    float sliceBorder = 0;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Replaces the interface's own shader; it gets the picture as `_MainTex`.
    std::shared_ptr<Material> material;

    // The shape.

    float cornerRadius = 0;
    /// A line inside the edge.
    float borderWidth = 0;
    Color borderColor = kWhite;
    Color shadowColor = kClear;
    Vec2 shadowOffset;
    float shadowBlur = 0;

private:
    void PaintShape(UiPainter& painter, Rect area) const;
    void PaintPicture(UiPainter& painter, Rect area) const;
};

}  // namespace mirelo
