#include "content/items/item_grid.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace mirelo {
namespace {

TEST(ItemGrid, AShortStocksSlotsGrowToFillTheFullGridsCardWithinALimit) {
    const Vec2i full{6, 4};
    const float lone = SlotZoom({1, 1}, full);
    EXPECT_GT(lone, 1) << "a lone item grows";
    EXPECT_LT(lone, 3) << "but not to fill the card, five times its size";
    const struct {
        Vec2i cells;
        float zoom;
    } cases[] = {
        {{6, 4}, 1},      // the full grid as built
        {{7, 5}, 1},      // never shrinks past the usual size
        {{4, 2}, 1.47f},  // the width holds it back
        {{6, 1}, 1},      // a full row already spans the card
        {{3, 2}, 1.88f},  // a small shop's six, held back by the height
        {{3, 1}, 1.92f},  // one short row, as wide as a full one
    };
    for (const auto& [cells, zoom] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", cells.x, cells.y));
        EXPECT_NEAR(SlotZoom(cells, full), zoom, 0.01f);
    }
}

}  // namespace
}  // namespace mirelo
