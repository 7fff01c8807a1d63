/*
 * Plays short runs of frames through a HeldHeading and checks the yaw it answers with after each
 * one. The answer depends on earlier frames, so the order of frames within a case matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/player/movement/held_heading.h"

namespace mirelo {
namespace {

// One frame of a hold: the axes, the view's yaw and the player's own turn of it since the last frame.
struct Frame {
    Vec2 axes;
    float viewYaw;
    // Counted per frame, not summed: two frames of 20 move the wanted heading from 0 to 20, then
    // 40.
    float handTurn = 0;
    // A running count, so only a change ends the hold: going from 0 to 1 takes yaw 180, and
    // staying at 1 keeps 180 though the view reaches 200.
    int viewsPut = 0;
    // The yaw the axes are read against, not the way they point: right and up both want plain
    // viewYaw when read afresh.
    float heading;  // wanted
};

struct Case {
    const char* what;
    std::vector<Frame> frames;
};

TEST(HeldHeading, KeepsTheWayHeldWhileTheViewSwingsOfItselfAndReadsAfreshOnceChanged) {
    const Vec2 right{1, 0}, up{0, 1}, nearlyRight{0.99f, 0.12f};
    const std::vector<Case> cases = {
        {"a key held through a swing keeps its heading",
         {{right, 0, 0, 0, 0}, {right, 40, 0, 0, 0}, {right, 120, 0, 0, 0}}},
        {"the player's own turn carries it along",
         {{right, 0, 0, 0, 0}, {right, 30, 20, 0, 20}, {right, 50, 20, 0, 40}}},
        {"a stick held roughly still is still held", {{right, 0, 0, 0, 0}, {nearlyRight, 60, 0, 0, 0}}},
        {"another key is read against the view", {{right, 0, 0, 0, 0}, {right, 60, 0, 0, 0}, {up, 90, 0, 0, 90}}},
        {"letting go ends the hold", {{right, 0, 0, 0, 0}, {{}, 70, 0, 0, 70}, {right, 80, 0, 0, 80}}},
        {"a view put afresh ends the hold", {{right, 0, 0, 0, 0}, {right, 180, 0, 1, 180}, {right, 200, 0, 1, 180}}},
        {"an unheld stick follows the view", {{{0.1f, 0}, 10, 0, 0, 10}, {{0.1f, 0}, 50, 0, 0, 50}}},
    };
    for (const Case& test : cases) {
        // Made anew for each case, so no hold leaks into the next.
        HeldHeading held;
        for (size_t frame = 0; frame < test.frames.size(); ++frame) {
            const Frame& at = test.frames[frame];
            EXPECT_FLOAT_EQ(held.Heading(at.axes, at.viewYaw, at.handTurn, at.viewsPut), at.heading)
                << test.what << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace mirelo
