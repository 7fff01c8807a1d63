/*
 * Measures and renders single characters with FreeType. Faces::For picks the face for a character,
 * and the other methods go through it, so that measures and pictures come from the same font.
 * Advance and InkOf answer in shares of the font size, Render in pixels. Calls share the faces and
 * the stroker, so they must not overlap.
 */
#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>

namespace mirelo {
namespace {

// The build finds these.
constexpr const char* kRegularFont = MIRELO_REGULAR_FONT;
constexpr const char* kBoldFont = MIRELO_BOLD_FONT;
constexpr const char* kFallbackFont = MIRELO_FALLBACK_FONT;
// FreeType counts pixels in 64ths.
constexpr float kSubpixels = 64;
constexpr float kFallbackEmboldening = 0.028f;  // font sizes: the fallback has no bold of its own

Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    // The offset is that of the lower edge: a top of 12 with 15 rows gives -3, below the baseline.
    // The rows are copied from last to first to match. They may be padded, hence `pitch` for the
    // step and `width` for the copy.
    Coverage coverage{{bitmap.width, bitmap.rows}, {glyph.left, glyph.top - static_cast<int>(bitmap.rows)}, {}};
    for (int row = coverage.size.y - 1; row >= 0; --row) {
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), start, start + bitmap.width);
    }
    return coverage;
}

}  // namespace

struct Fonts::Faces {
    Faces() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker))
            throw std::runtime_error("FreeType did not start");
    }

    ~Faces() {
        FT_Stroker_Done(stroker);
        // Closes the opened faces too.
        FT_Done_FreeType(library);
    }

    FT_Face Open(FT_Face& face, const char* path) {
        if (!face && FT_New_Face(library, path, 0, &face))
            throw std::runtime_error(std::string("cannot read the font ") + path);
        return face;
    }

    FT_Face For(char32_t code, bool wantBold, Typeface typeface = Typeface::Rounded) {
        FT_Face main = wantBold ? Open(bold, kBoldFont) : Open(regular, kRegularFont);
        // Index 0 means that the face lacks the character. The fallback is not checked, so a
        // character in neither font gets the fallback's missing glyph.
        return typeface == Typeface::Rounded && FT_Get_Char_Index(main, code) ? main : Open(fallback, kFallbackFont);
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    FT_Face fallback = nullptr;
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

bool Fonts::Has(char32_t code) {
    return FT_Get_Char_Index(faces->For(code, true), code) != 0;
}

float Fonts::Advance(char32_t code, char32_t next, bool bold, Typeface typeface) {
    FT_Face face = faces->For(code, bold, typeface);
    const FT_UInt index = FT_Get_Char_Index(face, code);
    FT_Fixed advance = 0;
    FT_Vector kerning{};
    // Font units divided by the em give a share of the font size: 600 of 1000 is 0.6, or 12 pixels
    // at size 20.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    FT_Get_Kerning(face, index, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(advance + kerning.x) / face->units_per_EM;
}

Ink Fonts::InkOf(char32_t code, bool bold, Typeface typeface) {
    FT_Face face = faces->For(code, bold, typeface);
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) return {};
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const auto share = [face](FT_Pos units) { return static_cast<float>(units) / face->units_per_EM; };
    return {share(metrics.horiBearingX), share(metrics.width)};
}

Coverage Fonts::Render(char32_t code, bool bold, Typeface typeface, int pixelSize, float outline) {
    FT_Face face = faces->For(code, bold, typeface);
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    // Embedded bitmaps are refused, as emboldening and stroking need an outline.
    if (FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return {};
    // Must come before FT_Get_Glyph, which copies the outline. At 50 pixels the strength is 89.6,
    // rounded to 90 64ths or about 1.4 pixels.
    if (bold && face == faces->fallback)
        FT_Outline_Embolden(&face->glyph->outline, RoundToInt(pixelSize * kFallbackEmboldening * kSubpixels));
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (outline > 0) {
        FT_Stroker_Set(faces->stroker, RoundToInt(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border, which is the glyph grown by `outline`, and frees the glyph it
        // replaces.
        FT_Glyph_StrokeBorder(&glyph, faces->stroker, false, true);
    }
    Coverage coverage;
    // Success replaces the glyph with a bitmap glyph, which makes the cast valid; failure leaves
    // it as it was. FT_Done_Glyph frees it in both cases.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        coverage = CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return coverage;
}

}  // namespace mirelo
