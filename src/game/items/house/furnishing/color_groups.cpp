/*
 * Sorts a mesh's vertices by the palette cell their texture coordinates fall in, and recolours a
 * group by moving those coordinates to another cell.
 */
#include "game/items/house/furnishing/color_groups.h"

#include <algorithm>

#include "engine/assets/image.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

Vec2 Palette::Size() const {
    return Vec2(texture->width, texture->height);
}

Vec2 Palette::UV2Pixel(Vec2 uv) const {
    // The division drops any part cell at the edge. In a 60 by 40 texture, cells of 6 by 4 make 10
    // by 10, and (0.25, 0.5) gives cell (2, 5), texel (12, 20).
    return Vec2(roundSize) * glm::floor(uv * Vec2(Vec2i(Size()) / roundSize));
}

Color Palette::At(Vec2 texel) const {
    return texture->Pixel(int(texel.x), int(texel.y));
}

std::vector<ColorGroup> Palette::GetGroups(const Mesh& mesh) const {
    std::vector<Vec2> cells;
    std::vector<ColorGroup> groups;
    for (int vertex = 0; vertex < std::ssize(mesh.uvs); ++vertex) {
        const Vec2 cell = UV2Pixel(mesh.uvs[vertex]);
        const auto index = std::ranges::find(cells, cell) - cells.begin();
        if (index == std::ssize(cells)) {
            cells.push_back(cell);
            groups.emplace_back();
        }
        groups[index].vertices.push_back(vertex);
    }
    for (ColorGroup& group : groups) {
        group.pixel = group.originalPixel = UV2PixelPrecise(mesh.uvs[group.vertices.back()]);
        group.color = group.originalColor = At(group.pixel);
    }
    return groups;
}

void SetUVs(MeshRenderer& renderer, std::vector<Vec2> uvs) {
    // Works on a copy, so that other renderers sharing the mesh keep their colours.
    auto mesh = std::make_shared<Mesh>(*renderer.mesh);
    mesh->uvs = std::move(uvs);
    renderer.mesh = std::move(mesh);
    renderer.lods.clear();
}

void UVEdit::OnFirstFrame() {
    const Mesh& mesh = *Owner().Require<MeshRenderer>().mesh;
    ColorGroups = palette.GetGroups(mesh);
    for (ColorGroup& group : ColorGroups) {
        // Replaces the exact texel from GetGroups with the cell's corner, which is the same for
        // each vertex of the group.
        group.pixel = palette.UV2Pixel(mesh.uvs[group.vertices.front()]);
        group.color = palette.At(group.pixel);
    }
}

void UVEdit::SetUV(int group, Vec2 texel) {
    auto& renderer = Owner().Require<MeshRenderer>();
    ColorGroup& moved = ColorGroups.at(group);
    std::vector<Vec2> uvs = renderer.mesh->uvs;
    // Adds one shift to the whole group: from texel 12 to 18 in a 60 wide texture, each u grows by
    // 0.1.
    for (const int vertex : moved.vertices) uvs[vertex] += palette.Pixel2UV(texel) - palette.Pixel2UV(moved.pixel);
    SetUVs(renderer, std::move(uvs));
    moved.pixel = texel;
    moved.color = palette.At(texel);
}

}  // namespace mirelo
