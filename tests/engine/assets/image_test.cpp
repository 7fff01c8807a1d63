#include "engine/assets/image.h"

#include <gtest/gtest.h>

namespace mirelo {
namespace {

// Every byte matters to the row filter: odd sizes, a flat run, steps in each channel and a bottom row unlike the top.
TEST(ImageTest, APictureComesBackFromItsFileAsItWas) {
    for (const auto& [width, height] : {std::pair(1, 1), std::pair(7, 5), std::pair(33, 2)}) {
        Image picture(width, height, Color(0.2f, 0.4f, 0.6f, 1));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; x += 2)
                picture.SetPixel(x, y, Color(x * 0.03f, 1 - y * 0.1f, (x * y % 5) * 0.2f, (x + y) % 3 * 0.5f));
        picture.SetPixel(0, 0, kBlack);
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
