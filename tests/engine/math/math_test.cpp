/*
 * Pins down the conventions and edge cases of the engine's math: rotations, approaches to a
 * target, curves and splines, distances and crossings, and random ranges. The tests share no
 * state, and expected values are small enough to work out by hand.
 */
#include "engine/math/curve.h"
#include "engine/math/spline.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

TEST(Math, AnglesFollowTheGamesConventions) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(-kUp));
    // Angles come back between 0 and 360, so -30 reads as 330 and -90 as 270.
    EXPECT_THAT(EulerAngles(Euler(-30, -90, 10)), Near({330, 270, 10}));
    // Looking straight down, yaw and roll turn about the same line. The whole turn is expected as
    // yaw, with a wider tolerance.
    EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), Near({90, 40, 0}, 0.1f));
    EXPECT_THAT(EulerAngles(LookRotation({1, 0, 1})), Near({0, 45, 0}));
    // Opposite directions leave the axis of the half turn open, so only the turned vector is
    // checked.
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, Near(-kUp));
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // Halves go to the even neighbour: 2 + 4 = 6, where rounding them up would give 7.
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
}

TEST(Math, ApproachesLandExactlyAndNeverOvershoot) {
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0.3f, 0, 0), 1), Vec3(0.3f, 0, 0));
    EXPECT_NEAR(Angle(Quat(), TurnTowards(Quat(), Euler(0, 90, 0), 30)), 30, 0.01f);
    // A turn as small as a tenth of a degree lands on its target even with a step of zero.
    EXPECT_EQ(TurnTowards(Quat(), Euler(0, 0.1f, 0), 0), Euler(0, 0.1f, 0));
    float value = 0, velocity = 0;
    // The velocity is carried from frame to frame. The 120 frames make two seconds, ten times the
    // smoothing time, so the value has all but arrived.
    for (int frame = 0; frame < 120; ++frame) ASSERT_LE(value = SmoothDamp(value, 5, velocity, 0.2f, 1 / 60.0f), 5);
    EXPECT_NEAR(value, 5, 1e-3f);
}

TEST(Math, CurvesAndSplinesPassThroughTheirKeys) {
    const Curve line = Curve::Linear({{0, 1}, {2, 5}});
    // A quarter of the way from 1 to 5 is 2. Past the last key the curve keeps that key's value.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 5);
    const Spline path({{0, 0, 0}, {0, 0, 4}, {0, 0, 10}});
    // The rate counts keys, so 1 is the second key, whereas a distance is measured along the path.
    EXPECT_THAT(path.AtRate(1).position, Near({0, 0, 4}));
    EXPECT_THAT(path.AtDistance(7).position, Near({0, 0, 7}, 0.02f));
    EXPECT_THAT(path.Nearest({3, 0, 6}).position, Near({0, 0, 6}, 0.02f));
}

TEST(Math, ATriangleGivesItsNearestPointAndTheSegmentsThatPassThroughIt) {
    const Vec3 a{0, 0, 0}, b{2, 0, 0}, c{0, 2, 0};
    for (const auto& [point, nearest] : std::vector<std::pair<Vec3, Vec3>>{{{0.5f, 0.5f, 3}, {0.5f, 0.5f, 0}},
                                                                           {{1, -1, 1}, {1, 0, 0}},
                                                                           {{2, 2, 0}, {1, 1, 0}},
                                                                           {{-1, -1, 0}, a},
                                                                           {{3, -0.5f, 0}, b},
                                                                           {{-0.5f, 3, -2}, c}})
        EXPECT_THAT(ClosestPointOnTriangle(point, a, b, c), Near(nearest)) << point.x << ", " << point.y;
    EXPECT_TRUE(SegmentCrossesTriangle({0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, a, b, c));
    // This segment starts above the triangle's plane and never reaches it. The next one crosses
    // the plane, but outside the triangle, as 1.5 + 1.5 is more than 2.
    EXPECT_FALSE(SegmentCrossesTriangle({0.5f, 0.5f, 0.1f}, {0.5f, 0.5f, 1}, a, b, c));
    EXPECT_FALSE(SegmentCrossesTriangle({1.5f, 1.5f, -1}, {1.5f, 1.5f, 1}, a, b, c));
    // The crossing is given as a fraction of the segment: from -1 to 3 the plane at 0 lies a
    // quarter of the way.
    EXPECT_THAT(SegmentCrossingOfTriangle({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}, a, b, c),
                testing::Optional(testing::FloatEq(0.25f)));
}

// Crossing, side by side, end to end past each other's ends, and one of them only a point.
TEST(Math, SegmentsAreAsFarApartAsTheirNearestPoints) {
    struct Case {
        Vec3 fromA, toA, fromB, toB;
        float distance;
    };
    for (const Case& one :
         {Case{{-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, 2}, Case{{0, 0, 0}, {0, 2, 0}, {1, 1, 0}, {1, 3, 0}, 1},
          Case{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, 2},
          Case{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {4, 1, 0}, std::sqrt(2.0f)},
          Case{{0, 3, 0}, {0, 3, 0}, {-1, 0, 0}, {1, 0, 0}, 3}}) {
        EXPECT_NEAR(DistanceBetweenSegments(one.fromA, one.toA, one.fromB, one.toB), one.distance, 1e-5f);
        // The same pair with the segments swapped and their ends reversed must give the same
        // distance.
        EXPECT_NEAR(DistanceBetweenSegments(one.toB, one.fromB, one.toA, one.fromA), one.distance, 1e-5f);
    }
}

TEST(Math, AnIntegerRangeExcludesItsTop) {
    // The fixed seed repeats the same draws on every run, and 200 of them are plenty to meet all
    // three values.
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace mirelo
