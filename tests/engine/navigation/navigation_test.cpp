/*
 * Checks path finding, and the agents that walk the paths, in small scenes of boxes on one floor,
 * with a mesh built over them and frames run by hand. Walls, areas and perches must stand before
 * the mesh is built, and a box put in later counts only after a rebuild, while links and obstacles
 * act on the mesh as it is. Path queries ask Navigation directly; agents are mostly judged by
 * where they are once the frames have run.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class NavigationTest : public SceneTest {
protected:
    // The floor is centred half its thickness down, so its top lies at y = 0, and it reaches 12 m
    // each way from the origin.
    NavigationTest() { Box({0, -0.5f, 0}, {24, 1, 24}); }

    SceneObject& Box(Vec3 position, Vec3 size) {
        SceneObject& box = NewObject("Box", position);
        box.Add<BoxCollider>().size = size;
        return box;
    }

    // Call it once the boxes and volumes are in place. The bounds reach past the floor's edges, so
    // the whole floor is taken in.
    NavMeshSurface& BuildMesh() {
        const auto fill = [](SceneObject& object) {
            object.Add<NavMeshSurface>().bounds = Bounds::Around({}, {30, 10, 30});
        };
        return Build(fill).Require<NavMeshSurface>();
    }

    NavAgent& Agent(Vec3 position) { return NewObject("Agent", position).Add<NavAgent>(); }
    // With nothing in the way this is a straight 12 m along x, so a wall across the whole floor
    // between the two ends turns Complete into Partial.
    static PathStatus Across(AreaMask areas = kAllAreas) {
        return Use<Navigation>().FindPath(kWest, kEast, areas).status;
    }

    static inline const Vec3 kWest{-6, 0, 0}, kEast{6, 0, 0};
    static constexpr float kMeshError = 0.25f;
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndStopsShort) {
    Box({0, 1, 0}, {1, 2, 10});
    BuildMesh();
    NavAgent& agent = Agent(kWest);
    agent.stoppingDistance = 1;
    ASSERT_TRUE(agent.SetDestination(kEast));
    // The wall runs from z = -5 to 5, so the way bends round one end: about 7.4 m to the corner, 1
    // m past it and 7.4 m on, 15.9 m in all, and a little more for keeping clear of the wall. The
    // stopping distance is not taken off.
    EXPECT_NEAR(agent.RemainingDistance(), 16.6f, 0.7f);
    float widest = 0;
    for (int i = 0; i < 360; ++i) {
        RunFrames();
        widest = std::max(widest, std::abs(agent.Owner().Position().z));
    }
    // The wall ends at 5 m, so the agent went round it and not through.
    EXPECT_GT(widest, 5.1f);
    EXPECT_NEAR(Distance(agent.Owner().Position(), kEast), 1, 0.1f);
    EXPECT_EQ(agent.DesiredVelocity(), Vec3());
}

TEST_F(NavigationTest, AnAgentThatOnlyPlansFollowsItsObjectEvenOverALeap) {
    BuildMesh();
    NavAgent& agent = Agent(kWest);
    agent.updatePosition = agent.updateRotation = false;
    agent.SetDestination(kEast);
    RunFrames(30);
    EXPECT_EQ(agent.Owner().Position(), kWest);
    // The leap puts the agent 8 m along z from its goal, so both the distance and the wish to move
    // must be reckoned from the new place, with no new SetDestination.
    agent.SetNextPosition({6, 0, 8});
    EXPECT_NEAR(agent.RemainingDistance(), 8, 0.3f);
    EXPECT_THAT(Normalized(agent.DesiredVelocity()), Near(-kForward, 0.2f));
}

TEST_F(NavigationTest, AreasKeepSomeWalkersOutButLetThemLeave) {
    auto& river = NewObject().Add<NavMeshVolume>();
    // Covers x from -2 to 2 and the floor's whole depth, so there is no way round it.
    river.size = {4, 4, 30};
    river.area = 3;
    BuildMesh();
    EXPECT_EQ(Across(), PathStatus::Complete);
    // A mask has one bit for each area, so 1 lets in area 0 alone and shuts out the river's area
    // 3.
    EXPECT_EQ(Across(1), PathStatus::Partial);
    // The nearest bank is at x = 2, 1 m from the point asked about: within a reach of 5 m, but not
    // of 0.5 m.
    EXPECT_THAT(Use<Navigation>().SamplePosition({1, 0, 3}, 5, 1).value(), Near({2, 0, 3}, kMeshError));
    EXPECT_FALSE(Use<Navigation>().SamplePosition({1, 0, 3}, 0.5f, 1));

    // It starts in the river, which its own mask forbids, and must still find its way out.
    NavAgent& stranded = Agent({});
    stranded.areaMask = 1;
    stranded.SetDestination(kEast);
    EXPECT_EQ(stranded.Status(), PathStatus::Complete);
}

TEST_F(NavigationTest, ALinkIsCrossedWhileItIsOn) {
    // Longer than the floor is deep, so only the link leads across.
    Box({0, 2, 0}, {1, 4, 30});
    BuildMesh();
    auto& link = NewObject().Add<OffMeshLink>();
    link.start = NewObject("Start", {-1.5f, 0, 2});
    link.end = NewObject("End", {1.5f, 0, 2});
    link.UpdatePositions();

    NavAgent& agent = Agent(kEast);
    agent.autoTraverseOffMeshLink = false;
    agent.SetDestination(kWest);
    RunSeconds(3);
    ASSERT_TRUE(agent.CurrentLink());
    EXPECT_EQ(agent.CurrentLink()->link, &link);
    // The agent comes from the east and so takes the link backwards: the end it heads for is the
    // link's start.
    EXPECT_THAT(agent.CurrentLink()->end, Near(link.start->Position(), kMeshError));
    agent.autoTraverseOffMeshLink = true;
    RunSeconds(3);
    EXPECT_THAT(agent.Owner().Position(), Near(kWest, kMeshError));

    // The link is still on here, so it is the last argument alone that keeps the path from using
    // it.
    EXPECT_EQ(Use<Navigation>().FindPath(kWest, kEast, kAllAreas, false).status, PathStatus::Partial);
    link.Owner().SetActive(false);
    EXPECT_EQ(Across(), PathStatus::Partial);
}

TEST_F(NavigationTest, APerchTooSmallToWalkOnIsKeptInAVolumeAndReachedByItsLink) {
    const Vec3 top{3, 0.7f, 0}, small{-3, 0.7f, 0};
    Box(top - kUp * 0.35f, {0.6f, 0.7f, 0.6f});
    Box(small - kUp * 0.35f, {0.6f, 0.7f, 0.6f});
    auto& perch = NewObject("Perch", top).Add<NavMeshVolume>();
    // It spans y from 0.5 to 0.9, so it holds the block's top but not the floor below.
    perch.size = {0.7f, 0.4f, 0.7f};
    perch.area = 5;
    perch.keepSmall = true;
    BuildMesh();
    // Should nothing be found, the origin stands in, 3 m away, and the match fails without reading
    // an empty result.
    EXPECT_THAT(Use<Navigation>().SamplePosition(top, 0.3f, 1 << 5).value_or(Vec3()), Near(top, kMeshError))
        << "a perch, of the volume's area";
    EXPECT_FALSE(Use<Navigation>().SamplePosition(small, 0.3f)) << "a plain block's top is no ground";

    EXPECT_NE(Use<Navigation>().FindPath(kWest, top).status, PathStatus::Complete);
    auto& leap = NewObject().Add<OffMeshLink>();
    leap.start = NewObject("Start", {3, 0, -1.2f});
    leap.end = NewObject("End", top);
    leap.UpdatePositions();
    EXPECT_EQ(Use<Navigation>().FindPath(kWest, top).status, PathStatus::Complete);
    EXPECT_EQ(Use<Navigation>().FindPath(top, kWest).status, PathStatus::Complete) << "and down again";
}

TEST_F(NavigationTest, WhatStandsUnderAPerchIsPutOnTheFloorAndWhatStandsOnItOnThePerch) {
    const Vec3 top{3, 0.7f, 0};
    // A thin slab with its underside at 0.6 m, so the floor is open beneath it, unlike under a
    // solid block.
    Box(top - kUp * 0.05f, {0.8f, 0.1f, 0.8f});
    auto& perch = NewObject("Perch", top).Add<NavMeshVolume>();
    perch.size = {0.9f, 0.4f, 0.9f};
    perch.keepSmall = true;
    perch.area = 5;
    BuildMesh();
    NavAgent& agent = Agent(kWest);
    // From 0.3 m up the floor is nearer than the perch, 0.3 m against 0.4 m. Only the height is
    // checked, so the agent may be set down to one side.
    for (const float height : {0.0f, 0.3f}) {
        agent.Warp(Flat(top) + kUp * height);
        EXPECT_LT(agent.NextPosition().y, 0.2f) << "from " << height << " m up, under the perch";
    }
    agent.Warp(top);
    EXPECT_THAT(agent.NextPosition(), Near(top, kMeshError));
}

TEST_F(NavigationTest, ABackgroundRebuildArrivesOnAFixedFrameAndAgentsPlanAgain) {
    NavMeshSurface& surface = BuildMesh();
    NavAgent& agent = Agent(kWest);
    agent.SetDestination(kEast);
    Box({3, 2, 0}, {1, 4, 30});
    surface.UpdateNavMesh();
    // The wall already stands, yet paths go by the old mesh until the thirtieth frame, however
    // soon the new one is ready.
    RunFrames(29);
    EXPECT_EQ(Across(), PathStatus::Complete);
    RunFrames(1);
    EXPECT_EQ(Across(), PathStatus::Partial);
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
}

// Tiles are kept from one build to the next, so a wall that comes and goes must each time be seen or missed.
TEST_F(NavigationTest, EachRebuildFollowsAWallThatComesAndGoes) {
    NavMeshSurface& surface = BuildMesh();
    SceneObject& wall = Box({3, 2, 0}, {1, 4, 30});
    wall.SetActive(false);
    // In turn: nothing changed, the wall comes, goes and comes back. Across is asked with no frame
    // run between, so BuildNavMesh must be done when it returns.
    for (const bool standing : {false, true, false, true}) {
        wall.SetActive(standing);
        surface.BuildNavMesh();
        EXPECT_EQ(Across(), standing ? PathStatus::Partial : PathStatus::Complete) << "with the wall " << standing;
    }
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    BuildMesh();
    NavAgent &first = Agent(kWest), &second = Agent(kEast);
    first.SetDestination(kEast);
    second.SetDestination(kWest);
    for (int i = 0; i < 300; ++i) {
        RunFrames();
        ASSERT_GT(Distance(first.Owner().Position(), second.Owner().Position()), 0.45f);
    }
    EXPECT_THAT(first.Owner().Position(), Near(kEast, kMeshError));
}

TEST_F(NavigationTest, AnAgentStepsAsideForAnObstacleThatGivesNoWay) {
    BuildMesh();
    struct Case {
        const char* what;
        Vec3 start, step;  // the obstacle's, and how far it goes each frame
    };
    // The straight line to the goal passes 0.5 m from the standing obstacle, under the 0.55 m
    // asked for below, so the agent has to swerve. The walking one goes 0.02 m a frame, 1.2 m a
    // second, as fast as the agent.
    for (const Case& obstacleCase : {Case{"standing", {}, {}}, Case{"walking head-on", kEast, -kRight * 0.02f}}) {
        SCOPED_TRACE(obstacleCase.what);
        SceneObject& walker = NewObject("Walker", obstacleCase.start);
        walker.Add<NavObstacle>();
        NavAgent& agent = Agent(kWest);
        agent.speed = 1.2f;
        agent.SetDestination(kEast + kForward);
        float closest = 100;
        for (int i = 0; i < 720; ++i) {
            RunFrames();
            if (walker.Position().x > kWest.x) walker.SetPosition(walker.Position() + obstacleCase.step);
            closest = std::min(closest, Distance(Flat(agent.Owner().Position()), Flat(walker.Position())));
        }
        EXPECT_GT(closest, 0.55f) << "two of 0.3 m";
        EXPECT_THAT(agent.Owner().Position(), Near(kEast + kForward, kMeshError));
        // Both cases share one scene, so this pair must be out of the way before the next.
        walker.SetActive(false);
        agent.Owner().SetActive(false);
    }
}

TEST_F(NavigationTest, AnAgentWaitsCalmlyForAnObstacleInADoorwayAndThenSqueezesBy) {
    constexpr float kDoorway = 1.5f;
    // The walls start 0.75 m either side of the middle. A blocker of 0.3 m radius leaves 0.45 m on
    // each side, too little for an agent 0.6 m wide.
    for (const float side : {-1.0f, 1.0f}) Box({0, 1, side * (6 + kDoorway / 2)}, {0.4f, 2, 12});
    BuildMesh();
    SceneObject& blocker = NewObject("Blocker", {0.3f, 0, 0});
    blocker.Add<NavObstacle>();
    NavAgent& agent = Agent(kWest);
    agent.speed = 1.2f;
    agent.SetDestination(kEast);

    const auto gap = [&] { return Distance(Flat(agent.Owner().Position()), Flat(blocker.Position())); };
    // Ends as soon as the agent is within 1 m, after about 265 frames at its speed; 360 is only a
    // cap. The half second after it lets the agent settle before it is measured.
    for (int i = 0; i < 360 && gap() > 1; ++i) RunFrames();
    RunSeconds(0.5f);
    // Sums of each frame's change, so that trembling to and fro adds up and does not cancel out.
    float turned = 0, wandered = 0, closest = gap();
    for (int i = 0; i < 60; ++i) {
        const Quat facing = agent.Owner().Rotation();
        const Vec3 before = agent.Owner().Position();
        RunFrames();
        turned += Angle(facing, agent.Owner().Rotation());
        wandered += Distance(before, agent.Owner().Position());
        closest = std::min(closest, gap());
    }
    EXPECT_LT(turned, 5) << "degrees, while it waits";
    EXPECT_LT(wandered, 0.1f) << "metres, while it waits";
    EXPECT_GT(closest, 0.55f);
    // The way left is nearly 7 m, or under 6 s of walking, which leaves some 2 s for the rest of
    // the wait.
    RunSeconds(8);
    EXPECT_THAT(agent.Owner().Position(), Near(kEast, kMeshError)) << "once its patience ran out";
}

TEST_F(NavigationTest, CallsOffTheMeshOrWhileInactiveAreHarmless) {
    NavAgent& agent = Agent(kWest);
    // Run in three states: before there is a mesh, with the agent inactive, and with the surface
    // switched off.
    const auto prod = [&agent] {
        EXPECT_FALSE(agent.SetDestination(kEast));
        agent.SetNextPosition(kWest);
        agent.CompleteOffMeshLink();
        agent.ResetPath();
        EXPECT_EQ(agent.NextPosition(), kWest);
        EXPECT_EQ(agent.DesiredVelocity(), Vec3());
    };
    prod();
    NavMeshSurface& surface = BuildMesh();
    // The agent was there before the mesh and must join it by itself. This also shows that the
    // next refusals come from being inactive, not from want of a mesh.
    EXPECT_TRUE(agent.IsOnNavMesh());
    agent.Owner().SetActive(false);
    prod();
    agent.Owner().SetActive(true);
    surface.SetEnabled(false);
    prod();
}

}  // namespace
}  // namespace mirelo
