#pragma once

#include "engine/assets/terrain_data.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/offscreen_context.h"
#include "engine/window/screen.h"
#include "support/scene_test.h"

namespace mirelo {

/// A small screen to draw on, and a camera at the origin that looks along +z at black.
class DrawingTest : private OffscreenContext, public SceneTest {
protected:
    static constexpr int kSide = 64, kMiddle = kSide / 2;

    DrawingTest() : OffscreenContext(Vec2i(kSide)), camera(NewObject("Camera").Add<Camera>()) {
        Use<Screen>().size = Vec2i(kSide);
        camera.Owner().tag = kMainCameraTag;
        camera.background = kBlack;
    }

    /// A cube of that flat colour.
    MeshRenderer& AddCube(Vec3 position, Color color = kWhite) {
        auto& cube = NewObject("Cube", position).Add<MeshRenderer>(CubeMesh(), Material::Toon(color));
        cube.material->SetFloat("_Unlit", 1);
        return cube;
    }

    Image Picture() {
        RunFrames();
        Use<Graphics>().DrawPicture();
        return Use<Graphics>().ReadScreen();
    }

    static Vec3 Rgb(const Image& image, int x = kMiddle, int y = kMiddle) { return image.Pixel(x, y).Rgba(); }

    Camera& camera;
};

/// Level ground at height 0, from -32 to 32, covered by the third of its three layers.
inline std::shared_ptr<TerrainData> FlatMeadow() {
    return std::make_shared<TerrainData>(
        TerrainData{.origin = {-32, 0, -32},
                    .size = {64, 10, 64},
                    .resolution = {33, 33},
                    .heights = std::vector<float>(33 * 33),
                    .layers = {{"rock", kWhite}, {"dirt", {1, 0, 0}}, {"grass", {0, 1, 0}}},
                    .layerMaps = {Image(16, 16, {0, 0, 1, 0})}});
}

}  // namespace mirelo
