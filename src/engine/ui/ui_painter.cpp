/*
 * Turns boxes, letters and pictures into triangles for the canvas's batches. Each shape becomes
 * quads in local units; `Quad` moves them to the canvas, trims them by the current cuts and
 * appends them to the last batch, or to a new one when texture or material differ. `Begin` sets
 * the transform, alpha and clip that later calls use, so it comes before them. Letters and corners
 * go into the atlas on the way, and the destructor uploads it.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>

#include "engine/ui/ui_atlas.h"

namespace mirelo {
namespace {

constexpr float kLargestCornerPixels = 160;  // rounder corners are drawn enlarged

}  // namespace

UiPainter::UiPainter(std::vector<CanvasBatch>& batches, float scale)
    : batches(batches), atlas(Use<UiAtlas>()), scale(scale) {}

UiPainter::~UiPainter() {
    atlas.Flush();
}

void UiPainter::Begin(const Mat3& newToCanvas, float newAlpha, std::optional<Rect> clip) {
    toCanvas = newToCanvas;
    alpha = newAlpha;
    cuts.clear();
    // A cut (a, b, c) keeps the points where ax + by + c is at least 0. These four are already in
    // canvas units.
    if (clip) cuts = {{1, 0, -clip->min.x}, {0, 1, -clip->min.y}, {-1, 0, clip->Max().x}, {0, -1, clip->Max().y}};
}

void UiPainter::PushCut(Vec2 point, Vec2 normal) {
    // Multiplying by the inverse carries the line to the canvas, where `Cut` tests corners already
    // transformed. The transform must therefore be the one the shape is drawn with.
    cuts.push_back(Vec3(normal, -glm::dot(normal, point)) * glm::inverse(toCanvas));
}

Vec2 UiPainter::Snapped(Vec2 local) const {
    // Only unscaled, upright elements are snapped. At a scale of 1.5 and no offset, 10.2 is pixel
    // 15.3, which rounds to 15 and gives 10.
    if (toCanvas[0][0] != 1 || toCanvas[1][1] != 1) return local;
    const Vec2 origin(toCanvas[2]);
    return glm::round((local + origin) * scale) / scale - origin;
}

void UiPainter::Picture(const TexturePtr& texture, Rect area, Rect uv, Color color, const MaterialPtr& material) {
    Quad(texture, material, area, uv, color);
}

void UiPainter::RoundedBox(Rect area, float radius, Color color, float blur, float border) {
    const Vec2 low = Snapped(area.min), high = Snapped(area.Max());
    const float halfSide = std::min(high.x - low.x, high.y - low.y) / 2;
    if (color.a <= 0 || halfSide <= 0) return;
    // The corner must hold the blur and the border, yet fit in half the shorter side, which is how
    // a huge radius makes a pill.
    radius = std::min(std::max({radius, blur, border + 1}), halfSide);
    // Atlas pixels per canvas unit: a radius of 200 at a scale of 2 would need 400 pixels, so it
    // drops to 0.8 and 160.
    const float density = std::min(scale, kLargestCornerPixels / std::max(radius, blur));
    // The small addition keeps a product just under a whole number from losing a pixel.
    const int radiusPixels = std::max(1, FloorToInt(radius * density + 0.01f));
    const auto corner = atlas.Corner(radiusPixels, RoundToInt(blur * density), CeilToInt(border * density));

    const Vec2 texel = corner.uv.size / corner.pixels.size;
    const Vec2 innerUv = corner.uv.min + texel, outerUv = corner.uv.Max();
    const Vec2 inset(std::min(radiusPixels / density, halfSide));
    const Vec2 reach = (corner.pixels.size - 1.0f) / density;
    // The outer stops reach one atlas pixel past the box, plus any blur, to hold the soft edge.
    // The coordinates run outer, inner, inner, outer, so one quarter is mirrored into four corners
    // and its innermost line is stretched between them.
    const Vec2 stops[] = {low + inset - reach, low + inset, high - inset, high - inset + reach};
    const Vec2 uvs[] = {outerUv, innerUv, innerUv, outerUv};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (border > 0 && x == 1 && y == 1) continue;
            Quad(atlas.Page(), {}, NinePart(stops, x, y), NinePart(uvs, x, y), color);
        }
    }
}

void UiPainter::Glyph(const Letter& letter, Vec2 pen, float size, float outline, Color color) {
    const int pixelSize = std::max(1, RoundToInt(size * scale));
    const auto glyph = atlas.Glyph(letter.code, letter.bold, letter.typeface, pixelSize, outline * scale);
    if (glyph.pixels.size.x <= 0) return;
    // One empty pixel all round, so that a letter between two pixels loses no edge.
    const Vec2 texel = glyph.uv.size / glyph.pixels.size;
    const float slant = letter.italic ? kItalicSlant : 0;
    Rect area{(glyph.pixels.min - 1.0f) / scale, (glyph.pixels.size + 2.0f) / scale};
    // `Quad` leans a shape from its bottom edge; this shift makes it lean about the baseline
    // instead, so a letter reaching 5 below the pen starts 1 further left. Only the height is
    // snapped, which leaves the spacing across as laid out.
    area.min += Vec2(pen.x + slant * area.min.y, Snapped(pen).y);
    Quad(atlas.Page(), {}, area, {glyph.uv.min - texel, glyph.uv.size + 2.0f * texel}, color, slant);
}

void UiPainter::Cut(Vec3 line) {
    const auto side = [line](const Corner& corner) { return Dot(line, Vec3(corner.position, 1)); };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return side(corner) >= 0; })) return;
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        if (side(a) >= 0) kept.push_back(a);
        if ((side(a) >= 0) == (side(b) >= 0)) continue;
        // Where the edge meets the line: sides of 3 and -1 give 0.75. Position and uv are mixed
        // alike, so the picture does not shift under the cut.
        const float t = side(a) / (side(a) - side(b));
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
    }
    polygon = std::move(kept);
}

void UiPainter::Quad(const TexturePtr& texture, const MaterialPtr& material, Rect area, Rect uv, Color color,
                     float slant) {
    color.a *= alpha;
    if (color.a <= 0 || area.size.x <= 0 || area.size.y <= 0) return;
    polygon.clear();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 local = area.min + corner * area.size + Vec2(slant * corner.y * area.size.y, 0);
        polygon.push_back({toCanvas * Vec3(local, 1), uv.min + corner * uv.size});
    }
    for (const Vec3& line : cuts) Cut(line);
    if (polygon.size() < 3) return;

    // Only the last batch may be joined, as adding to an earlier one would change what covers
    // what.
    if (batches.empty() || batches.back().texture != texture || batches.back().material != material) {
        batches.emplace_back().texture = texture;
        batches.back().material = material;
    }
    CanvasBatch& batch = batches.back();
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const Corner& corner : polygon) batch.vertices.push_back({Vec3(corner.position * scale, 0), corner.uv, color});
    // A fan from the first corner, which works because cutting a convex shape leaves it convex:
    // five corners give three triangles.
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace mirelo
