#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;
struct Image;
struct Mesh;

/// The vertices of a mesh that point into one cell of the palette.
struct ColorGroup {
    Color color;
    Vec2 pixel;
    Color originalColor;
    Vec2 originalPixel;
    std::vector<int> vertices;
    bool modified = false;
};

/// A picture of colours, which meshes take by pointing their texture coordinates at its texels.
struct Palette {
    /// The first texel of the cell that holds the point.
    Vec2 UV2Pixel(Vec2 uv) const;
    Vec2 UV2PixelPrecise(Vec2 uv) const { return glm::floor(uv * Size()); }
    /// The texel's corner.
    Vec2 Pixel2UV(Vec2 texel) const { return glm::trunc(texel) / Size(); }
    Color At(Vec2 texel) const;
    Vec2 Size() const;
    /// In order of first appearance, each at the texel of its last vertex.
    std::vector<ColorGroup> GetGroups(const Mesh& mesh) const;

    std::shared_ptr<const Image> texture;
    Vec2i roundSize{6, 4};  ///< texels of a cell
};

/// Gives the renderer a copy of its mesh with these texture coordinates.
void SetUVs(MeshRenderer& renderer, std::vector<Vec2> uvs);

/// Recolours the mesh of its own object, group by group.
class UVEdit : public Component {
public:
    /// Moves the group to another cell; it keeps its spread inside the cell.
    void SetUV(int group, Vec2 texel);

    void OnFirstFrame() override;

    Palette palette;
    std::vector<ColorGroup> ColorGroups;
};

}  // namespace mirelo
