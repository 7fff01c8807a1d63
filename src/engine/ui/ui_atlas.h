#pragma once

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/typeface.h"

namespace mirelo {

/// The textures that the interface draws with. Letters and rounded corners are drawn at the size they are shown, and
/// share one texture so that they batch.
class UiAtlas : public Service {
public:
    struct Entry {
        Rect uv;
        Rect pixels;  // from the pen
    };

    Entry Glyph(char32_t code, bool bold, Typeface typeface, int pixelSize, float outline);
    /// The top-right quarter of a disc whose centre is one pixel in from the corner: a ring when `border` is above 0.
    /// All in pixels.
    Entry Corner(int radius, int blur, int border);
    /// The texture of the entry last asked for.
    const TexturePtr& Page() const { return page; }
    /// Hands what was added to the texture.
    void Flush();

    TexturePtr TextureOf(const Sprite& sprite);

private:
    using Key = std::tuple<char32_t, int, int, int>;

    Entry Insert(Key key, const Coverage& coverage);
    void StartPage();

    TexturePtr page;
    std::vector<std::uint8_t> pixels;
    std::map<Key, Entry> entries;
    Vec2i cursor;
    int shelfHeight = 0;
    bool changed = false;
    std::map<std::string, TexturePtr> named;
    std::map<std::weak_ptr<const Image>, TexturePtr, std::owner_less<>> made;
};

}  // namespace mirelo
