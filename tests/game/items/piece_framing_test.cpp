#include <gtest/gtest.h>

#include "game/items/house/furnishing/piece_framing.h"

namespace mirelo {
namespace {

struct FramedCase {
    const char* what;
    Vec3 size;         // metres
    Vec3 fromCursor;   // of the piece's middle
    float yaw, pitch;  // degrees
    float aspect;
};

Quat Looking(float yaw, float pitch) {
    const float y = Radians(yaw), p = Radians(pitch);
    return LookRotation({std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)});
}

// Every corner of the piece, seen from where the offset puts the lens, lies inside the free part, and the piece fills
// a good share of it one way or the other, so a stool is not a speck.
TEST(PieceFraming, ShowsTheWholePieceLargeInTheFreePart) {
    const FramedCase cases[] = {
        {"a stool", {0.4f, 0.5f, 0.4f}, {0, 0.25f, 0}, 0, 35, 16.0f / 9},
        {"the bed", {1.1f, 0.9f, 2.1f}, {0.2f, 0.45f, -0.3f}, 120, 40, 16.0f / 9},
        {"a rug", {2.0f, 0.02f, 3.0f}, {0, 0.01f, 0}, 45, 50, 4.0f / 3},
        {"a table held off its middle", {1.2f, 0.75f, 0.8f}, {0.6f, 0.4f, 0.3f}, 270, 25, 19.5f / 9},
    };
    const Vec3 cursor{308, 48.55f, -45};
    for (const FramedCase& c : cases) {
        PieceView view{Looking(c.yaw, c.pitch), 6, 50, c.aspect};
        view.free.size.x = 0.55f;
        const Bounds piece = Bounds::Around(cursor + c.fromCursor, c.size);
        const Vec3 offset = OffsetFraming(piece, cursor, view);
        const Vec3 lens = cursor + view.rotation * offset - view.rotation * kForward * view.zoomMetres;
        Vec2 least(kInfinity), most(-kInfinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 share = PictureShare(piece.Corner(corner), lens, view);
            least = glm::min(least, share);
            most = glm::max(most, share);
        }
        EXPECT_GE(least.x, view.free.min.x) << c.what;
        EXPECT_LE(most.x, view.free.Max().x) << c.what;
        EXPECT_GE(least.y, 0) << c.what;
        EXPECT_LE(most.y, 1) << c.what;
        const Vec2 filled = (most - least) / view.free.size;
        EXPECT_GT(std::max(filled.x, filled.y), 0.5f) << c.what;
    }
}

}  // namespace
}  // namespace mirelo
