#include "engine/assets/image.h"

#include <gtest/gtest.h>

namespace mirelo {
namespace {

// Every byte matters to the row filter: odd sizes, a flat run, steps in each channel, a bottom row unlike the top, and
// rows of noise above the fourth, where each of the filter's guesses is taken and its misses wrap round.
TEST(ImageTest, APictureComesBackFromItsFileAsItWas) {
    constexpr int kNoisyFromRow = 4;
    for (const auto& [width, height] : {std::pair(1, 1), std::pair(7, 5), std::pair(33, 2), std::pair(40, 12)}) {
        Image picture(width, height, Color(0.2f, 0.4f, 0.6f, 1));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; x += 2)
                picture.SetPixel(x, y, Color(x * 0.03f, 1 - y * 0.1f, (x * y % 5) * 0.2f, (x + y) % 3 * 0.5f));
        picture.SetPixel(0, 0, kBlack);
        std::uint32_t noise = 1;
        for (std::size_t byte = std::size_t(kNoisyFromRow) * width * 4; byte < picture.rgba.size(); ++byte)
            picture.rgba[byte] = (noise = noise * 1664525 + 1013904223) >> 24;
        const std::optional<Image> read = DecodePng(EncodePng(picture));
        ASSERT_TRUE(read) << width << "x" << height;
        EXPECT_EQ(read->width, width);
        EXPECT_EQ(read->height, height);
        EXPECT_EQ(read->rgba, picture.rgba) << width << "x" << height;
    }
}

TEST(ImageTest, ADamagedFileIsNoPicture) {
    std::string file = EncodePng(Image(4, 4, kWhite));
    file.resize(file.size() / 2);
    EXPECT_FALSE(DecodePng(file));
}

}  // namespace
}  // namespace mirelo
