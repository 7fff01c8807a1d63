/*
 * Covers sounds that come from movement. Footsteps is driven by moving one foot up and down over
 * different grounds, and the audio engine is then asked which clips started and how loud they are.
 * Each surface has a single, differently named clip, so a clip's name tells which surface was
 * chosen. The last tests cover a sound that follows a body's speed and a spline that finds its
 * nearest place.
 */
#include "game/presentation/audio/footsteps.h"

#include "engine/assets/terrain_data.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/kitty_ai.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/simple_spline.h"
#include "game/presentation/audio/speed_sound.h"
#include "support/scene_test.h"
#include "support/test_clips.h"

namespace mirelo {
namespace {

using SurfaceType = ObjectClips::SurfaceType;

class FootstepsTest : public SceneTest {
protected:
    FootstepsTest() {
        clips.Owner().Add<AudioManager>().objectClips = clips;
        const auto one = [](const char* name) { return std::vector{SteadyClip(name, 1)}; };
        // The order is the surface order of humanClips; two of the lists are left empty.
        clips.humanClips = {one("wood"), one("grass"), one("dirt"), one("concrete"), {}, {}, one("wet")};
        clips.bigAnimalClips.wood = one("big");
        steps.frontLeft.foot = foot;
        // MoveFoot leaves this foot alone, so the steps counted come from the front left one.
        steps.frontRight.foot = steps.Owner().AddChild("Other Foot");
    }

    void StandOn(std::string tag) {
        // Each call goes 5 units further along x, which leaves earlier floors behind. The floor's
        // centre lies half a unit below the walker, so a box one unit high has its top at the
        // walker's height.
        const Vec3 place = steps.Owner().Position() + Vec3(5, 0, 0);
        Build([&](SceneObject& floor) {
            floor.SetPosition(place - kUp * 0.5f);
            floor.tag = tag;
            floor.Add<BoxCollider>();
        });
        steps.Owner().SetPosition(place);
    }

    // Each height gets a frame of its own, because a step shows only in the change between frames.
    // The default lifts the foot and sets it down once.
    void MoveFoot(std::initializer_list<float> heights = {0.2f, 0}) {
        for (float height : heights) {
            foot.SetLocalPosition(kUp * height);
            RunFrames();
        }
    }

    static int Count(std::string_view clip) { return Use<Audio>().TimesStarted(clip); }

    ObjectClips& clips = NewObject("Audio").Add<ObjectClips>();
    Footsteps& steps = NewObject("Walker").Add<Footsteps>();
    SceneObject& foot = steps.Owner().AddChild("Foot");
};

TEST_F(FootstepsTest, OnlyALiftedFootComingDownOnGroundSteps) {
    int events = 0;
    steps.stepEvents = true;
    steps.OnStep.Wire(steps, [&] { ++events; });
    // Nothing is underfoot yet, so this full lift makes no step.
    MoveFoot();
    StandOn(kUntagged);
    MoveFoot({0.14f, 0, 0.14f, 0});
    EXPECT_EQ(Count(""), 0);
    // 0.14 was too low to count as a lift, while 0.16 is enough. Coming down to 0.06 is not yet a
    // landing; 0.04 is, and going on to 0 does not step again.
    MoveFoot({0.16f, 0.06f, 0.16f, 0.04f, 0});
    EXPECT_EQ(Count("wood"), 1);
    EXPECT_EQ(events, 1);
}

TEST_F(FootstepsTest, TagsAndRainChooseTheClips) {
    for (const char* tag : {"Stone", "Carpet"}) {
        StandOn(tag);
        MoveFoot();
    }
    // Concrete sounds for Stone, for Carpet and once more after Inside, making 3. The one step in
    // the rain before Inside is wet.
    clips.rain = [] { return 1.0f; };
    MoveFoot();
    clips.Inside();
    MoveFoot();
    EXPECT_EQ(Count("concrete"), 3);
    EXPECT_EQ(Count("wet"), 1);
}

TEST_F(FootstepsTest, MixedTerrainPlaysEachLayerAtItsWeight) {
    auto ground = std::make_shared<TerrainData>();
    *ground = {.origin = {-4, 0, -5}, .size = {10, 1, 10}, .resolution = {3, 3}, .heights = std::vector<float>(9)};
    // The channels follow the order of Textures: a quarter grass, three quarters dirt and no wood,
    // which therefore never starts.
    ground->layerMaps = {Image(2, 2, Color{0.25f, 0.75f, 0, 0})};
    Build([&](SceneObject& terrain) {
        terrain.Add<TerrainCollider>().terrain = ground;
        auto& audio = terrain.Add<TerrainAudio>();
        audio.objectClips = clips;
        audio.Textures = {SurfaceType::grass, SurfaceType::dirt, SurfaceType::wood};
    });
    MoveFoot();
    EXPECT_NEAR(Use<Audio>().GainOf("grass"), 0.25f, 0.01f);
    EXPECT_NEAR(Use<Audio>().GainOf("dirt"), 0.75f, 0.01f);
    EXPECT_EQ(Count("wood"), 0);
}

TEST_F(FootstepsTest, AnAnimalThatGrowsStepsHeavily) {
    auto& animal = steps.Owner().Add<kitty_AI>();
    // The component is switched off, yet Footsteps still reads its size.
    animal.SetEnabled(false);
    StandOn("Wood");
    MoveFoot();
    // The size is looked up at each step: the one before this was not heavy, so the count is 1
    // after two steps.
    animal.sizeClass = kitty_AI::kBig;
    MoveFoot();
    EXPECT_EQ(Count("big"), 1);
    EXPECT_EQ(steps.frontLeft.audio->output.group, AudioGroup::BigFootsteps);
}

using MovingSoundTest = SceneTest;

TEST_F(MovingSoundTest, SpeedSetsVolumeAndPitch) {
    SceneObject& cart = NewObject("Cart");
    cart.Add<Rigidbody>().velocity = {4, 0, 0};
    auto& sound = cart.Add<SpeedSound>();
    sound.audio = cart.Add<AudioSource>();
    sound.loopClip = SteadyClip("wheels", 1);
    sound.moving = true;
    sound.velocityMin = 2;
    sound.velocityMax = 6;
    sound.volumeMin = 0;
    sound.pitchMax = 2;
    RunFrames();
    // A speed of 4 is halfway from 2 to 6, giving half volume and a pitch halfway from 1 to 2.
    EXPECT_NEAR(Use<Audio>().GainOf("wheels"), 0.5f, 0.01f);
    EXPECT_NEAR(sound.audio->pitch, 1.5f, 0.01f);
}

TEST_F(MovingSoundTest, ASplineGivesItsNearestPlace) {
    auto& spline = NewObject("Stream").Add<SimpleSpline>();
    // A spline without points answers -1 instead of an index.
    EXPECT_EQ(spline.GetClosestSplinePoint({}), -1);
    for (Vec3 point : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)}) spline.Owner().AddChild("Point", point);
    RunFrames();
    EXPECT_THAT(spline.WhereOnSpline({-3, 0, 1}), Near({0, 0, 0}));
    EXPECT_THAT(spline.WhereOnSpline({2, 0, 1}), Near({2, 0, 0}));
    // The two legs meet at (10, 0, 0). This place is 1 from the first leg and 2 from the second;
    // the next one is the other way round and lands on the second. Places beyond either end are
    // held to the end point.
    EXPECT_THAT(spline.WhereOnSpline({8, 0, 1}), Near({8, 0, 0}));
    EXPECT_THAT(spline.WhereOnSpline({9, 0, 2}), Near({10, 0, 2}));
    EXPECT_THAT(spline.WhereOnSpline({9, 0, 14}), Near({10, 0, 10}));
}

}  // namespace
}  // namespace mirelo
