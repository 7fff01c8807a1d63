#include "game/cooking/stations/bake_display.h"

#include "engine/ui/ui_painter.h"

namespace mirelo {

Color BakeDisplay::ColorOf(float amount) const {
    return amount <= 1 ? Lerp(raw, baked, amount) : Lerp(baked, burnt, amount - 1);
}

void BakeDisplay::Paint(UiPainter& painter) {
    const Vec2 size = Box().Size();
    // Each slice covers the rest of the strip, so that no seams show between them.
    for (std::size_t index = 0; index < progress.size(); ++index) {
        const float left = size.x * index / progress.size();
        painter.RoundedBox({{left, 0}, {size.x - left, size.y}}, 0, ColorOf(progress[index]));
    }
}

}  // namespace mirelo
