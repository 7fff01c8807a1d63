/*
 * Paints an element as a picture or as a rounded shape, in coordinates that start at its own
 * corner. A partial fill does not change how either is drawn: it pushes cuts on the painter,
 * paints the whole, and pops them again.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_painter.h"

namespace mirelo {
namespace {

/// Paints the part of `area` swept clockwise from the top, a half at a time.
template <class Paint>
void PaintSwept(UiPainter& painter, Rect area, float amount, Paint paint) {
    // The direction a quarter turn clockwise from the hand of a clock at `turns`. Two cuts leave a
    // wedge of at most half a turn, hence the halves: 0.75 paints the right half, then the lower
    // left quarter.
    const auto rightOf = [](float turns) { return Vec2(std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)); };
    for (float from = 0; from < amount; from += 0.5f) {
        painter.PushCut(area.Center(), rightOf(from));
        painter.PushCut(area.Center(), -rightOf(std::min(amount, from + 0.5f)));
        paint();
        painter.PopCut();
        painter.PopCut();
    }
}

}  // namespace

void UiImage::Paint(UiPainter& painter) {
    Rect area{{}, Box().Size()};
    const auto paint = [&] { sprite || material ? PaintPicture(painter, area) : PaintShape(painter, area); };
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::None || amount == 1) return paint();
    if (fill == Fill::Radial) return PaintSwept(painter, area, amount, paint);
    const Vec2 axis = fill == Fill::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // Keeps what lies before the point: a width of 200 filled to 0.25 is cut at x = 50.
    painter.PushCut(area.size * amount, -axis);
    paint();
    painter.PopCut();
}

void UiImage::PaintShape(UiPainter& painter, Rect area) const {
    const Color tint = Tint();
    // Shadow and border follow only the tint's alpha, so a coloured tint changes the fill alone.
    const Color faded = kWhite.WithAlpha(tint.a);
    painter.RoundedBox({area.min + shadowOffset, area.size}, cornerRadius, shadowColor * faded, shadowBlur);
    painter.RoundedBox(area, cornerRadius, color * tint);
    if (borderWidth > 0) painter.RoundedBox(area, cornerRadius, borderColor * faded, 0, borderWidth);
}

void UiImage::PaintPicture(UiPainter& painter, Rect area) const {
    const Color shown = color * Tint();
    if (!sprite) return painter.Picture(nullptr, area, uvRect, shown, material);
    const TexturePtr texture = Use<UiAtlas>().TextureOf(sprite);
    if (!texture) return;
    if (uvRect.min.x < 0 || uvRect.min.y < 0 || uvRect.Max().x > 1 || uvRect.Max().y > 1)
        texture->wrap = TextureWrap::Repeat;
    const Vec2 pixels = Vec2(texture->Size()) * glm::abs(uvRect.size);
    if (preserveAspect) {
        // The smaller ratio fits both ways: 200 x 100 pixels in a 100 x 100 area become 100 x 50,
        // centred.
        const Vec2 fitted = pixels * std::min(area.size.x / pixels.x, area.size.y / pixels.y);
        area = {area.Center() - fitted / 2.0f, fitted};
    }
    if (sliceBorder <= 0) return painter.Picture(texture, area, uvRect, shown, material);

    // Opposite edges may not overlap, so a border of 20 in an area 30 wide is drawn 15 wide.
    // `edgeUv` still covers all 20 pixels, which are then squeezed.
    const Vec2 edge = glm::min(Vec2(sliceBorder), area.size / 2.0f);
    const Vec2 edgeUv = sliceBorder / Vec2(texture->Size());
    const Vec2 stops[] = {area.min, area.min + edge, area.Max() - edge, area.Max()};
    const Vec2 uvs[] = {uvRect.min, uvRect.min + edgeUv, uvRect.Max() - edgeUv, uvRect.Max()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.Picture(texture, NinePart(stops, x, y), NinePart(uvs, x, y), shown, material);
}

}  // namespace mirelo
