#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/text/typeface.h"

namespace mirelo {

/// How much of each pixel a shape covers, in rows from the bottom up.
struct Coverage {
    Vec2i size;
    /// From the pen to the bottom-left corner.
    Vec2i bearing;
    std::vector<std::uint8_t> pixels;
};

/// Where a letter's shape lies across its advance, in font sizes.
struct Ink {
    float left = 0;  ///< from the pen
    float width = 0;
};

/// The game's typeface, with a fallback for Chinese, Japanese and Korean.
class Fonts : public Service {
public:
    // In font sizes.
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kBaseline = 0.27f;  // above the bottom of the line

    Fonts();
    ~Fonts() override;

    /// In font sizes, with the kerning towards `next`.
    float Advance(char32_t code, char32_t next, bool bold, Typeface typeface);
    Ink InkOf(char32_t code, bool bold, Typeface typeface);
    bool Has(char32_t code);
    /// `outline` grows the shape by that many pixels all round.
    Coverage Render(char32_t code, bool bold, Typeface typeface, int pixelSize, float outline);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace mirelo
