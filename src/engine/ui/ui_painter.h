#pragma once

#include <optional>
#include <vector>

#include "engine/render/canvas_renderer.h"
#include "engine/ui/text/text_layout.h"

namespace mirelo {

class UiAtlas;

/// One of the nine parts between four grid lines on each axis.
inline Rect NinePart(const Vec2 (&lines)[4], int x, int y) {
    const Vec2 low(lines[x].x, lines[y].y);
    return {low, Vec2(lines[x + 1].x, lines[y + 1].y) - low};
}

/// Turns an element's shapes, in its local units, into batches of triangles. Masks cut the triangles, so they break no
/// batch.
class UiPainter {
public:
    /// `scale` is pixels to a canvas unit.
    UiPainter(std::vector<CanvasBatch>& batches, float scale);
    ~UiPainter();

    void Begin(const Mat3& toCanvas, float alpha, std::optional<Rect> clip);
    /// Until `PopCut`, keeps only what lies on the side of `point` that `normal` faces.
    void PushCut(Vec2 point, Vec2 normal);
    void PopCut() { cuts.pop_back(); }

    void Picture(const TexturePtr& texture, Rect area, Rect uv, Color color, const MaterialPtr& material = {});
    /// With a `border`, only a line of that width inside the edge.
    void RoundedBox(Rect area, float radius, Color color, float blur = 0, float border = 0);
    void Glyph(const Letter& letter, Vec2 pen, float size, float outline, Color color);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// Moves a local point onto the nearest pixel corner, unless the element is scaled or turned.
    Vec2 Snapped(Vec2 local) const;
    void Quad(const TexturePtr& texture, const MaterialPtr& material, Rect area, Rect uv, Color color, float slant = 0);
    void Cut(Vec3 line);

    std::vector<CanvasBatch>& batches;
    UiAtlas& atlas;
    float scale;
    Mat3 toCanvas;
    float alpha = 1;
    std::vector<Vec3> cuts;  // on the canvas: ax + by + c >= 0 is kept
    std::vector<Corner> polygon;
};

}  // namespace mirelo
