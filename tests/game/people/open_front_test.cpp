#include "game/people/quests/open_front.h"
#include "support/game_test.h"

#include <array>

namespace mirelo {
namespace {

constexpr float kHerRadius = 0.3f;
constexpr float kStepMetres = 0.05f;
constexpr int kMostLegs = 4;

/// A shop turned as the boutique is, its front to the west.
const OpenFront kShop{{325, 48.5f, -74}, Euler(0, 270, 0), {3.25f, 2.75f}};

/// Whether a point is within her radius of the side or back walls.
bool Scrapes(Vec3 point) {
    const Vec3 local = Inverse(kShop.facing) * (point - kShop.middle);
    const Vec2 half = kShop.half;
    const bool alongSide = local.z > -half.y - kHerRadius && local.z < half.y + kHerRadius;
    const bool atSide = std::abs(std::abs(local.x) - half.x) < kHerRadius && alongSide;
    const bool atBack = std::abs(local.z + half.y) < kHerRadius && std::abs(local.x) < half.x + kHerRadius;
    return atSide || atBack;
}

bool LegScrapes(Vec3 from, Vec3 to) {
    const int steps = static_cast<int>(Length(to - from) / kStepMetres) + 1;
    for (int step = 0; step <= steps; ++step)
        if (Scrapes(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)))) return true;
    return false;
}

// Walking straight at each point she is led to in turn, from all round the shop, she comes in by the front to the
// keeper behind the counter, and no leg takes her into a side or the back wall.
TEST(OpenFront, LedFromAllRoundSheComesInByTheFrontWithoutMeetingAWall) {
    const Vec3 keeper = kShop.middle + kShop.facing * Vec3(0, 0, -2);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        for (const float metres : {4.5f, 8.f, 15.f}) {
            const Vec3 start = kShop.middle + Euler(0, static_cast<float>(degrees), 0) * Vec3(0, 0, metres);
            Vec3 at = start;
            int legs = 0;
            std::optional<Vec3> way = WayInByFront(kShop, at, keeper);
            for (; legs < kMostLegs; ++legs) {
                const Vec3 next = way.value_or(keeper);
                EXPECT_FALSE(LegScrapes(at, next)) << "from " << degrees << "° at " << metres << " m, leg " << legs;
                at = next;
                if (!way) break;
                way = WayInByFront(kShop, at, keeper);
            }
            EXPECT_LT(legs, kMostLegs) << "from " << degrees << "° at " << metres << " m, still led on";
        }
    }
}

// Inside the shop, or with the one she looks for outside it, nothing leads her round.
TEST(OpenFront, NoWayWhenEitherIsOutsideOrBothAreIn) {
    const Vec3 keeper = kShop.middle + kShop.facing * Vec3(0, 0, -2);
    const Vec3 inside = kShop.middle + kShop.facing * Vec3(1, 0, 1);
    const Vec3 behind = kShop.middle + kShop.facing * Vec3(0, 0, -8);
    EXPECT_FALSE(WayInByFront(kShop, inside, keeper));
    EXPECT_FALSE(WayInByFront(kShop, behind, behind + Vec3(1, 0, 0)));
    EXPECT_TRUE(WayInByFront(kShop, behind, keeper));
}

/// A fenced plot as the garden is, 10 m across and 8 m deep, with a gate in the middle of its north and east sides.
constexpr Vec3 kPlotMiddle{282, 48.5f, -86};
constexpr float kGateHalf = 1.05f;
// Round two corners from its far side, to before a gate, and through it.
constexpr int kMostLegsToAGate = 5;
const std::array<OpenFront, 2> kPlot{
    OpenFront{kPlotMiddle, Euler(0, 0, 0), {5, 4}, kGateHalf},
    OpenFront{kPlotMiddle, Euler(0, 90, 0), {4, 5}, kGateHalf},
};

/// Whether a straight walk crosses the fence other than through a gate, keeping her radius off the gateposts.
bool ClimbsTheFence(Vec3 from, Vec3 to) {
    const auto outside = [](Vec3 point) { return !Within(kPlot[0], point); };
    const int steps = static_cast<int>(Length(to - from) / kStepMetres) + 1;
    for (int step = 1; step <= steps; ++step) {
        const Vec3 before = glm::mix(from, to, static_cast<float>(step - 1) / static_cast<float>(steps));
        const Vec3 at = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        if (outside(before) == outside(at)) continue;
        const Vec3 local = at - kPlotMiddle;
        const bool northGate = std::abs(local.z - 4) < 0.2f && std::abs(local.x) < kGateHalf - kHerRadius;
        const bool eastGate = std::abs(local.x - 5) < 0.2f && std::abs(local.z) < kGateHalf - kHerRadius;
        if (!northGate && !eastGate) return true;
    }
    return false;
}

// From all round the garden, walking straight at each point she is led to, she comes in through a gate to whoever
// stands in its far corner or by its gates, never over the fence.
TEST(OpenFront, LedFromAllRoundAFencedPlotSheComesInThroughAGate) {
    for (const Vec3& goal : {kPlotMiddle + Vec3(-4, 0, -3), kPlotMiddle + Vec3(3.5f, 0, 3), kPlotMiddle}) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            for (const float metres : {7.f, 12.f, 20.f}) {
                Vec3 at = kPlotMiddle + Euler(0, static_cast<float>(degrees), 0) * Vec3(0, 0, metres);
                int legs = 0;
                std::optional<Vec3> way = WayIn(kPlot, at, goal);
                for (; legs < kMostLegsToAGate; ++legs) {
                    const Vec3 next = way.value_or(goal);
                    EXPECT_FALSE(ClimbsTheFence(at, next))
                        << "from " << degrees << "° at " << metres << " m, leg " << legs;
                    at = next;
                    if (!way) break;
                    way = WayIn(kPlot, at, goal);
                }
                EXPECT_LT(legs, kMostLegsToAGate) << "from " << degrees << "° at " << metres << " m, still led on";
            }
        }
    }
}

// Swaying back and forth in the lane by the plot's corner, where the ways by either gate are about as long, she is led
// on by one gate rather than sent to the other and back, each a leap across the plot.
TEST(OpenFront, SwayingByACornerOfAFencedPlotSheIsLedByOneGate) {
    constexpr float kSwayMetres = 0.1f;
    const Vec3 bunny = kPlotMiddle + Vec3(0, 0, 0.5f);
    for (const float x : {289.f, 291.f, 293.f}) {
        std::size_t led = 0;
        for (float z = -78.f; z > -88.f; z -= kSwayMetres) {
            const Vec3 here{x, kPlotMiddle.y, z}, swayed = here - Vec3(0, 0, kSwayMetres);
            WayIn(kPlot, here, bunny, &led);
            WayIn(kPlot, swayed, bunny, &led);
            const std::size_t there = led;
            WayIn(kPlot, here, bunny, &led);
            EXPECT_EQ(led, there) << "at " << x << ", " << z << ", led back by the other gate";
        }
    }
}

}  // namespace
}  // namespace mirelo
