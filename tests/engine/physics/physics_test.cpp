#include "engine/physics/physics.h"

#include "engine/assets/mesh.h"
#include "engine/assets/terrain_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class Diary : public Component, public PhysicsListener {
public:
    void OnTriggerEnter(Collider& other) override { entries.push_back("enter " + other.Owner().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { entries.push_back("exit " + other.Owner().name); }
    void OnCollisionEnter(const Collision& hit) override {
        entries.push_back("hit " + hit.other.Owner().name);
        normal = hit.normal;
        impactSpeed = Length(hit.relativeVelocity);
    }

    std::vector<std::string> entries;
    int stays = 0;
    Vec3 normal;
    float impactSpeed = 0;
};

class PhysicsTest : public SceneTest {
protected:
    BoxCollider& Box(std::string name, Vec3 position, Vec3 size) {
        auto& box = NewObject(std::move(name), position).Add<BoxCollider>();
        box.size = size;
        return box;
    }
    BoxCollider& Floor(Vec3 top = {}) { return Box("Floor", top - kUp * 0.5f, {20, 1, 20}); }
    Rigidbody& Crate(Vec3 position, float size = 1) {
        return Box("Crate", position, Vec3(size)).Owner().Add<Rigidbody>();
    }

    /// Two triangles with no thickness.
    void Sheet(Vec3 position) {
        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        NewObject("Sheet", position).Add<MeshCollider>().mesh = mesh;
    }

    /// Ground at `low` that steps up to `high` past the column `lastLow`.
    static std::shared_ptr<TerrainData> SteppedTerrain(Vec3 origin, Vec3 size, Vec2i resolution, int lastLow, float low,
                                                       float high) {
        auto terrain = std::make_shared<TerrainData>();
        terrain->origin = origin;
        terrain->size = size;
        terrain->resolution = resolution;
        for (int i = 0; i < resolution.x * resolution.y; ++i)
            terrain->heights.push_back(i % resolution.x > lastLow ? high : low);
        return terrain;
    }

    static void Steps(int count) {
        Time::SetPhysicsStep(Time::kFrameSeconds);
        for (int i = 0; i < count; ++i) Runtime::Current().RunFrame();
    }
};

TEST_F(PhysicsTest, ABodyLandsReportsItAndSleepsUntilTheFloorGoes) {
    auto& floor = Floor();
    auto& crate = Crate({0, 2.5f, 0});
    auto& diary = crate.Owner().Add<Diary>();
    RunSeconds(4);
    EXPECT_THAT(crate.Owner().Position(), Near({0, 0.5f, 0}, 0.01f));
    EXPECT_THAT(diary.entries, ElementsAre("hit Floor"));
    EXPECT_THAT(diary.normal, Near(kUp));
    EXPECT_NEAR(diary.impactSpeed, 6.2f, 0.4f);
    EXPECT_TRUE(crate.IsSleeping());

    floor.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(crate.Owner().Position().y, -1);
}

TEST_F(PhysicsTest, CentimetreThingsRestOnThinSurfacesFarFromTheOrigin) {
    const Vec3 counter(308, 49.5f, -44);
    Use<Physics>().gravity = {0, -1, 0};
    Sheet(counter);
    auto& lower = Crate(counter + kUp * 0.01f, 0.01f);
    auto& upper = Crate(counter + kUp * 0.025f, 0.01f);
    auto& shot = Crate(counter + Vec3(1, 1, 0), 0.01f);
    shot.velocity = {0, -20, 0};
    RunSeconds(3);
    EXPECT_THAT(lower.Owner().Position(), Near(counter + kUp * 0.005f, 0.002f));
    EXPECT_THAT(upper.Owner().Position(), Near(counter + kUp * 0.015f, 0.003f));
    EXPECT_NEAR(shot.Owner().Position().y, counter.y + 0.005f, 0.002f);
}

TEST_F(PhysicsTest, ForceModesDragAndConstraints) {
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 3 * Time::kFrameSeconds},
                                                 {ForceMode::Acceleration, 6 * Time::kFrameSeconds},
                                                 {ForceMode::Impulse, 3},
                                                 {ForceMode::VelocityChange, 6}};
    auto& crate = Crate({});
    crate.mass = 2;
    crate.constraints = freeze::kPositionY;
    for (const auto& [mode, speed] : cases) {
        crate.velocity = {};
        crate.AddForce({6, 6, 0}, mode);
        Steps(1);
        EXPECT_THAT(crate.velocity, Near({speed, 0, 0}));
    }
    crate.drag = 1;
    Steps(60);
    EXPECT_NEAR(crate.velocity.x, 6 / std::exp(1.0f), 0.05f);
}

TEST_F(PhysicsTest, TriggersReportToBothSidesAndNotOnDeactivation) {
    auto& zone = Box("Zone", {}, Vec3(2));
    zone.isTrigger = true;
    Floor();
    auto& zoneDiary = zone.Owner().Add<Diary>();
    SceneObject& walker = NewObject("Walker", {5, 0, 0});
    walker.Add<Rigidbody>().isKinematic = true;
    walker.AddChild("Foot").Add<SphereCollider>();
    auto& walkerDiary = walker.Add<Diary>();

    for (const float x : {1.6f, 1.4f, 0.0f, 1.6f, 0.0f}) {
        walker.SetPosition({x, 0, 0});
        Steps(1);
    }
    walker.SetActive(false);
    Steps(1);
    walker.SetActive(true);
    Steps(1);
    EXPECT_THAT(zoneDiary.entries, ElementsAre("enter Foot", "exit Foot", "enter Foot", "enter Foot"));
    EXPECT_THAT(walkerDiary.entries, ElementsAre("enter Zone", "exit Zone", "enter Zone", "enter Zone"));
    EXPECT_EQ(zoneDiary.stays, 4);
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsTakeEffectOnRestingBodies) {
    auto& floor = Floor();
    auto& ignoring = Crate({-3, 0.5f, 0});
    auto& ghost = Crate({3, 0.5f, 0});
    auto& solid = Crate({0, 0.5f, 0});
    RunSeconds(3);
    Use<Physics>().IgnoreCollision(floor, ignoring.Owner().Require<Collider>());
    Use<Physics>().SetLayerCollisions(7, 0);
    ghost.Owner().layer = 7;
    RunSeconds(1);
    EXPECT_LT(ignoring.Owner().Position().y, -2);
    EXPECT_LT(ghost.Owner().Position().y, -2);
    EXPECT_NEAR(solid.Owner().Position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, AChildColliderJoinsAndLeavesTheBodyAndFollowsItsScale) {
    Floor();
    auto& body = Crate({0, 3, 0});
    body.constraints = freeze::kRotation;
    auto& stilt = Box("Stilt", {0, 1.5f, 0}, {1, 2, 1});
    stilt.Owner().SetParent(&body.Owner());
    RunSeconds(2);
    EXPECT_EQ(stilt.AttachedRigidbody(), &body);
    EXPECT_NEAR(body.Owner().Position().y, 2.5f, 0.01f);

    body.Owner().SetLocalScale(0.5f);
    RunSeconds(2);
    EXPECT_NEAR(body.Owner().Position().y, 1.25f, 0.01f);

    stilt.Owner().SetParent(nullptr);
    stilt.Owner().SetPosition({5, 0, 0});
    RunSeconds(2);
    EXPECT_NEAR(body.Owner().Position().y, 0.25f, 0.01f);
}

TEST_F(PhysicsTest, AKinematicTrayCarriesWhatLiesOnIt) {
    auto& tray = Floor().Owner().Add<Rigidbody>();
    tray.isKinematic = true;
    auto& crate = Crate({0, 0.5f, 0});
    RunSeconds(3);
    for (int i = 0; i < 120; ++i) {
        tray.MovePosition(tray.Owner().Position() + kRight * 0.01f);
        Steps(1);
    }
    EXPECT_THAT(crate.Owner().Position(), Near({1.2f, 0.5f, 0}, 0.06f));
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyAndCanStillBeTurnedAndPlaced) {
    auto& crate = Crate({});
    crate.useGravity = false;
    crate.interpolate = true;
    crate.velocity = {6, 0, 0};
    RunFrames(5);
    for (int i = 0; i < 12; ++i) {
        const float before = crate.Owner().Position().x;
        crate.Owner().Rotate(AngleAxis(5, kUp));
        RunFrames();
        EXPECT_NEAR(crate.Owner().Position().x - before, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(YawOf(crate.Owner().Forward()), 60, 0.1f);
    crate.Owner().SetPosition({0, 50, 0});
    RunFrames();
    EXPECT_THAT(crate.Owner().Position(), Near({0, 50, 0}, 0.13f));
}

TEST_F(PhysicsTest, QueriesSeeCollidersWhereTheyAreNow) {
    Physics& physics = Use<Physics>();
    auto& wall = Box("Wall", {0, 0, 5}, {4, 4, 1});
    Box("Zone", {0, 0, 2}, Vec3(1)).isTrigger = true;
    const auto hit = physics.Raycast({}, kForward * 3.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_THAT(hit->point, Near({0, 0, 4.5f}));
    EXPECT_THAT(hit->normal, Near(-kForward));
    EXPECT_FALSE(physics.Raycast({}, kForward, 4));
    EXPECT_FALSE(physics.Raycast({}, kForward, 10, LayerBit(3)));
    EXPECT_FALSE(physics.Raycast({0, 0, 5}, kForward));
    EXPECT_FALSE(physics.SphereCast({0, 0, 4.4f}, 0.5f, kForward));
    EXPECT_EQ(physics.RaycastAll({}, kForward, 10, {kAllLayers, true}).size(), 2u);

    wall.Owner().SetPosition({0, 0, 8});
    const auto swept = physics.SphereCast({}, 0.015f, kForward).value();
    EXPECT_NEAR(swept.distance, 7.485f, 2e-3f);
    EXPECT_THAT(swept.point, Near({0, 0, 7.5f}, 2e-3f));
    EXPECT_THAT(swept.normal, Near(-kForward));
    EXPECT_NEAR(physics.BoxCast({2.4f, 0, 0}, Vec3(0.5f), {}, kForward).value().distance, 7, 0.01f);
    EXPECT_THAT(physics.OverlapSphere({0, 0, 7}, 0.51f), ElementsAre(&wall));
    EXPECT_TRUE(physics.OverlapSphere({2.4f, 0, 7.1f}, 0.51f).empty());
    EXPECT_THAT(wall.ClosestPoint({9, 1, 0}), Near({2, 1, 7.5f}));
    EXPECT_THAT(NewObject("Ball", {1, 1, 1}).Add<SphereCollider>().ClosestPoint({1, 9, 1}), Near({1, 1.5f, 1}));
}

// A sphere swept level past a box meets it only where its line comes within the radius of the box, and at the
// distance where it first touches: a top face well under the line is no hit.
TEST_F(PhysicsTest, ASphereSweptPastABoxMeetsItOnlyWithinItsRadius) {
    struct Case {
        float radius, overTop;  // metres; the line's height over the box's top, below it when negative
    };
    constexpr Case kCases[] = {
        {0.01f, 0.02f}, {0.01f, 0.005f}, {0.01f, -0.005f}, {0.01f, -0.4f}, {0.1f, 0.4f}, {0.1f, 0.15f}, {0.1f, 0.099f},
        {0.1f, 0.05f},  {0.1f, 0},       {0.1f, -0.05f},   {0.1f, -0.4f},  {0.5f, 0.6f}, {0.5f, 0.3f},  {0.5f, -0.3f},
    };
    // Far from the origin too, as the village is.
    for (const Vec3& corner : {Vec3{}, Vec3{300, 48, -60}}) {
        const BoxCollider& box = Box("Counter", corner + Vec3{0, -0.5f, 0}, {2, 1, 2});
        for (const auto [radius, overTop] : kCases) {
            SCOPED_TRACE(testing::Message()
                         << "radius " << radius << ", line " << overTop << " over the top, at " << corner.x);
            const Vec3 from = corner + Vec3{0, overTop, -4};
            const auto hit = Use<Physics>().SphereCast(from, radius, kForward, 8);
            if (overTop >= radius) {
                EXPECT_FALSE(hit) << "met at " << (hit ? hit->point.y - corner.y : 0) << " over the top";
                continue;
            }
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, &box);
            // Over the top it touches the near edge; under it, the near face.
            const float reach = overTop > 0 ? std::sqrt(radius * radius - overTop * overTop) : radius;
            EXPECT_NEAR(hit->distance, 3 - reach, 0.01f);
            EXPECT_NEAR(hit->point.y - corner.y, std::min(overTop, 0.0f), 0.01f);
        }
    }
}

// The follow camera's sight line runs under and beside the stalls' awning boxes, which are turned and stretched. A line
// that keeps clear of such a box meets nothing, however near it passes; one that reaches it meets it on the face it
// reaches, at the distance where it does.
TEST_F(PhysicsTest, ARayMeetsATurnedStretchedBoxJustWhereItReachesIt) {
    const Vec3 middle{300, 48, -60};
    const Vec3 half = Vec3{2.9f, 0.55f, 1.3f} * 0.5f;  // metres
    SceneObject& shade = NewObject("Shade", middle);
    shade.SetRotation(Euler(-14, 37, 0));
    shade.SetLocalScale(half * 2.0f);
    const Collider& box = shade.Add<BoxCollider>();
    const Quat turn = shade.Rotation();
    // `onBox` runs from -1 to 1 across the box along each of its own axes.
    const auto onBoxInWorld = [&](Vec3 onBox) { return middle + turn * (onBox * half); };

    struct Clear {
        Vec3 onBox, outwards, heading;  // the line runs along `heading`, less its share along `outwards`
    };
    constexpr Clear kClear[] = {
        {{0.2f, -1, 0}, {0, -1, 0}, {1, 0, 0.6f}},        // under the underside
        {{0, 0.3f, 1}, {0, 0, 1}, {1, 0.2f, 0}},          // along the long face
        {{1, 0, 0}, {1, 0, 0}, {0, 0.3f, 1}},             // across the short end
        {{0.4f, -1, 1}, {0, -1, 1}, {1, 0, 0}},           // along the lower front edge
        {{0.4f, -1, 1}, {0, -1, 1}, {0.3f, 1, 1}},        // across it, slanting
        {{1, -1, 1}, {1, -1, 1}, {0, 1, 1}},              // past the lower front corner
        {{-1, 1, -1}, {-1, 1.5f, -0.5f}, {1, 0.2f, -1}},  // past the upper back corner
        // Slanting past a long edge, where the sight line runs from under an awning out past its lip.
        {{-0.12f, -1, -1}, {0, -0.82f, -1.24f}, {0.72f, -0.58f, 0.38f}},
        {{-0.33f, 1, -1}, {0, 0.86f, -0.63f}, {-0.81f, -0.35f, -0.48f}},
        {{0.52f, 1, -1}, {0, 0.63f, -0.53f}, {0.95f, -0.19f, -0.23f}},
        {{-0.34f, -1, 1}, {0, -1, 1.19f}, {-0.98f, 0.17f, 0.14f}},
        {{-1, 1, -0.44f}, {-0.48f, 0.44f, 0}, {-0.67f, -0.74f, 0.08f}},
    };
    constexpr float kGaps[] = {0.15f, 0.02f};           // metres between the line and the box
    constexpr float kBefore[] = {0.4f, 1.2f, 2.5f, 4};  // metres of line before its nearest point
    constexpr float kAfter = 2;                         // and after it
    for (const auto& [onBox, outwards, heading] : kClear)
        for (const float gap : kGaps)
            for (const float before : kBefore) {
                SCOPED_TRACE(testing::Message() << "clear of " << testing::PrintToString(onBox) << " by " << gap
                                                << ", from " << before << " before");
                const Vec3 out = Normalized(turn * outwards);
                const Vec3 way = Normalized(turn * heading - out * Dot(turn * heading, out));
                const Vec3 from = onBoxInWorld(onBox) + out * gap - way * before;
                const auto hit = Use<Physics>().Raycast(from, way, before + kAfter);
                EXPECT_FALSE(hit) << "met at " << (hit ? hit->distance : 0);
            }

    struct Touch {
        Vec3 onBox, normal, heading;  // `onBox` lies on the face with `normal`; `heading` goes into it
    };
    constexpr Touch kTouch[] = {
        {{0.3f, -1, 0.4f}, {0, -1, 0}, {0.2f, 1, -0.3f}},     // up into the underside
        {{0.95f, -1, 0.9f}, {0, -1, 0}, {-0.1f, 0.15f, -1}},  // grazing the underside by its corner
        {{-0.5f, 0.2f, 1}, {0, 0, 1}, {0.6f, -0.1f, -0.2f}},  // slantwise into the long face
        {{1, 0.9f, -0.9f}, {1, 0, 0}, {-0.05f, -1, 0.3f}},    // grazing the short end along its edge
    };
    constexpr float kReach = 2.5f;  // metres from the line's start to the box
    for (const auto& [onBox, normal, heading] : kTouch) {
        SCOPED_TRACE(testing::Message() << "touching at " << testing::PrintToString(onBox));
        const Vec3 way = Normalized(turn * heading);
        const Vec3 from = onBoxInWorld(onBox) - way * kReach;
        const auto hit = Use<Physics>().Raycast(from, way, 2 * kReach);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &box);
        EXPECT_NEAR(hit->distance, kReach, 2e-3f);
        EXPECT_THAT(hit->point, Near(onBoxInWorld(onBox), 2e-3f));
        EXPECT_THAT(hit->normal, Near(turn * normal, 0.01f));
    }
}

/// A box of triangles, with its corners at plus and minus half of `size`.
std::shared_ptr<Mesh> BoxMesh(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    for (int corner = 0; corner < 8; ++corner)
        mesh->positions.push_back(size * 0.5f * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
    // Two triangles a face, wound outwards.
    mesh->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return mesh;
}

// Wherever a sweep says it met a box, of any kind, the sphere there touches the box: not sunk in it, not short of it,
// nor met below its line; and a sweep through the box's middle always meets it.
TEST_F(PhysicsTest, ASweptSphereTouchesTheBoxWhereItSaysItMetIt) {
    enum class Kind { Box, Hull, Surface };
    struct Case {
        Kind kind;
        Vec3 size;
        float yaw;
    };
    constexpr Case kBoxes[] = {
        {Kind::Box, {2, 1, 2}, 0},         {Kind::Box, {2, 1, 2}, 30},
        {Kind::Box, {0.6f, 0.05f, 3}, 10}, {Kind::Box, {0.03f, 0.02f, 0.04f}, 45},
        {Kind::Hull, {2, 1, 2}, 30},       {Kind::Surface, {2, 1, 2}, 0},
        {Kind::Surface, {2, 1, 2}, 30},    {Kind::Surface, {0.6f, 0.05f, 3}, 10},
    };
    constexpr float kRadii[] = {0.005f, 0.01f, 0.1f, 0.3f};
    constexpr float kHullMargin = 0.005f;                // metres, the most that any shape has
    constexpr float kPitches[] = {-40, -15, 0, 15, 40};  // degrees of the sweep's line, down is positive
    constexpr float kYaws[] = {0, 20, 90, 135};
    constexpr float kRises[] = {-0.3f, -0.02f, 0, 0.02f, 0.3f};  // of the line's middle, in box heights and radii
    const Vec3 middle{300, 48, -60};
    for (const auto& [kind, size, yaw] : kBoxes) {
        SceneObject& object = NewObject("Box", middle);
        object.SetRotation(AngleAxis(yaw, kUp));
        Collider* collider = nullptr;
        if (kind == Kind::Box) {
            auto& box = object.Add<BoxCollider>();
            box.size = size;
            collider = &box;
        } else {
            auto& surface = object.Add<MeshCollider>();
            surface.mesh = BoxMesh(size);
            surface.convex = kind == Kind::Hull;
            collider = &surface;
        }
        const auto nearest = [&](Vec3 point) {
            const Quat turn = object.Rotation();
            return middle + turn * glm::clamp(Inverse(turn) * (point - middle), size * -0.5f, size * 0.5f);
        };
        const float reach = 2 * Length(size) + 1;
        for (const float radius : kRadii)
            for (const float pitch : kPitches)
                for (const float heading : kYaws)
                    for (const float rise : kRises) {
                        SCOPED_TRACE(testing::Message()
                                     << "kind " << int(kind) << ", box " << size.x << "x" << size.y << "x" << size.z
                                     << " at " << yaw << ", radius " << radius << ", pitch " << pitch << ", heading "
                                     << heading << ", rise " << rise);
                        const Vec3 way = Euler(pitch, heading, 0) * kForward;
                        const Vec3 from = middle + kUp * (rise * (size.y + radius * 4)) - way * (reach / 2);
                        const auto hit = Use<Physics>().SphereCast(from, radius, way, reach);
                        EXPECT_TRUE(hit || rise != 0) << "a sweep through the middle missed";
                        if (!hit) continue;
                        EXPECT_EQ(hit->collider, collider);
                        const Vec3 centre = from + way * hit->distance;
                        // A hull wears its margin outside its corners.
                        const float margin = kind == Kind::Hull ? kHullMargin : 0;
                        const float tolerance = 0.002f + radius * 0.02f + margin;
                        EXPECT_NEAR(Distance(nearest(centre), centre), radius, tolerance);
                        EXPECT_NEAR(Distance(hit->point, centre), radius, tolerance);
                    }
        collider->SetEnabled(false);
    }
}

TEST_F(PhysicsTest, ACapsuleSlidesOverTerrainWithoutTripping) {
    NewObject().Add<TerrainCollider>().terrain = SteppedTerrain({100, 0, -20}, {40, 10, 20}, {41, 11}, 35, 5, 9);
    EXPECT_NEAR(Use<Physics>().Raycast({138.5f, 50, -3}, -kUp).value().point.y, 9, 1e-3f);
    EXPECT_NEAR(Use<Physics>().SphereCast({110, 6, -3}, 0.2f, -kUp).value().distance, 0.8f, 2e-3f);

    SceneObject& walker = NewObject("Walker", {102, 6, -15});
    walker.Add<CapsuleCollider>().material = {.friction = 0, .frictionCombine = Combine::Minimum};
    auto& body = walker.Add<Rigidbody>();
    body.constraints = freeze::kRotation;
    RunSeconds(0.5f);
    body.velocity = {5, 0, 1};
    for (int i = 0; i < 180; ++i) {
        RunFrames();
        ASSERT_NEAR(walker.Position().y, 6, 5e-3f);
    }
    EXPECT_THAT(body.velocity, Near({5, 0, 1}, 0.05f));
}

TEST_F(PhysicsTest, ARoundTriggerMeetsTheGroundJustWhereItReachesIt) {
    // Flat at 45 m, with a bank that climbs to 47 m between x = 315 and 316.
    NewObject("Ground").Add<TerrainCollider>().terrain =
        SteppedTerrain({300, 0, -50}, {20, 50, 20}, {21, 21}, 15, 45, 47);
    SceneObject& ball = NewObject("Ball");
    ball.Add<Rigidbody>().isKinematic = true;
    auto& reach = ball.Add<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 0.5f;
    const auto& diary = ball.Add<Diary>();

    struct Place {
        Vec3 centre;
        bool touches;
    };
    // Beside the bank, only its slope is near enough: the flat ground lies 0.7 m below.
    for (const auto& [centre, touches] :
         {Place{{305.3f, 45.48f, -40.2f}, true}, Place{{305.3f, 45.53f, -40.2f}, false},
          Place{{314.9f, 45.7f, -40.3f}, true}, Place{{314.6f, 45.7f, -40.3f}, false}}) {
        ball.SetPosition(centre);
        const int staysBefore = diary.stays;
        Steps(1);
        EXPECT_EQ(diary.stays > staysBefore, touches) << testing::PrintToString(centre);
    }
}

TEST_F(PhysicsTest, SceneryTrianglesFaceOutwards) {
    Box("Block", {3, 0, 0}, Vec3(2));
    Crate({});
    const auto corners = Use<Physics>().SceneryTriangles(Bounds::Around({}, Vec3(20)), kAllLayers);
    ASSERT_EQ(corners.size(), 36u);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        EXPECT_GT(Dot(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]), corners[i] - Vec3(3, 0, 0)), 0);
}

TEST_F(PhysicsTest, AHingeObeysItsMotorSpringAndLimits) {
    auto& hinge = Crate({0, 5, 0}).Owner().Add<HingeJoint>();
    hinge.axis = kUp;
    hinge.anchor = {0.5f, 0, 0};
    hinge.useMotor = true;
    hinge.motorTargetVelocity = 90;
    hinge.motorForce = 100;
    RunSeconds(0.5f);
    EXPECT_NEAR(hinge.Angle(), 45, 3);
    EXPECT_NEAR(YawOf(hinge.Owner().Forward()), 45, 3);
    EXPECT_THAT(hinge.CurrentForce(), Near({0, 9.81f, 0}, 1.5f));

    hinge.useLimits = true;
    hinge.minAngle = -50;
    hinge.maxAngle = 60;
    RunSeconds(1);
    EXPECT_NEAR(hinge.Angle(), 60, 1);

    hinge.useMotor = false;
    hinge.useSpring = true;
    hinge.spring = {.spring = 50, .damper = 8};
    hinge.springTargetAngle = -30;
    RunSeconds(2);
    EXPECT_NEAR(hinge.Angle(), -30, 1);
    EXPECT_THAT(hinge.Owner().LocalToWorld(hinge.anchor), Near({0.5f, 5, 0}, 0.01f));
}

// A door that a walker shoves on past its stop, pushing high up and at a slant, still only turns about its pin: a soft
// pin let it lean and slide off.
TEST_F(PhysicsTest, AHingedLeafShovedPastItsStopStaysOnItsPin) {
    const Vec3 pinAt{0, 1, 0};
    auto& leaf = Box("Leaf", pinAt + kRight * 0.8f, {1.6f, 2, 0.08f}).Owner().Add<Rigidbody>();
    leaf.useGravity = false;
    auto& pin = leaf.Owner().Add<HingeJoint>();
    pin.anchor = -kRight * 0.8f;
    pin.axis = kUp;
    pin.useLimits = true;
    pin.minAngle = -20;
    pin.maxAngle = 20;
    Rigidbody& walker = Crate({1.3f, 1.6f, -1}, 0.6f);
    walker.mass = 30;
    walker.useGravity = false;
    walker.constraints = freeze::kRotation;
    for (int step = 0; step < 90; ++step) {
        walker.velocity = {-0.5f, -0.5f, 4};
        Steps(1);
        ASSERT_GT(leaf.Owner().Up().y, 0.9999f) << "upright at step " << step;
        ASSERT_THAT(leaf.Owner().LocalToWorld(pin.anchor), Near(pinAt, 0.005f)) << "at step " << step;
    }
    EXPECT_NEAR(std::abs(pin.Angle()), 20, 3) << "held at its stop";
}

TEST_F(PhysicsTest, FixedSpringAndConfigurableJointsHoldUntilTheyGo) {
    auto& hook = Crate({0, 10, 0});
    hook.isKinematic = true;
    auto& fixed = Crate({2, 10, 0}).Owner().Add<FixedJoint>();
    fixed.connectedBody = hook;
    auto& rope = Crate({-4, 10, 0}).Owner().Add<SpringJoint>();
    rope.spring = 100;
    rope.damper = 15;
    rope.maxDistance = 1;
    auto& neck = Crate({8, 10, 0}).Owner().Add<ConfigurableJoint>();
    neck.slerpDrive = {.spring = 100, .damper = 10};
    neck.targetRotation = Euler(20, 30, 0);
    RunFrames(2);
    hook.Owner().SetPosition({0, 10.3f, 0});
    RunSeconds(3);
    EXPECT_THAT(fixed.Owner().Position(), Near({2, 10.3f, 0}, 0.02f));
    EXPECT_THAT(rope.Owner().Position(), Near({-4, 8.9f, 0}, 0.05f));
    EXPECT_LT(Angle(neck.Owner().Rotation(), Euler(20, 30, 0)), 1);

    Destroy(fixed);
    SceneObject& load = fixed.Owner();
    RunSeconds(1);
    EXPECT_LT(load.Position().y, 7);
}

// A string's damper must see the hand that carries it moving, or it pulls what hangs on it back towards the hand.
TEST_F(PhysicsTest, ASpringCarriedByAMovingKinematicBodyDampsOnlyTheirRelativeMotion) {
    constexpr float kRise = 4;  // metres a second, both ends together
    auto& hand = Crate({0, 10, 0}, 0.2f);
    hand.isKinematic = true;
    auto& load = Crate({0, 11.5f, 0}, 0.2f);
    load.useGravity = false;
    auto& string = hand.Owner().Add<SpringJoint>();
    string.connectedBody = load;
    string.autoConfigureConnectedAnchor = false;
    string.spring = 0;
    string.damper = 5;
    string.maxDistance = 1;
    Steps(2);
    load.velocity = kUp * kRise;
    for (int i = 0; i < 30; ++i) {
        hand.MovePosition(hand.Owner().Position() + kUp * (kRise * Time::kFrameSeconds));
        Steps(1);
    }
    EXPECT_NEAR(load.velocity.y, kRise, 0.1f);
    EXPECT_NEAR(load.Owner().Position().y - hand.Owner().Position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, TheSameHeapFallsTheSameWayTwice) {
    const auto tumble = [this] {
        Floor();
        std::vector<Rigidbody*> heap;
        for (int i = 0; i < 20; ++i) heap.push_back(&Crate(Rng().InsideSphere() + kUp * (2.0f + i), 0.7f));
        RunSeconds(3);
        std::vector<Vec3> places;
        for (Rigidbody* crate : heap) places.push_back(crate->Owner().Position());
        return places;
    };
    const auto first = tumble();
    Restart();
    EXPECT_EQ(tumble(), first);
}

// As tall as she is and as thin, landing from a broom's height: each step of the fall is longer than the body's radius.
TEST_F(PhysicsTest, ATallBodyFallingFastStopsOnTheGroundWhereverItsStepEnds) {
    constexpr float kGround = 48.5f;
    NewObject("Ground").Add<TerrainCollider>().terrain =
        SteppedTerrain({300, 0, -70}, {20, kGround, 20}, {21, 21}, 30, kGround, kGround);
    SceneObject& walker = NewObject("Walker");
    auto& capsule = walker.Add<CapsuleCollider>();
    capsule.radius = 0.24f;
    capsule.height = 1.4f;
    capsule.center = kUp * 0.7f;
    auto& body = walker.Add<Rigidbody>();
    body.mass = 30;
    body.continuous = true;
    body.constraints = freeze::kRotation;
    // Falls of 10 to 22 m a second, each met at many heights above the ground as its last step begins.
    for (const float speed : {10.0f, 16.0f, 22.0f}) {
        for (float lift = 0.02f; lift < speed * Time::kFrameSeconds; lift += 0.02f) {
            walker.SetPosition({309.5f, kGround + lift, -61.4f});
            body.velocity = {0, -speed, 0};
            float lowest = kInfinity;
            for (int i = 0; i < 60; ++i) {
                RunFrames();
                lowest = std::min(lowest, walker.Position().y);
            }
            const std::string fall = testing::PrintToString(std::pair(speed, lift));
            EXPECT_GT(lowest, kGround - 0.1f) << fall;
            EXPECT_NEAR(walker.Position().y, kGround, 0.01f) << fall;
        }
    }
}

}  // namespace
}  // namespace mirelo
