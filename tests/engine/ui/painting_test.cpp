/*
 * Paints a canvas into a picture and checks single pixels, to cover slicing, tinting, materials
 * and depth. The fixture's one image fills its canvas; the tests change its settings or the scene
 * around it and paint again, allowing 0.05 of difference in colour.
 */
#include "engine/assets/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "support/drawing_test.h"

namespace mirelo {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class UiPainting : public DrawingTest {
protected:
    UiImage& image = AddRect(AddCanvas(NewObject("Canvas")).Owner(), "Image").Fill().Owner().Add<UiImage>();
};

TEST_F(UiPainting, ASlicedPictureKeepsItsBorderThin) {
    constexpr int kPixels = 360, kBorder = kPixels / 3;
    auto framed = std::make_shared<Image>(kPixels, kPixels, kRed);
    for (int y = kBorder; y < kPixels - kBorder; ++y)
        for (int x = kBorder; x < kPixels - kBorder; ++x) framed->SetPixel(x, y, kGreen);
    image.sprite = std::shared_ptr<const Image>(framed);
    EXPECT_THAT(Rgb(Picture(), 12, 12), Near({1, 0, 0}, 0.05f));

    image.sliceBorder = kBorder;  // four pixels of this screen
    const Image sliced = Picture();
    // The border's 120 picture pixels now take four on the screen, so pixel 12, red while the
    // whole picture was stretched, falls in the green middle.
    EXPECT_THAT(Rgb(sliced, 12, 12), Near({0, 1, 0}, 0.05f));
    EXPECT_THAT(Rgb(sliced, 1, kMiddle), Near({1, 0, 0}, 0.05f));
    EXPECT_THAT(Rgb(sliced, kMiddle, kSide - 2), Near({1, 0, 0}, 0.05f));
}

TEST_F(UiPainting, AMaterialIsGivenThePictureAndTheColour) {
    image.sprite = std::make_shared<const Image>(4, 4, kRed);
    image.color = kBlue;
    // Red times blue leaves no channel lit, so the plain image is black; the material below shows
    // the blue instead.
    EXPECT_THAT(Rgb(Picture()), Near({0, 0, 0}, 0.05f));
    image.material = Material::Create("dyed_icon");
    EXPECT_THAT(Rgb(Picture()), Near({0, 0, 1}, 0.05f));
}

TEST_F(UiPainting, OnlyNearerThingsCoverACameraCanvas) {
    image.color = kGreen;
    image.Owner().GetInParents<Canvas>()->mode = Canvas::Mode::Camera;
    SceneObject& cube = AddCube({0, 0, 5}, kRed).Owner();
    const Image covered = Picture();
    EXPECT_THAT(Rgb(covered), Near({1, 0, 0}, 0.05f));
    EXPECT_THAT(Rgb(covered, 2, 2), Near({0, 1, 0}, 0.05f));
    // Now the cube is behind the canvas; at 5 it stood in front.
    cube.SetPosition({0, 0, 12});
    EXPECT_THAT(Rgb(Picture()), Near({0, 1, 0}, 0.05f));
}

}  // namespace
}  // namespace mirelo
