/*
 * Runs particle systems in a bare scene and reads their particles directly, without drawing a
 * picture. Some tests let time pass to check emission, collision and lifetime. Others ask Drawn
 * how one particle would look from a given eye and read the opacity of the result.
 */
#include "engine/render/particles/particle_system.h"

#include "support/scene_test.h"

namespace mirelo {
namespace {

using ParticleTest = SceneTest;

// Keeps one entry for each call, holding the number of hits in it, so that a test can tell one
// report of three from three reports of one.
class Cup : public Component, public ParticleReceiver {
public:
    void OnParticleCollision(ParticleSystem&, std::span<const ParticleHit> hits) override {
        reports.push_back(hits.size());
    }

    std::vector<std::size_t> reports;
};

TEST_F(ParticleTest, ItEmitsByRateAndBurstThenRunsOut) {
    auto& system = NewObject().Add<ParticleSystem>();
    system.loop = false;
    system.rate = 10.5f;
    system.bursts = {{0, 5}};
    system.startLifetime = 2;
    RunSeconds(1.5f);
    // The burst gives 5 and one second at 10.5 gives 10 whole ones. None has yet lived out its 2
    // seconds, so the system still plays though it no longer emits.
    EXPECT_EQ(system.Particles().size(), 15u);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    const auto lastPlace = [this] {
        // Starts from a fresh scene, so that nothing from the first run can affect the second.
        Restart();
        auto& system = NewObject().Add<ParticleSystem>();
        system.rate = 30;
        RunSeconds(0.5f);
        return system.Particles().back().position;
    };
    EXPECT_EQ(lastPlace(), lastPlace());
}

TEST_F(ParticleTest, HitsReachTheReceiverOnceAFrameAndSlowParticlesDie) {
    auto& cup = NewObject("Cup").Add<Cup>();
    // Stands in for the physics with a floor at height 0: a step that ends below it is a hit.
    Use<ParticleColliders>().probe = [&](Vec3, Vec3 to, LayerMask) {
        return to.y < 0 ? std::optional(ParticleHit{cup.Owner(), Flat(to), kUp}) : std::nullopt;
    };
    auto& system = NewObject("Stream", {0, 1, 0}).Add<ParticleSystem>();
    system.shape.kind = EmitterShape::Kind::Point;
    system.collision = {.enabled = true, .minKillSpeed = 0.1f, .report = true};
    // All three start at the same point with the same speed, so they reach the floor in the same
    // frame after about 0.25 seconds and must come in a single report.
    system.Emit(3, {.velocity = -4.0f * kUp});
    RunSeconds(0.5f);
    EXPECT_THAT(cup.reports, testing::ElementsAre(3));
    EXPECT_TRUE(system.Particles().empty());
}

// Near the eye a particle thins out to nothing, and on a smaller object it may come as much nearer as it is smaller.
TEST_F(ParticleTest, NearTheEyeAParticleFadesAwayAtItsObjectsScale) {
    struct Case {
        float scale, metresFromEye, opacity;
    };
    // At scale 0.1 the same opacity is reached at a tenth of the distance: half at 0.675 becomes
    // half at 0.0675.
    for (const Case& sample :
         {Case{1, 0.1f, 0}, Case{1, 0.675f, 0.5f}, Case{1, 1.5f, 1}, Case{0.1f, 0.0675f, 0.5f}, Case{0.1f, 0.15f, 1}}) {
        SceneObject& object = NewObject();
        object.SetLocalScale(Vec3(sample.scale));
        auto& system = object.Add<ParticleSystem>();
        system.nearFadeMetres = 1;
        system.shape.kind = EmitterShape::Kind::Point;
        system.Emit(1, {.velocity = Vec3()});
        const Particle drawn = system.Drawn(system.Particles().front(), kForward * sample.metresFromEye);
        EXPECT_NEAR(drawn.color.a, sample.opacity, 0.02f) << sample.scale << " at " << sample.metresFromEye;
    }
}

// Rain falling past a roof: drops made under it are never made, and those that fall into it die there.
TEST_F(ParticleTest, NoneIsMadeInOrLivesOnInABoxKeptOut) {
    auto& system = NewObject("Cloud", {0, 5, 0}).Add<ParticleSystem>();
    system.shape = {.kind = EmitterShape::Kind::Box, .size = {4, 0.1f, 4}};
    system.playOnEnable = false;
    system.startLifetime = 10;
    // Everything at x below 0 and up to a height of 3 is kept out.
    system.keepOut = {{{-kInfinity, -kInfinity, -kInfinity}, {0, 3, kInfinity}}};
    system.Emit(200, {.velocity = -kUp});
    const auto under = [&system] {
        return std::ranges::count_if(system.Particles(), [](const Particle& drop) { return drop.position.x < 0; });
    };
    // The cloud is centred on x = 0, so about 100 of the 200 start on this side, above the box.
    EXPECT_GT(under(), 50);
    // At speed 1 the drops fall from 5 to 2.5, past the top of the box at 3, long before their
    // lifetime of 10 ends.
    RunSeconds(2.5f);
    EXPECT_EQ(under(), 0);
    EXPECT_GT(system.Particles().size(), 50u);
    // Now the box reaches up past the cloud, so new drops would start inside it.
    system.keepOut.front().max.y = kInfinity;
    system.Emit(100, {.velocity = -kUp});
    EXPECT_EQ(under(), 0);
}

// Rain before a room cut open for the view: seen against the room a drop is not drawn, wherever the eye is; beside it,
// or with the room behind the eye, it is.
TEST_F(ParticleTest, NoneIsDrawnBeforeABoxHiddenBefore) {
    struct Case {
        Vec3 eye;
        bool drawn;
    };
    auto& system = NewObject().Add<ParticleSystem>();
    system.shape.kind = EmitterShape::Kind::Point;
    system.hiddenBefore = {{{-1, -1, 4}, {1, 1, 6}}};
    system.Emit(1, {.velocity = Vec3()});
    // A drop is hidden if the line from the eye, carried on beyond the drop, meets the box. From
    // (0, 0.5, -3) that line is at y = -0.67 where the box begins at z = 4, so it meets it; from
    // (5, 0, -3) it is at x = -6.7 and misses. From (0, 0, 8) the box is nearer than the drop, not
    // beyond it.
    for (const Case& sample : {Case{{0, 0, -3}, false}, Case{{0, 0.5f, -3}, false}, Case{{5, 0, -3}, true},
                               Case{{0, 0, 8}, true}, Case{{0, 3, 0.5f}, true}}) {
        const Particle drawn = system.Drawn(system.Particles().front(), sample.eye);
        EXPECT_EQ(drawn.color.a > 0, sample.drawn)
            << "seen from " << sample.eye.x << ", " << sample.eye.y << ", " << sample.eye.z;
    }
}

}  // namespace
}  // namespace mirelo
